#include "talk/brother_thomas.h"

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"

// His questions are not written yet: he greets the player and waits for "[A] Back".
void talkToBrotherThomas() {
  for (;;) {
    runConsoleCommand("CLS");
    setTextColor(15);
    printFrameLine();
    out() << std::string(33, ' ') << "Brother Thomas\n";
    printFrameLine();
    out() << "> Peace be with you, traveller. The candles burn for all who enter.\n";
    printFrameLine();
    out() << " [A] Back\n";
    printFrameLine();
    out() << ">";
    const std::string word = readFirstWord();
    if (word == "a" || word == "A") return;
  }
}
