/*
 * Draws one of six ten-row charm pictures or one of six ten-row shield pictures, and records which
 * one in the generator's choice1. Both draw methods follow the same path: chooseVariant turns the
 * caller's variant into a number from 1 to 6, the method stores it in choice1, and printPicture
 * prints a blank line followed by the ten rows at index choice1 - 1. Every draw overwrites
 * choice1, so it always holds the latest picture drawn, charm or shield.
 */
#include "pictures/picture_generator.h"

#include "runtime/print_stream.h"
#include "runtime/random.h"

// The program-wide instance that the header declares extern; its choice1 keeps its value between
// calls.
PictureGenerator pictureGenerator;

namespace {
// clang-format off
constexpr const char* kCharm1[10] = {
    "                              .-.           .-.",
    "                               \\ '.       .' /",
    "                                '. '.   .' .'",
    "                                  '. '-' .'",
    "                                   _\\___/_",
    "                                  /  .-.  \\",
    "                                 |  ( * )  |",
    "                                 |   '-'   |",
    "                                  \\       /",
    "                                   '.___.'",
};
// Like every charm and shield in this file, these rows are ordinary string literals rather than
// raw ones. Each "\\" in the source prints as a single backslash, so wherever one appears the
// on-screen column is one less than the source column.
constexpr const char* kCharm2[10] = {
    "                                    _____",
    "                                 .-'  ^  '-.",
    "                               .'   /___\\   '.",
    "                              /    .-----.    \\",
    "                             |    /       \\    |",
    "                             |   |         |   |",
    "                             |    \\       /    |",
    "                              \\    '-----'    /",
    "                               '.           .'",
    "                                 '-._____.-'",
};
constexpr const char* kCharm3[10] = {
    "                                      /\\",
    "                                     /  \\",
    "                                    / /\\ \\",
    "                                   / /  \\ \\",
    "                                  < <    > >",
    "                                   \\ \\  / /",
    "                                    \\ \\/ /",
    "                                     \\  /",
    "                                      \\/",
    "                                      ''",
};
constexpr const char* kCharm4[10] = {
    "                                    .---.",
    "                                   ( o o )",
    "                                    \\ ^ /",
    "                                  .--'-'--.",
    "                                 /  |   |  \\",
    "                                 \\  |   |  /",
    "                                  '-|   |-'",
    "                                    |___|",
    "                                   /_____\\",
    "                                  |_______|",
};
constexpr const char* kCharm5[10] = {
    "                                ___________",
    "                               '._=====_.'",
    "                               .-:     :-.",
    "                              | (  ***  ) |",
    "                               '-:     :-'",
    "                                  \\   /",
    "                                   ) (",
    "                                 _.' '._",
    "                                |_______|",
    "                                '-------'",
};
constexpr const char* kCharm6[10] = {
    "                                  .-----.",
    "                               .-'  ___  '-.",
    "                              /   .'   '.   \\",
    "                             |   /  (@)  \\   |",
    "                             |   |  /|\\  |   |",
    "                             |   \\  / \\  /   |",
    "                              \\   '.___.'   /",
    "                               '-.       .-'",
    "                                  '-----'",
    "                                     V",
};
// Index i holds variant i + 1, so a 1-based choice must be reduced by one before indexing. The
// entries point at arrays that live for the whole program.
constexpr const char* const* kCharms[6] = {kCharm1, kCharm2, kCharm3, kCharm4, kCharm5, kCharm6};
constexpr const char* kShield1[10] = {
    "                                 ____________",
    "                                |     ||     |",
    "                                |     ||     |",
    "                                |=====[]=====|",
    "                                |     ||     |",
    "                                 \\    ||    /",
    "                                  \\   ||   /",
    "                                   \\  ||  /",
    "                                    \\ || /",
    "                                     \\||/",
};
// The two trailing "" rows keep this picture at ten rows. printPicture always reads ten entries,
// so shorter art still needs its blank padding.
constexpr const char* kShield2[10] = {
    "                                   .-~~~~-.",
    "                                 .'  .--.  '.",
    "                                /   /    \\   \\",
    "                               |   |  ()  |   |",
    "                               |   |      |   |",
    "                                \\   \\    /   /",
    "                                 '.  '--'  .'",
    "                                   '-....-'",
    "",
    "",
};
constexpr const char* kShield3[10] = {
    "                                     /\\",
    "                                    /  \\",
    "                                   / /\\ \\",
    "                                  / /  \\ \\",
    "                                 | |    | |",
    "                                 | | <> | |",
    "                                  \\ \\  / /",
    "                                   \\ \\/ /",
    "                                    \\  /",
    "                                     \\/",
};
constexpr const char* kShield4[10] = {
    "                                _______________",
    "                               |  _________  |",
    "                               | |    |    | |",
    "                               | |    |    | |",
    "                               | |----+----| |",
    "                               | |    |    | |",
    "                               | |    |    | |",
    "                               | |____|____| |",
    "                               |_____________|",
    "                                 '--'   '--'",
};
// Padded with three empty rows, for the same reason as kShield2.
constexpr const char* kShield5[10] = {
    "                                    _.---._",
    "                                  .'  _|_  '.",
    "                                 /   ( o )   \\",
    "                                |  ---( )---  |",
    "                                 \\   (___)   /",
    "                                  '._  |  _.'",
    "                                     '---'",
    "",
    "",
    "",
};
constexpr const char* kShield6[10] = {
    "                               ______________",
    "                              /              \\",
    "                             |  ||  ||  ||  |",
    "                             |  ||  ||  ||  |",
    "                             |  ||  ||  ||  |",
    "                             |==============|",
    "                             |  ||  ||  ||  |",
    "                             |  ||  ||  ||  |",
    "                             |______________|",
    "                               /_/      \\_\\",
};
// Uses the same 1-based order as kCharms: variant 4 prints kShield4.
constexpr const char* const* kShields[6] = {kShield1, kShield2, kShield3, kShield4, kShield5, kShield6};
// clang-format on

// A variant of 1 or more is taken modulo 6 (0 standing for 6); below 1 it is drawn.
int chooseVariant(std::int32_t variant) {
  // Values of 1 or more never cause a random draw. For example, 7 % 6 = 1 gives the first picture,
  // and 6 and 12 both give 6.
  if (variant >= 1) {
    const int wrapped = variant % 6;
    // The remainder is 0 to 5, and 0 maps to 6, so the result stays in 1..6 and the result minus
    // one is a valid index.
    return wrapped == 0 ? 6 : wrapped;
  }
  // Zero and negative variants take their value from randomMod(6, 1). Callers index with the
  // result minus 1, so it must fall in 1..6.
  return randomMod(6, 1);
}

// Expects at least ten non-null row pointers, because all ten rows are streamed without checks.
void printPicture(const char* const* rows) {
  // The leading blank line separates the picture from earlier output, so each picture takes eleven
  // printed lines.
  out() << "\n";
  for (int i = 0; i < 10; ++i) out() << rows[i] << "\n";
}
}  // namespace

// Records the settled variant in choice1 before printing. For example, variant 0 with a random 3
// stores 3 and shows kCharm3.
void PictureGenerator::drawCharmPicture(std::int32_t variant, std::int32_t /*lean*/) {
  choice1 = chooseVariant(variant);
  printPicture(kCharms[choice1 - 1]);
}

// Follows the same path as drawCharmPicture but over kShields, and shares choice1, so a shield
// draw replaces a charm's recorded choice.
void PictureGenerator::drawShieldPicture(std::int32_t variant, std::int32_t /*lean*/) {
  choice1 = chooseVariant(variant);
  printPicture(kShields[choice1 - 1]);
}
