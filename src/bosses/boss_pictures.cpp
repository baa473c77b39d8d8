#include "bosses/boss_pictures.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// A shaded blob widening towards the bottom, drawn in columns 16 to 62.
const char* const kSlime[18] = {
    "                                                                  ",
    "                                                                  ",
    "                                 .-~~~~-.                         ",
    "                              .-'  .::.  '-.                      ",
    "                            .'   .::::::.   '.                    ",
    "                           /    (o)    (o)    \\                   ",
    "                          /        ____        \\                  ",
    "                         ;        '----'        ;                 ",
    "                        /   .:.            .:.   \\                ",
    "                       /   .:::.  ::::::  .:::.   \\               ",
    "                      ;   .:::::.::::::::.:::::.   ;              ",
    "                     /   .::::::::::::::::::::::.   \\             ",
    "                   .'  .::::::::::::::::::::::::::.  '.           ",
    "                  /   .:::::::::::::::::::::::::::::::.   \\       ",
    "                 ;   .:::::::::::::::::::::::::::::::::::.  ;     ",
    "                (   .:::::::::::::::::::::::::::::::::::::.   )   ",
    "                 '-.________________________________________.-'   ",
    "                                                                  "};

void drawSlime(int color) {
  setTextColor(color);
  for (const char* row : kSlime) out() << row << "\n";
  setTextColor(15);
}

}  // namespace

void drawBlueSlimeIntroPortrait() {
  drawSlime(11);
}
void drawBlueSlimePortrait() {
  drawSlime(7);
}
