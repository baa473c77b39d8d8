#include "talk/blacksmith_talk.h"

#include <string>

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "talk/townsfolk_portraits.h"

// Only his greeting and goodbye for now; his questions come with the other townsfolk's.
void talkToBlacksmith() {
  for (;;) {
    runConsoleCommand("CLS");
    printFrameLine();
    printCentered("Blacksmith");
    printFrameLine();
    out() << "\n";
    drawBlacksmithPortrait();
    printFrameLine();
    setTextColor(15);
    out() << "> Need something forged? I've always got a fire going.\n";
    printFrameLine();
    out() << " [A] Back\n";
    printFrameLine();
    out() << ">";
    const std::string word = readFirstWord();
    if (word == "a" || word == "A") return;
  }
}
