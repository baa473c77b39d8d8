/*
 * Prints fixed pictures from constant row tables through pictures::printRows and printRow.
 * drawTitleSkyline prints the castle skyline in full or cropped to its first six rows.
 * drawSkylineWithXKey prints the same skyline with its last three rows swapped for tent rows,
 * whose door row goes through printKeyCapRow. drawWarriorPicture picks one of three helmeted
 * warriors at random. Each table's row count is checked at compile time. The warriors are gathered
 * as spans so that one index selects a whole picture.
 */
#include <iterator>
#include <span>
#include <string>

#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"

namespace {

// clang-format off
// The castle skyline of the title screen; its first six rows are 79, 78, 78, 76, 79
// and 78 columns wide, as the cropped settings view shows them.
constexpr const char* kSkyline[] = {
    R"(      |>>                    |>>                      |>>                |>>   )",
    R"(      |                      |                        |                  |    )",
    R"(     /^\        |>>         /^^\          |>>        /^\        |>>     /^\   )",
    R"(    /___\       |          /____\         |         /___\       |      /___\)",
    R"(    |[ ]|      /^\   _  _  |[  ]|  _  _  /^\   _  _ |[ ]|      /^\  _ |[ ]| _  )",
    R"( _  | _ |  _  /___\ | || | |    | | || |/___\ | || || _ |  _  /___\| || _ || |)",
    R"(| |_|| ||_| |_|[ ]|_|_||_|_| __ |_|_||_||[ ]|_|_||_|| ||_| |_|[ ]||_||| ||_| ||)",
    R"(|   |   |    |    |        ||  ||        |    |      |   |   |    |   |   |   |)",
    R"(|   | _ |  _ | __ |  _   _ ||  ||  _   _ | __ |  _   | _ |  _ | __ |   | _ | _|)",
    R"(|___||_||_|_||_||_|_|_|_|_|||__|||_|_|_|_||_||_|_|_|_||_||_|_||_||_|___||_|_|_|)",
};
// This assertion holds the ten rows that the first(6) crop and the first(7)-plus-three-tent-rows
// layout both rely on.
static_assert(std::size(kSkyline) == 10);

// The skyline's last three rows with a small tent among the walls; its door is the
// key cap in columns 28 to 30 of the last row.
constexpr const char* kTentRows[] = {
    R"(|   |   |    |    |        _/^\_         |    |      |   |   |    |   |   |   |)",
    R"(|   | _ |  _ | __ |    _/         \_   _ | __ |  _   | _ |  _ | __ |   | _ | _|)",
    R"(|___||_||_|_||_||_|____/    [X]    \___|_||_||_|_|_|_||_||_|_||_||_|___||_|_|_|)",
};
// The three tent rows take the places of skyline rows 8 to 10, so the tent picture is also ten
// rows tall.
static_assert(std::size(kTentRows) == 3);

// Three armoured warriors in helmets, head to waist.
constexpr const char* kWarriorCrested[] = {
    R"(                                    _/\_)",
    R"(                                  .'    '.)",
    R"(                                 /  .--.  \)",
    R"(                                |  /____\  |)",
    R"(                                | |==||==| |)",
    R"(                                | |  ||  | |)",
    R"(                                 \|__||__|/)",
    R"(                          __.---._\______/_.---.__)",
    R"(                        .'        '.||||.'        '.)",
    R"(                       /    .--.    \||/    .--.    \)",
    R"(                      |    (    )   |  |   (    )    |)",
    R"(                      |     '--'   |====|   '--'     |)",
    R"(                      |\          /|    |\          /|)",
    R"(                      | '-.____.-' |[<>]| '-.____.-' |)",
    R"(                      |    |  |    |    |    |  |    |)",
    R"(                      |    |  |    |====|    |  |    |)",
    R"(                      |____|__|____|____|____|__|____|)",
    R"(                          [======================])",
};
// All three warriors are 18 rows tall, so whichever is drawn takes the same screen height.
static_assert(std::size(kWarriorCrested) == 18);

constexpr const char* kWarriorSpired[] = {
    R"(                                    ,^.)",
    R"(                                   / | \)",
    R"(                                  /__|__\)",
    R"(                                .'=======`.)",
    R"(                                |  __|__  |)",
    R"(                                | [__|__] |)",
    R"(                                |    |    |)",
    R"(                                '.__/^\__.')",
    R"(                     _______.-----|:::::|-----._______)",
    R"(                    /  <>    |    |:::::|    |    <>  \)",
    R"(                   |         |    '-----'    |         |)",
    R"(                   |  .----. |  /\  /\  /\   | .----.  |)",
    R"(                   | (  ** ) |  \/  \/  \/   | ( **  ) |)",
    R"(                   |  '----' |  /\  /\  /\   | '----'  |)",
    R"(                   |         |  \/  \/  \/   |         |)",
    R"(                   |_________|===============|_________|)",
    R"(                             |  |  |   |  |  |)",
    R"(                             |__|__|___|__|__|)",
};
// The second warrior is held to the same 18 rows.
static_assert(std::size(kWarriorSpired) == 18);

constexpr const char* kWarriorHorned[] = {
    R"(                              __         __)",
    R"(                             /  \.-----./  \)",
    R"(                             \  /       \  /)",
    R"(                              \|  .---.  |/)",
    R"(                               | |=====| |)",
    R"(                               | |  |  | |)",
    R"(                               |  \_|_/  |)",
    R"(                                \_______/)",
    R"(                        .-=-.___.-|   |-.___.-=-.)",
    R"(                       /  <>   |  |===|  |   <>  \)",
    R"(                      |  ___   |  |   |  |   ___  |)",
    R"(                      | /   \  |  |===|  |  /   \ |)",
    R"(                      | \___/  |  |   |  |  \___/ |)",
    R"(                      |        |__|===|__|        |)",
    R"(                      |        |_/  o  \_|        |)",
    R"(                      |________|  =====  |________|)",
    R"(                               |_________|)",
    R"(                               (_________))",
};
// The third warrior is held to the same 18 rows.
static_assert(std::size(kWarriorHorned) == 18);
// clang-format on

constexpr std::span<const char* const> kWarriors[] = {kWarriorCrested, kWarriorSpired,
                                                      kWarriorHorned};

}  // namespace

// Only the exact string "normal" prints all ten rows. Any other mode prints the six-row crop below
// a blank line.
void PictureGenerator::drawTitleSkyline(std::string mode) {
  out() << "\n";
  const std::span<const char* const> rows(kSkyline);
  pictures::printRows(mode == "normal" ? rows : rows.first(6));
}

// Seven skyline rows plus the two plain tent rows and the key-cap row make ten rows under three
// blank lines.
void PictureGenerator::drawSkylineWithXKey() {
  for (int blank = 0; blank < 3; ++blank) out() << "\n";
  pictures::printRows(std::span<const char* const>(kSkyline).first(7));
  pictures::printRow(kTentRows[0]);
  pictures::printRow(kTentRows[1]);
  pictures::printKeyCapRow(kTentRows[2]);
}

void PictureGenerator::drawWarriorPicture() {
  // One engine draw modulo 3 chooses among the three warrior spans.
  pictures::printRows(kWarriors[randomEngine.next() % 3]);
}
