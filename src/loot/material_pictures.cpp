/*
 * Prints the picture for each crafting-material reward in a fixed colour and always finishes in
 * colour 15. Every picture is twenty rows, so the frame lines that showReward draws around it stay
 * in the same place whatever dropped. The raw hide borrows its rows from the credits and pads them
 * to that height.
 */
#include "loot/material_pictures.h"

#include "pictures/raw_hide.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {
// clang-format off
constexpr const char* kSilverKey[20] = {
    "",
    "",
    "",
    "",
    "",
    "       .------.",
    "     .'  .--.  '.",
    "    /   /    \\   \\",
    "   |   |      |   |",
    "   |   |      |   |==================================.",
    "   |   |      |   |=========================.   .   .'",
    "   |   |      |   |                         |___|___|",
    "    \\   \\    /   /                          |   |",
    "     '.  '--'  .'                           '---'",
    "       '------'",
    "",
    "",
    "",
    "",
    "",
};
// The X-orb drawing fills rows 4 to 17, with three blank rows above and below to centre it in
// twenty.
constexpr const char* kXOrb[20] = {
    "",
    "",
    "",
    "            .-~~~~~~-.",
    "         .'            '.",
    "       .'  \\\\        //  '.",
    "      /     \\\\      //     \\",
    "     |       \\\\    //       |",
    "     |        \\\\  //        |",
    "     |         \\\\//         |",
    "     |         //\\\\         |",
    "     |        //  \\\\        |",
    "     |       //    \\\\       |",
    "      \\     //      \\\\     /",
    "       '.  //        \\\\  .'",
    "         '.            .'",
    "            '-.______.-'",
    "",
    "",
    "",
};
// The wood splints run from row 2 to row 18. The doubled ~ rows are bindings across all five
// splints.
constexpr const char* kWoodSplint[20] = {
    "",
    "        __      __      __      __      __",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "     ~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~",
    "     ~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "     ~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~",
    "     ~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~~~|~~|~~",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |  |    |  |    |  |    |  |    |  |",
    "       |__|    |__|    |__|    |__|    |__|",
    "",
    "",
};
// The scrap pile fills rows 3 to 17, ending with a ground line of ~.
constexpr const char* kScrapMetal[20] = {
    "",
    "",
    "                 ___",
    "               .' _ '.        ______",
    "              | (   ) |      /_____/|",
    "              |  '-'  |      |     ||",
    "               '.___.'       |  o  ||",
    "        __        |          |_____|/",
    "       /  \\_______|__",
    "       \\__/        __)     .-\"-.   .-\"-.",
    "          ________/       ( (_) )-( (_) )",
    "         |________|        '-.-'   '-.-'",
    "        ___     __  __       |       |",
    "       /   \\   |__||__|   ___|___ ___|___",
    "      |  o  |   ____     |_______|_______|",
    "       \\___/   |____|     ::::::::::::::",
    "     ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "",
    "",
};
// The diamond fills rows 4 to 16, leaving four blank rows at the bottom.
constexpr const char* kDiamond[20] = {
    "",
    "",
    "",
    "              ___________________",
    "            .'\\      |      /'.",
    "          .'   \\     |     /   '.",
    "        .'      \\    |    /      '.",
    "       /_________\\___|___/_________\\",
    "       \\         /   |   \\         /",
    "        \\       /    |    \\       /",
    "         \\     /     |     \\     /",
    "          \\   /      |      \\   /",
    "           \\ /       |       \\ /",
    "            \\        |        /",
    "             '.      |      .'",
    "               '-----+-----'",
    "",
    "",
    "",
    "",
};
// The mithril ore runs from row 2 to row 19, with a single blank row at each end.
constexpr const char* kMithrilOre[20] = {
    "",
    "                      /\\",
    "                     /  \\      /\\",
    "                    / /\\ \\    /  \\",
    "                   / /  \\ \\  / /\\ \\",
    "              /\\  / /    \\ \\/ /  \\ \\",
    "             /  \\/ /  /\\  \\  /    \\ \\",
    "            / /\\  /  /  \\  \\/  /\\  \\ \\",
    "         __/ /  \\/  / /\\ \\  \\ /  \\  \\ \\__",
    "       _/   /    \\ / /  \\ \\  /    \\  \\   \\_",
    "      /    /  .   \\/ /    \\ \\/  .   \\  \\    \\",
    "     /   .'  . .  / /  ..  \\ \\ . .   '. '.   \\",
    "    |   /   .   . \\/  .  .  \\/  .  .   \\  \\   |",
    "    |  |  .   .    .    ..     .    .   |  |  |",
    "    |   \\   .   .     .    .     .    . /  /  |",
    "     \\   '.   .    .     .    .    .  .'  .'  /",
    "      \\    '-._    .   .    .    _.-'  .-'   /",
    "       '-.     '~~~~~~~~~~~~~~~~'    .-'  .-'",
    "          '~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~'",
    "",
};
// The palladium ore is the only picture here with no blank row; it fills all twenty.
constexpr const char* kPalladiumOre[20] = {
    "                         _.-~~-._",
    "                     _.-'  /\\    '-._",
    "                  .-'     /  \\       '-.",
    "                .'   /\\  / /\\ \\   /\\    '.",
    "              .'    /  \\/ /  \\ \\ /  \\     '.",
    "             /     / /\\  /    \\ V /\\ \\      \\",
    "            /     / /  \\/  /\\  \\ / /  \\ \\     \\",
    "           |     / /   /  /  \\  \\ /    \\ \\     |",
    "           |    / /   /  / /\\ \\  \\      \\ \\    |",
    "           |   / /   /  / /  \\ \\  \\      \\ \\   |",
    "           |  /_/   /__/ /____\\ \\__\\      \\_\\  |",
    "           |       .    .   .    .     .       |",
    "           |   .      .   .   .     .      .   |",
    "           |     .  .     .     .  .     .     |",
    "            \\   .    .  .    .    .   .    .   /",
    "             \\     .     .  .    .     .     /",
    "              '.     .        .       .    .'",
    "                '-._     .        .    _.-'",
    "                    '-.____________.-'",
    "                  ~~~~~~~~~~~~~~~~~~~~~~~~",
};
// clang-format on

// Prints a picture in its own colour and leaves colour 15.
void drawInColor(const char* const (&rows)[20], int color) {
  // The array reference pins the size to twenty, so a shorter or longer picture fails to compile.
  setTextColor(color);
  for (const char* row : rows) out() << row << "\n";
  setTextColor(15);
}
}  // namespace

// Colour 15 is also the colour drawInColor restores, so the key prints without any visible colour
// change.
void drawSilverKeyArt() {
  drawInColor(kSilverKey, 15);
}

// The X-orb passes 16, the only value above 15 used by these pictures.
void drawXOrbArt() {
  drawInColor(kXOrb, 16);
}

// Wood splints, scrap metal and raw hide share colour 7, the same colour showReward uses for every
// tag.
void drawWoodSplintArt() {
  drawInColor(kWoodSplint, 7);
}

// The same twelve rows as the credits' hide, placed in the middle of the panel's 20.
void drawRawHideArt() {
  // drawInColor needs a twenty-row array, so the hide sets and restores its colour itself. Four
  // blank lines on each side pad its rows to the panel's height.
  setTextColor(7);
  printBlankLines(4);
  printRawHideRows();
  printBlankLines(4);
  setTextColor(15);
}

void drawScrapMetalArt() {
  drawInColor(kScrapMetal, 7);
}

// The diamond prints in 11, the mithril in 10 and the palladium in 13, each ending back on 15.
void drawDiamondArt() {
  drawInColor(kDiamond, 11);
}

void drawMithrilOreArt() {
  drawInColor(kMithrilOre, 10);
}

void drawPalladiumOreArt() {
  drawInColor(kPalladiumOre, 13);
}
