/*
 * Declares the reserved values of the character file. The number in each name is the line it fills
 * in that file, as the new-character reset's list of carried lines shows. Most are doubles, five
 * are strings and one is a 32-bit integer. A new-character reset sets 27 and 28 to 1000, 121 to 1
 * and 64 to one space, zeroes most others and carries a listed few over.
 */
#pragma once

#include <cstdint>
#include <string>

// Reserved lines of the character file: carried from file to file, used by nothing else.

extern double charSpare1;
extern double charSpare5;
extern double charSpare21;
extern double charSpare27;
extern double charSpare28;
extern double charSpare30;
extern double charSpare31;
extern double charSpare47;
extern double charSpare58;
extern double charSpare59;
extern std::string charSpare64;
extern double charSpare65;
extern double charSpare75;
extern double charSpare88;
extern double charSpare89;
extern double charSpare90;
extern double charSpare91;
extern double charSpare107;
extern double charSpare121;
extern std::string charSpare143;
extern std::string charSpare147;
extern std::string charSpare148;
extern double charSpare149;
extern double charSpare150;
extern double charSpare156;
extern double charSpare157;
extern double charSpare162;
extern double charSpare165;
extern double charSpare170;
extern double charSpare210;
extern double charSpare268;
extern double charSpare269;
extern double charSpare270;
extern double charSpare271;
extern double charSpare272;
extern double charSpare273;
extern double charSpare274;
extern double charSpare275;
extern double charSpare276;
extern double charSpare277;
extern double charSpare278;
extern double charSpare279;
extern double charSpare280;
extern double charSpare281;
extern double charSpare282;
extern double charSpare283;
extern double charSpare284;
extern double charSpare285;
extern double charSpare297;
extern std::string charSpare309;
extern double charSpare368;
extern double charSpare376;
extern std::int32_t charSpare431;
