/*
 * Runs the tavern visit. Each pass draws the character header, a title row and either Lyssa's
 * story menu or the business menu, then reads one word and acts on it through the key table.
 * lyssaQuestState picks the menu: 0 while Lyssa keeps the bar, 1 once the player runs it. The
 * tavern and the shared stash share one enterTavernVisit. A nested entry throws TavernRestart, and
 * the running visit catches it to switch screens without deepening the stack. The business lives
 * in shared globals (stock, patrons, prices, level), which the drawing pass and the reroll and cap
 * functions keep in range.
 */
#include "town/tavern.h"

#include <algorithm>
#include <iterator>

#include "loot/stash_gifts.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "town/location_screens.h"
#include "town/shared_stash.h"
#include "town/tavern_pastimes.h"
#include "town/walking.h"

namespace {

// The tavern and the stash are one visit: a screen that enters the other (or itself again,
// as an item offer does when it returns) unwinds to the visit already running, which then
// runs that screen's entry steps.
enum class TavernScreen { Tavern, Stash };
// Thrown by a nested entry and caught in enterTavernVisit; screen names the screen whose entry
// steps run next.
struct TavernRestart {
  TavernScreen screen;
};
// The number of enterTavernVisit frames on the stack; above zero, a new entry throws instead of
// nesting.
int tavernVisitDepth = 0;

std::string tavernInput = " ";
// Recomputed as tavernLevel + 4 on every drawing pass, so a level bought this pass shows its
// larger capacity at once.
double beerCapacity = 0;

struct HeaderWord {
  double below;
  const char* word;
};
// Sorted by below: the first row whose bound exceeds the level names it, so the order must stay
// ascending.
constexpr HeaderWord kHeaderWords[] = {
    {3, "TAVERN:"},    {6, "GREATER TAVERN:"},    {9, "DRINKERY:"},
    {12, "ALEHOUSE:"}, {15, "GREATER ALEHOUSE:"}, {30, "TABERNACLE:"},
};
static_assert(std::size(kHeaderWords) == 6);

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

// A key letter in its colour, the text after it in white.
void printKey(const char* key, int color, const char* after) {
  printColored(key, color);
  printColored(after, 15);
}

// The most patrons the tavern holds. For example, level 5 gives 2*5+30 = 40.
double patronRoom() {
  return 2 * tavernLevel + 30;
}

// True while a bounty is taken and its kills fall short of the target; the title row turns the Q
// key red then.
bool bountyUnfinished() {
  return tavernJobActive == 1 && tavernJobTarget > tavernJobKills;
}

void printTitleRow() {
  // The word is padded or cut to 20 columns, so the row keeps its width. "GREATER ALEHOUSE:" (17
  // characters) gets three spaces.
  std::string word = tavernHeaderWord(tavernLevel);
  word.resize(20, ' ');
  printColored("| " + word, 15);
  // With Lyssa still at the bar, 30 spaces stand in for the Drink and Marketing options, so the
  // Bounty and Talk keys keep their columns.
  if (lyssaQuestState == 0) {
    out() << std::string(30, ' ') << "[";
  } else {
    out() << "  [";
    printKey("D", beerStock > 0 ? 11 : 7, "] Drink   [");
    printKey("R", marketingVouchers > 0 ? 11 : 7, "] Marketing   [");
  }
  printKey("Q", bountyUnfinished() ? 12 : 11, "] Bounty   [");
  printKey("T", 11, "] to Talk  |\n");
}

// Blank lines stand in for hidden options, so the story menu keeps the same number of rows whether
// or not the Rose or the contract is offered.
void printStoryMenu() {
  out() << "\n";
  out() << "\n";
  if (canGiveLyssaRose()) {
    printColored(" [", 15);
    printKey("3", 11, "] Give Rose\n");
  } else {
    out() << "\n";
  }
  if (strangerQuestState == 1) {
    printColored(" [", 15);
    printKey("4", 11, "] Stab Lyssa\n");
    printColored(" [", 15);
    printKey("5", 11, "] Warn Lyssa\n");
  } else {
    out() << std::string(10, ' ') << "\n";
    out() << std::string(10, ' ') << "\n";
  }
  out() << " [A] Back \n";
}

const char* energyBar(double energy) {
  static const char* const kBars[] = {"     ", ">    ", ">>   ", ">>>  ", ">>>> ", ">>>>>"};
  // The index is safe only because printEntertainLine clamps alehouseLevel to 0..5 before the
  // call; each bar has five columns.
  return kBars[toInt32(energy)];
}

void printSellLine() {
  printColored(" [", 15);
  printKey("1", beerStock > 0 ? 11 : 7, "] ");
  // Written as a negation so that a patron count that is not a number also shows the no-patrons
  // text.
  if (!(patronsWaiting > 0)) {
    printColored("(No Patrons To Serve)", 7);
  } else {
    setTextColor(beerStock > 0 ? 15 : 7);
    out() << "Sell Beer (" << patronsWaiting << " patrons waiting) [+" << beerPrice << "g]";
  }
  printColored("\n", 15);
}

void printRestockLine() {
  printColored(" [", 15);
  printKey("2", 11, "] ");
  out() << "Restock " << beerRestockAmount << " " << (beerRestockAmount == 1 ? "Beer" : "Beers")
        << " (" << beerRestockAmount * beerRestockPrice << "g) [" << beerStock << "/"
        << beerCapacity << "] ";
  printColored("<", 8);
  printColored("Z", 11);
  printColored("|", 8);
  printColored("X", 11);
  printColored(">", 8);
  printColored("\n", 15);
}

void printEntertainLine() {
  // Drinking raises the energy without bound, so it is clamped here each pass; the sixth energy
  // bar is the top.
  alehouseLevel = std::clamp(alehouseLevel, 0.0, 5.0);
  // Entertaining needs at least two patrons, because the act and the crowd's reaction can each
  // send one away.
  const bool usable = patronsWaiting > 1 && alehouseLevel > 0;
  printColored(" [", 15);
  printColored("5", usable ? 11 : 7);
  printColored("] ", 15);
  printColored("Entertain Patrons", usable ? 11 : 7);
  printColored(" [Energy: <", usable ? 15 : 7);
  printColored(energyBar(alehouseLevel), 11);
  printColored(">]", usable ? 15 : 7);
  printColored("\n", 15);
}

void printBusinessMenu() {
  // An amount outside 1..20 can only come from a file; it buys what the line shows.
  beerRestockAmount = std::clamp(truncated(beerRestockAmount), 1.0, 20.0);
  printSellLine();
  printRestockLine();
  printColored(" [", 15);
  printKey("3", 11, "] ");
  out() << "Upgrade Tavern (" << tavernUpgradePrice << "g) [Lvl " << tavernLevel << "]\n";
  printColored(" [", 15);
  printKey("4", 11, "] Shared Stash\n");
  printEntertainLine();
  out() << " [A] Back \n";
}

void drawTavernPass() {
  inTavern = 1;
  // A negative stock, which can come only from a file, is shown and handled as an empty one.
  if (beerStock < 0) beerStock = 0;
  // A level below 1 can only come from a file; the tavern works as a first-level one.
  if (tavernLevel < 1) tavernLevel = 1;
  beerCapacity = tavernLevel + 4;
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printTitleRow();
  printFrameLine();
  if (lyssaQuestState == 1) {
    printBusinessMenu();
  } else {
    printStoryMenu();
  }
  printFrameLine();
  out() << ">";
}

void sellBeer() {
  effectChannel.playEffect("GISellBeer", soundEffectsOff);
  // Each sale earns beerPrice gold and 2 experience per player level, spread over the three
  // experience counters. A 1-in-15 roll of 5 then gives a stash gift.
  gold += beerPrice;
  patronsWaiting -= 1;
  beerStock -= 1;
  const double exp = 2 * playerLevel;
  playerExp += exp;
  levelExpProgress += exp;
  lifetimeExp += exp;
  rollD15();
  if (lastRoll == 5) receiveStashGift();
}

void restockBeer() {
  // The chosen amount is kept and restored at the end, so buying a smaller lot because room is
  // short leaves the selector where the player put it. For example, with capacity 6, stock 4 and
  // amount 5, two beers are bought and the selector shows 5 again.
  const double chosen = truncated(beerRestockAmount);
  // A stock above the capacity (only from a file) has no room, not a negative one.
  const double room = std::max(truncated(beerCapacity - beerStock), 0.0);
  if (beerRestockAmount > room) beerRestockAmount = room;
  const double cost = beerRestockAmount * beerRestockPrice;
  // The purchase is all or nothing: too little gold for the whole lot buys none.
  if (gold >= cost && beerStock + beerRestockAmount < beerCapacity + 1) {
    effectChannel.playEffect("GIRestock", soundEffectsOff);
    beerStock += beerRestockAmount;
    gold -= cost;
  }
  beerRestockAmount = chosen;
}

void upgradeTavern() {
  if (tavernLevel >= kTopTavernLevel) {
    showTavernNotice("> Your tavern is as grand as it gets! It cannot be upgraded past Lvl 99.");
    return;
  }
  // Too little gold for the upgrade returns silently, with no notice.
  if (!(gold >= tavernUpgradePrice)) return;
  effectChannel.playEffect("GITavernUpgrade", soundEffectsOff);
  tavernLevel += 1;
  gold -= tavernUpgradePrice;
  // The next price is computed from the price just paid, and the file is saved straight away, so
  // the upgrade outlasts a closed window.
  tavernUpgradePrice = nextTavernUpgradePrice(tavernUpgradePrice, priceDrift);
  saveCharacterFile();
}

void useMarketingVoucher() {
  // A full tavern refuses before a voucher is spent.
  if (patronsWaiting >= patronRoom()) {
    showNotice("The tavern has reached maximum occupancy!");
  } else if (marketingVouchers > 0) {
    marketingVouchers -= 1;
    // Adds five patrons plus a die roll sized by the room (at least one), then cuts the total back
    // to the room.
    const int roll = rollDie(atLeastOne(patronRoom()));
    patronsWaiting += truncated(roll + 5.0);
    capTavernPatrons();
    saveCharacterFile();
    showTavernNotice("> You have used your Marketing Voucher, bringing in many more patrons!",
                     "GIQuestDone");
  } else {
    showTavernNotice("> You do not have a Marketing Voucher to use.");
  }
}

void leaveTavern() {
  // Leaving first sets the input to "0", then plays the walking-out animation before the hub jump.
  tavernInput = "0";
  playLeaveLocationTransition();
  jumpToHub();
}

bool isOneOf(const std::string& word, const char* lower, const char* upper) {
  return word == lower || word == upper;
}

// The tavern's key table: the first row whose key and condition match acts.
void dispatchTavernWord(const std::string& word) {
  const bool running = lyssaQuestState == 1;
  const bool contractHere = lyssaContractOpen();
  // Selling needs a patron and a beer. Otherwise the key falls through, and the screen is just
  // drawn again.
  if (word == "1" && running && patronsWaiting > 0 && beerStock > 0) return sellBeer();
  if (isOneOf(word, "z", "Z")) {
    beerRestockAmount = std::max(beerRestockAmount - 1, 1.0);
    return;
  }
  if (isOneOf(word, "x", "X")) {
    beerRestockAmount = std::min(beerRestockAmount + 1, 20.0);
    return;
  }
  if (word == "2" && running) return restockBeer();
  if (word == "3" && canGiveLyssaRose()) return giveLyssaRose();
  if (word == "3" && running) return upgradeTavern();
  if (word == "4" && contractHere) return stabLyssa();
  if (word == "4" && running) {
    effectChannel.playEffect("GIChestUnlock", soundEffectsOff);
    return showSharedStash();
  }
  if (isOneOf(word, "d", "D") && beerStock > 0) return drinkBeer();
  if (word == "5" && contractHere) return warnLyssa();
  if (word == "5" && patronsWaiting > 1 && alehouseLevel > 0) return entertainPatrons();
  if (isOneOf(word, "r", "R")) return useMarketingVoucher();
  if (isOneOf(word, "t", "T")) return talkAtTavern();
  if (isOneOf(word, "q", "Q")) return runBounty();
  if (isOneOf(word, "a", "A")) leaveTavern();
}

void enterTavernScreen() {
  musicChannel.playMusic("Audio/206_Tavern.ogg", true, musicOff);
  // Each entry into the tavern screen resets fatigue and restarts its music.
  fatigue = 0;
  // The loop has no exit of its own: the tavern is left by the hub jump or by a TavernRestart
  // thrown from a nested entry.
  for (;;) {
    drawTavernPass();
    tavernInput = "";
    tavernInput = readFirstWord();
    dispatchTavernWord(tavernInput);
  }
}

void enterTavernVisit(TavernScreen screen) {
  // A nested entry, such as showTavern called from inside the stash, unwinds the stack to the
  // visit already running instead of adding frames.
  if (tavernVisitDepth > 0) throw TavernRestart{screen};
  // The guard lowers the depth on every exit from the visit, including exceptions that pass
  // through it.
  struct DepthGuard {
    DepthGuard() { ++tavernVisitDepth; }
    ~DepthGuard() { --tavernVisitDepth; }
  } guard;
  for (;;) {
    try {
      // A Tavern restart runs the tavern screen's entry steps again. A Stash restart skips to the
      // stash loop.
      if (screen == TavernScreen::Tavern) enterTavernScreen();
      for (;;) runSharedStashVisit();
    } catch (const TavernRestart& restart) {
      screen = restart.screen;
    }
  }
}

}  // namespace

// Scans the thresholds in order. For example, level 10 is below 12 and gives "ALEHOUSE:", and
// level 30 or more falls past the table to "GREATER TABERNACLE:".
const char* tavernHeaderWord(double level) {
  for (const HeaderWord& row : kHeaderWords) {
    if (level < row.below) return row.word;
  }
  return "GREATER TABERNACLE:";
}

double nextTavernUpgradePrice(double price, double drift) {
  // For example, a price of 1000 with a drift of 20 gives (1020 * 1.5), which is 1530.
  return std::min(truncated((price + drift) * 1.5), 999999.0);
}

void capTavernPatrons() {
  // The level's room is applied first, then the 999 cap. At level 2 the room is 34, so 50 waiting
  // patrons become 34.
  if (patronsWaiting > patronRoom()) patronsWaiting = patronRoom();
  if (patronsWaiting > 999) patronsWaiting = 999;
}

void rerollTavernBusiness() {
  // Level 1 is the floor here too, because this runs from the story scenes before the tavern
  // screen has clamped the level.
  if (tavernLevel < 1) tavernLevel = 1;
  const double level = tavernLevel;
  const int e1 = randomMod(atLeastOne(level));
  const int e2 = randomMod(190);
  const int e3 = randomMod(100);
  // A level from an edited file sizes a die near 2^31: saturate, the cap follows anyway.
  patronsWaiting += saturatingAdd(rollDie(4), saturatingMul(2, e1 + 1));
  capTavernPatrons();
  // The restock price drops 5 gold per level but never below 10. For example, level 3 with a
  // random 40 gives 40+10-15 = 35.
  beerRestockPrice = std::max(truncated(e2 + 10 - 5 * level), 10.0);
  // The beer price rises 10 gold per level above a random base of 100 or more. For example, level
  // 3 with a random 20 gives 150.
  beerPrice = e3 + 100 + 10 * level;
}

void showTavernNotice(const std::function<void()>& printMessage, const char* effect) {
  // Clears the screen first, so the effect plays over the empty page. The page waits for a key
  // before the caller continues.
  runConsoleCommand("CLS");
  if (effect != nullptr) effectChannel.playEffect(effect, soundEffectsOff);
  printFrameLine();
  printBlankLines(2);
  printGreySmallBanner();
  printBlankLines(1);
  printFrameLine();
  printMessage();
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
  pauseForKey();
}

void showTavernNotice(const std::string& message, const char* effect) {
  showTavernNotice([&] { out() << message; }, effect);
}

void showTavern() {
  enterTavernVisit(TavernScreen::Tavern);
}

void showSharedStash() {
  enterTavernVisit(TavernScreen::Stash);
}
