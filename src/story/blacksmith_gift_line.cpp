#include "story/blacksmith_gift_line.h"

#include <array>

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "talk/townsfolk_portraits.h"

namespace {
constexpr std::array<const char*, 10> kGiftLines = {
    "> Two scraps in, one blade out. Fair trade, I'd say.",
    "> I hammered this one while the kettle boiled. Don't tell anyone.",
    "> Careful, it's still warm from the anvil.",
    "> Not my finest work, but it'll cut a goblin in two.",
    "> Scrap is scrap until someone like me gets hold of it.",
    "> Here you go. Try not to break it on the first rock you see.",
    "> Melted your metal down and folded it twice. Enjoy!",
    "> Another customer, another blade. Business is good.",
    "> I'd keep this one myself if my wife would let me.",
    "> Bring me more scrap and I'll keep them coming."};
static_assert(kGiftLines.size() == 10);
}  // namespace

void printBlacksmithGiftLine() {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered("Blacksmith");
  printFrameLine();
  out() << "\n";
  drawBlacksmithPortrait();
  printFrameLine();
  setTextColor(15);
  out() << kGiftLines[rollDie(10) - 1] << "\n";
  printFrameLine();
  runConsoleCommand("pause");
}
