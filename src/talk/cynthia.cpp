#include "talk/cynthia.h"

#include <iterator>

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"

namespace {

const char* const kPortrait[] = {
    "                                   .-~~~~-.",
    "                                  /  .--.  \\",
    "                                 |  ( o o ) |",
    "                                 |   \\ ~ /  |",
    "                                  \\  '---'  /",
    "                                 __`-.__.-'__",
    "                                /  \\  ||  /  \\",
    "                               |    \\_||_/    |",
};
static_assert(std::size(kPortrait) == 8);

}  // namespace

void drawCynthiaPortrait() {
  setTextColor(14);
  for (const char* row : kPortrait) out() << row << "\n";
  setTextColor(15);
}

// Her questions are not written yet: she greets the player and waits for "[A] Back".
void talkToCynthia() {
  for (;;) {
    runConsoleCommand("CLS");
    printFrameLine();
    out() << std::string(37, ' ') << "Cynthia\n";
    printFrameLine();
    out() << "\n";
    drawCynthiaPortrait();
    printFrameLine();
    out() << "> Welcome back! Fresh goods came in with the morning carts.\n";
    printFrameLine();
    out() << " [A] Back\n";
    printFrameLine();
    out() << ">";
    const std::string word = readFirstWord();
    if (word == "a" || word == "A") return;
  }
}
