#include "talk/octavius.h"

#include <string>

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"

// His questions are not written yet: he greets the player and waits for "[A] Back".
void talkToOctavius() {
  for (;;) {
    runConsoleCommand("CLS");
    setTextColor(15);
    printFrameLine();
    out() << std::string(35, ' ') << "Octavius\n";
    printFrameLine();
    out() << "> Quietly now. Every book here has outlived a dozen careless readers.\n";
    printFrameLine();
    out() << " [A] Back\n";
    printFrameLine();
    out() << ">";
    const std::string word = readFirstWord();
    if (word == "a" || word == "A") return;
  }
}
