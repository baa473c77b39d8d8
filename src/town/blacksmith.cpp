/*
 * Runs the Blacksmith's forge screen. showBlacksmith loops over passes, and each pass resets the
 * forge's per-visit flags, redraws the menu from the global state, reads one word and carries out
 * at most one action before the next pass redraws. Item screens opened from here call
 * showBlacksmith again. The nested call throws ForgeRestart, which unwinds to the running loop, so
 * only one forge frame ever runs. Leaving takes the jump to the hub.
 */
#include "town/blacksmith.h"

#include <iterator>
#include <string>

#include "items/loot_drops.h"
#include "items/weapon_drop.h"
#include "loot/merchant_pictures.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/blacksmith_gift_line.h"
#include "talk/blacksmith_talk.h"
#include "talk/townsfolk_portraits.h"
#include "town/deliveries.h"
#include "town/hub_loop.h"
#include "town/location_screens.h"
#include "town/mercenaries.h"
#include "town/walking.h"

namespace {

// The item screens the forge opens come back by calling showBlacksmith again. Rather than
// stacking a new forge on top of the old one each time, the inner call unwinds to the
// forge already running, which simply draws its next pass.
struct ForgeRestart {};
// Counts the showBlacksmith frames that are running. It stays at 0 or 1, because a nested call
// throws before its guard raises the count.
int forgeDepth = 0;

struct ShopSlot {
  const char* key;
  const char* premiumKey;
  double* stock;
};
// Each slot has a plain key that opens its item and a doubled key that opens its premium item.
// Both work only while the slot's stock flag equals 1.
const ShopSlot kShopSlots[] = {
    {"1", "11", &blacksmithStock1},
    {"2", "22", &blacksmithStock2},
    {"3", "33", &blacksmithStock3},
};
static_assert(std::size(kShopSlots) == 3);

void printKey(const std::string& key, int color) {
  setTextColor(color);
  out() << key;
  setTextColor(15);
}

// Runs at the top of every pass, including the passes that follow a ForgeRestart, so the art,
// price and offer flags never carry over from the last screen. When blacksmithPriceOn is 1, the
// base price is rebuilt from 500. For example, a spread of 40 and a drift of -10 give 530.
void startPass() {
  inBlacksmith = 1;
  blacksmithWeaponBonus = 1;
  musicChannel.playMusic("Audio/203_Blacksmith.ogg", true, musicOff);
  offerPriceFactor = 0;
  armourArtShown = 0;
  charmArtShown = 0;
  weaponArtShown = 0;
  weaponArtLocked = 0;
  weaponArtVariant = 0;
  fatigue = 0;
  if (blacksmithPriceOn == 1) blacksmithBasePrice = 500 + priceSpread + priceDrift;
  blacksmithShopOffer = 0;
  premiumShopOffer = 0;
}

// Each key's colour tracks live state. R turns colour 7 once weaponValue is nonzero, and Q turns
// colour 12 while a Baboshka has been asked for but not found.
void printHeaderLine() {
  const bool baboshkaWanted = baboshkaQuestTaken == 1 && baboshkaFound == 0;
  setTextColor(15);
  out() << "| BLACKSMITH:          [";
  printKey("E", 11);
  out() << "] Mercenaries   [";
  printKey("R", weaponValue == 0 ? 11 : 7);
  out() << "] Imbue   [";
  printKey("Q", baboshkaWanted ? 12 : 11);
  out() << "] Quest   [";
  printKey("T", 11);
  out() << "] to Talk  |\n";
}

void printShopRows() {
  for (const ShopSlot& slot : kShopSlots) {
    if (*slot.stock == 1) {
      out() << " [";
      printKey(slot.key, 11);
      out() << "] View Item -or- [";
      printKey(slot.premiumKey, 11);
      out() << "] View Premium Item\n";
    } else {
      setTextColor(8);
      out() << " [" << slot.key << "] -Out Of Stock-\n";
      setTextColor(15);
    }
  }
}

// Redeeming costs 2 pieces of scrap. The row shows the current count over 2, and is greyed out
// below that.
void printScrapRow() {
  if (scrapMetal >= 2) {
    out() << " [";
    printKey("4", 11);
    out() << "] Redeem Scrap Metal [" << scrapMetal << "/2]\n";
  } else {
    setTextColor(8);
    out() << " [4] Redeem Scrap Metal [" << scrapMetal << "/2]\n";
    setTextColor(15);
  }
}

// Shows one of three states. An active quest shows a colour that reflects whether the carried
// goods reach the amount asked for; a counter of 2 offers to start a mission; anything else shows
// that no mission is active.
void printMissionRow() {
  if (blacksmithQuestActive == 1) {
    const int color = carriedQuestGoods() >= blacksmithQuestAmount ? 10 : 12;
    out() << " [";
    setTextColor(color);
    out() << "5";
    setTextColor(15);
    out() << "] ";
    setTextColor(color);
    out() << "Complete Quest: [Give " << blacksmithQuestAmount << " " << blacksmithQuestItem
          << "]\n";
    setTextColor(15);
  } else if (blacksmithQuestCounter == 2) {
    out() << " [";
    printKey("5", 11);
    out() << "] ";
    printKey("Activate Mission", 10);
    out() << "\n";
  } else {
    setTextColor(8);
    out() << " [5] -No Active Missions-\n";
    setTextColor(15);
  }
}

void drawForge() {
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printHeaderLine();
  printFrameLine();
  printShopRows();
  printScrapRow();
  printMissionRow();
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

// The Blacksmith's page on a clear screen.
void showBlacksmithSays(const std::string& line) {
  runConsoleCommand("CLS");
  drawBlacksmithPage(line);
}

void showRingNotice(const char* message) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawMerchantRingArt();
  setTextColor(15);
  printFrameLine();
  out() << message << "\n";
  printFrameLine();
  pauseForKey();
}

// Gives 10% of the weapon's damage plus 5, passed through truncated. For example, a damage of 47
// gives 4.7 + 5 = 9.7 before truncation.
double imbueBonus() {
  return truncated(weaponDamage * 0.1 + 5);
}

// His name and face between frames, the text colour left white for what he says.
void drawBlacksmithHead() {
  printFrameLine();
  printCentered("Blacksmith");
  printFrameLine();
  out() << "\n";
  drawBlacksmithPortrait();
  setTextColor(15);
  printFrameLine();
}

// The price and the 1 key both show colour 11 when the player can afford the imbue and colour 12
// when not, so the offer signals affordability before any key is pressed.
void drawImbueDialog() {
  const int priceColor = gold >= imbueCost ? 11 : 12;
  runConsoleCommand("CLS");
  drawBlacksmithHead();
  out() << "> Imbuing your weapon will cost ";
  setTextColor(priceColor);
  out() << toInt32(imbueCost);
  setTextColor(15);
  out() << " of your " << toInt32(gold) << " gold.\n";
  printFrameLine();
  out() << " [";
  printKey("1", priceColor);
  out() << "] Yes! I'd love ";
  setTextColor(16);
  out() << "+" << imbueBonus();
  setTextColor(15);
  out() << " damage! That sounds perfect!\n";
  out() << " [A] No thanks, maybe later.\n";
  printBlankLines(2);
  printFrameLine();
  out() << ">";
}

// The bonus and the old damage are both read before anything changes, so the message shows the old
// value and the new one. weaponDamage is raised only after the message is drawn. Setting
// weaponValue to 1 makes later imbue attempts end at the already-imbued notice.
void imbueWeapon() {
  const double bonus = imbueBonus();
  const double before = weaponDamage;
  weaponValue = 1;
  gold -= imbueCost;
  runConsoleCommand("CLS");
  effectChannel.playEffect("GISave", soundEffectsOff);
  drawBlacksmithHead();
  out() << "> Your weapon's good to go! (";
  setTextColor(10);
  out() << before;
  setTextColor(15);
  out() << " -> ";
  setTextColor(16);
  out() << before + bonus;
  setTextColor(15);
  out() << " Attack)\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
  weaponDamage += bonus;
  saveCharacterFile();
  delay(500);
  pauseForKey();
}

// Loops on the dialog until the player presses 1 or A. Any other word just redraws it. The gold
// check is made only after 1 is chosen, so a player who cannot pay sees the notice and returns to
// the forge.
void runImbue() {
  if (weaponValue != 0) {
    showRingNotice("  Your weapon has already been imbued.");
    return;
  }
  locationInput = "";
  for (;;) {
    drawImbueDialog();
    locationInput = readFirstWord();
    if (locationInput == "1") {
      if (gold >= imbueCost) {
        imbueWeapon();
      } else {
        showRingNotice("  Not enough gold.");
      }
      return;
    }
    if (locationInput == "a" || locationInput == "A") return;
  }
}

// Spends 2 scrap and clears both shop-offer flags and blacksmithWeaponBonus before the drop. A
// shop view does the opposite and sets the offer flags, so the same rollWeaponDrop call is reached
// in two different states.
void redeemScrapMetal() {
  if (scrapMetal < 2) {
    effectChannel.playEffect("GINo", soundEffectsOff);
    return;
  }
  blacksmithShopOffer = 0;
  premiumShopOffer = 0;
  scrapMetal -= 2;
  printBlacksmithGiftLine();
  blacksmithWeaponBonus = 0;
  rollWeaponDrop();
}

void runMissionStep() {
  blacksmithShopOffer = 0;
  premiumShopOffer = 0;
  runBlacksmithMission();
}

// The request is shown and (re)taken whenever the quest is not taken or nothing has been found.
// Only with both flags set and baboshkaFound equal to 1 are the flags cleared, the save made and a
// loot drop rolled.
void runBaboshkaQuest() {
  if (baboshkaQuestTaken == 0 || baboshkaFound == 0) {
    baboshkaQuestTaken = 1;
    showBlacksmithSays("> I'm in need of a Baboshka. I can't seem to get enough of them!");
    pauseForKey();
    return;
  }
  if (baboshkaFound == 1) {
    baboshkaQuestTaken = 0;
    baboshkaFound = 0;
    saveCharacterFile();
    runConsoleCommand("CLS");
    effectChannel.playEffect("GIQuestDone", soundEffectsOff);
    showBlacksmithSays("> Thank you so much for bringing me a Baboshka!");
    pauseForKey();
    rollLootDrop();
  }
}

// Does nothing for an out-of-stock slot. Otherwise it marks a shop offer, and also a premium offer
// for the doubled key, before rolling the drop.
void viewShopSlot(const ShopSlot& slot, bool premium) {
  if (*slot.stock != 1) return;
  blacksmithShopOffer = 1;
  if (premium) premiumShopOffer = 1;
  rollWeaponDrop();
}

[[noreturn]] void leaveForge() {
  blacksmithInput = "0";
  playLeaveLocationTransition();
  jumpToHub();
}

// Plain keys are matched before premium keys. Since "1" and "11" differ as whole words, neither
// can shadow the other. An unmatched word ends the pass without an action, and the loop redraws. B
// is a hidden key that the menu never shows.
void runPass() {
  startPass();
  drawForge();
  blacksmithInput = readFirstWord();
  const std::string& word = blacksmithInput;
  for (const ShopSlot& slot : kShopSlots) {
    if (word == slot.key) return viewShopSlot(slot, false);
  }
  for (const ShopSlot& slot : kShopSlots) {
    if (word == slot.premiumKey) return viewShopSlot(slot, true);
  }
  if (word == "e" || word == "E") return showMercenaries();
  if (word == "r" || word == "R") return runImbue();
  if (word == "4") return redeemScrapMetal();
  if (word == "5") return runMissionStep();
  if (word == "b" || word == "B") {
    showBlacksmithSays("> Who put you up to this? Poking a man while he works, honestly.");
    return pauseForKey();
  }
  if (word == "q" || word == "Q") return runBaboshkaQuest();
  if (word == "t" || word == "T") return talkToBlacksmith();
  if (word == "a" || word == "A") leaveForge();
}

}  // namespace

// A nested call throws at once, before its guard exists, so it never changes forgeDepth. The outer
// frame's guard lowers the count on any exit that unwinds this frame.
void showBlacksmith() {
  if (forgeDepth > 0) throw ForgeRestart{};
  struct DepthGuard {
    DepthGuard() { ++forgeDepth; }
    ~DepthGuard() { --forgeDepth; }
  } guard;
  for (;;) {
    try {
      runPass();
    } catch (const ForgeRestart&) {
      // An item screen came back to the forge: draw its next pass.
    }
  }
}

// Used both by showBlacksmithSays after it clears the screen and by outside callers, which draw
// onto whatever is already on screen.
void drawBlacksmithPage(const std::string& line) {
  drawBlacksmithHead();
  out() << line << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
}
