/*
 * Full-screen notices: each screen clears the terminal, draws frame lines, a banner and text, and
 * ends on a pause. Several notices change game state first: item counts, arena rank, quest state
 * or mode unlocks, and some of them save. The mercenary and Wulf Essence notices end in jumpToHub,
 * so they need a hub anchor on the stack.
 */
#include "runtime/notices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/face_presets.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/stranger_contract.h"

namespace {

void printEmptyLines(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

// Up to five message lines; the blank rows under them make up for the lines past the first.
void showMessageNotice(const std::vector<std::string>& message, int messageColor) {
  // Rows are: a frame, 2 empty rows, 12 rows for the grey banner and its empty line, an empty row,
  // a frame, then the message. With 2 message lines, 3 empty rows follow, so the last frame lands
  // on row 23. Past five lines nothing is added and the screen grows.
  runConsoleCommand("CLS");
  printFrameLine();
  printEmptyLines(2);
  printGreySmallBanner();
  printEmptyLines(1);
  printFrameLine();
  if (messageColor != 15) setTextColor(messageColor);
  for (const std::string& line : message) printCentered(line);
  if (messageColor != 15) setTextColor(15);
  printFrameLine();
  printEmptyLines(std::max(0, 5 - static_cast<int>(message.size())));
  printFrameLine();
  pauseForKey();
}

// The notice for a main save that was missing or damaged; nothing for a good one, for a
// true first start, or for a damaged file that was already said.
std::vector<std::string> mainSaveNotice(const MainSaveRead& read) {
  using State = MainSaveRead::State;
  using Account = MainSaveRead::Account;
  // A Missing read with no characters found and no Backup copy is a first start; like a good read,
  // it returns no lines. Otherwise Unchanged adds one line, and any other account adds the
  // character count and the source of the settings. For example, Missing with 3 found and Backup
  // gives 3 lines.
  std::vector<std::string> lines;
  if (read.state == State::Damaged && !read.setAsideAs.empty()) {
    lines = {"The main save could not be read. It was set aside, untouched, as",
             read.setAsideAs + "."};
  } else if (read.state == State::Damaged) {
    lines = {"The main save could not be read, nor moved aside. It is left as it is,",
             "and the game will not write over it."};
  } else if (read.state == State::Missing &&
             (read.charactersFound > 0 || read.account == Account::Backup)) {
    lines = {"The main save was missing."};
  } else {
    return lines;
  }
  if (read.account == Account::Unchanged) {
    lines.push_back("The settings and slots in play were kept.");
    return lines;
  }
  lines.push_back(
      "Characters found in their own save files: " + std::to_string(read.charactersFound) + ".");
  lines.push_back(read.account == Account::Backup
                      ? "Settings, trials, unlocks and totals come from the copy in Backup."
                      : "Settings, trials, unlocks and totals start from their defaults.");
  return lines;
}

// The screen shared by the find notices: title, green banner, one line.
void showFindScreen(const std::string& title, const std::string& line) {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered(title);
  printFrameLine();
  setTextColor(10);
  printBanner();
  setTextColor(15);
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  // Keys pressed during this half second are consumed, so a key pressed in that time does not
  // dismiss the screen.
  delay(500);
  pauseForKey();
}

}  // namespace

void showNotice(const std::string& message) {
  showMessageNotice({message}, 15);
}

void showGreenNotice(const std::string& message) {
  showMessageNotice({message}, 10);
}

void loadMainFileAndSay(bool atStart) {
  const std::vector<std::string> notice = mainSaveNotice(loadMainFile(atStart));
  // The main save is read every time, and the notice is shown only when there are lines.
  if (!notice.empty()) showMessageNotice(notice, 15);
}

void showEventHeader() {
  runConsoleCommand("CLS");
  printFrameLine();
  printGreenBanner();
  printFrameLine();
  out() << "  " << eventMessage << "\n";
  printFrameLine();
  pauseForKey();
}

void showAlertScreen() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(16);
  out() << "\n";
  printLargeBanner();
  out() << "\n";
  setTextColor(15);
  printFrameLine();
  delay(500);
  pauseForKey();
}

void showMercenarySpottedNotice() {
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/805_ItemGetWow.ogg", false, musicOff);
  printFrameLine();
  setTextColor(10);
  printCentered("A MERCENARY has been spotted walking into the Blacksmith's Forge!");
  setTextColor(15);
  printFrameLine();
  printWhiteBanner();
  printFrameLine();
  setTextColor(15);
  printCentered("Check to see if they'd like to assist you in your quest.");
  setTextColor(15);
  printFrameLine();
  delay(1000);
  pauseForKey();
  // This call never returns: HubJump restarts the hub screen, and without a hub anchor jumpToHub
  // throws std::logic_error.
  jumpToHub();
}

void showMarketingVoucherNotice() {
  // The count rises before the screen is shown, and this notice saves nothing.
  marketingVouchers += 1;
  showFindScreen(">> Marketing Voucher <<",
                 "  You have found a Marketing Voucher, usable at the Tavern for more patrons!");
}

void showCommodityCouponNotice() {
  commodityCoupons += 1;
  showFindScreen(">> Commodity Coupon <<",
                 "  You have found a Commodity Coupon, redeemable at the Market for an item!");
}

void showWulfEssenceNotice() {
  wulfEssences += 1;
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  showFindScreen(">> Wulf Essence <<",
                 "  You have recovered a Wulf Essence from the turncoat. Lycan will be pleased.");
  // The essence is saved before the check. With three or more essences, the quest moves to state 3
  // and is saved again, and every path ends at the hub.
  saveCharacterFile();
  if (wulfEssences > 2) {
    lycanQuestState = 3;
    showStrangerSays("> Well done... report back to Lycan to complete the ritual. He's waiting.");
    saveCharacterFile();
  }
  jumpToHub();
}

void showArenaRankNotice() {
  // The rank rises first, so the screen shows the new value.
  arenaRank += 1;
  runConsoleCommand("CLS");
  printFrameLine();
  if (survivalModeActive == 0) {
    setTextColor(10);
    out() << "                    Your Arena Rank has been INCREASED to: " << arenaRank << " ";
    out() << "\n";
    setTextColor(15);
    printFrameLine();
    printArenaRankBanner();
    printFrameLine();
    // Whole ranks alternate: rank 3 is odd and promises a shard, and rank 4 is even and awards it.
    // A fractional rank counts by its whole part.
    if (std::fmod(std::trunc(arenaRank), 2) != 0) {
      setTextColor(8);
      printCentered("You will win a SOUL SHARD upon conquering your next arena battle. ");
    } else {
      setTextColor(10);
      printCentered("Congratulations! You have won a SOUL SHARD!");
    }
    setTextColor(15);
    printFrameLine();
    delay(250);
    pauseForKey();
    return;
  }
  // Survival mode shows the stage number instead and pauses through runConsoleCommand, without the
  // delay or the battle check in pauseForKey.
  setTextColor(10);
  out() << "                                SURVIVAL STAGE " << arenaRank << "\n";
  setTextColor(15);
  printFrameLine();
  printSurvivalStageBanner();
  printFrameLine();
  runConsoleCommand("pause");
}

void announceModeUnlocks() {
  // Each notice is shown once, because its flag becomes 2 and is saved at once. Mode "2" unlocks
  // both modes, Lunatic first, and mode "1" unlocks only Survival.
  if (gameModeCode == "2" && lunaticModeUnlocked != 2) {
    showNotice("Congratulations! You have unlocked Lunatic mode!");
    lunaticModeUnlocked = 2;
    saveMainFile();
  }
  if ((gameModeCode == "1" || gameModeCode == "2") && survivalModeUnlocked != 2) {
    showNotice("Congratulations! You have unlocked Survival mode!");
    survivalModeUnlocked = 2;
    saveMainFile();
  }
}
