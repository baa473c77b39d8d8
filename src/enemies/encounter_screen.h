#pragma once

#include <string>

// The boxed encounter screen: clear, frame, header (affix tags, title, name and the given
// sentence), frame, picture, frame, "  HINT: " line, frame, then a key. The picture is
// drawn in the colour the first step sets; white follows it. The caller plays any sound.
void showEncounterScreen(const std::string& encounterLine, void (*setPictureColor)(),
                         void (*drawPicture)());

// A Skeleton of unchanged numbers, shown in grey (red in the minion fight after an ALPHA
// enemy) with the sighted sentence.
void showSkeletonEncounter();
