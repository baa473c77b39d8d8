#include "progression/death.h"

#include <cstdio>
#include <optional>

#include "activities/ranked_rating.h"
#include "combat/combat_state.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "progression/character_header.h"
#include "progression/graveyard.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/backups.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/session.h"
#include "state/story.h"
#include "text_lists/random_text.h"

double& deathPenaltyApplied = respawnConfirm;
std::string deathAdverb;
std::string deathScreenInput;
double deathPlayHours = 0;
double deathPlayMinutes = 0;

namespace {
const std::string kBlankRow(79, ' ');

// Names the killer "Enemy" when its kind is unknown, and returns the article before it.
std::string fixKillerAndArticle() {
  if (killerKind.empty() || killerKind == " ") killerKind = "Enemy";
  const char first = killerKind[0];
  return first == 'I' || first == 'U' || first == 'E' ? "an" : "a";
}

std::string deathLine(const std::string& adverb, const std::string& article) {
  return "You have been " + adverb + " " + killWord + " at Lvl " + numberText(levelAtDeath) +
         " by " + article + " " + killerKind + ".";
}

// From level 5 on, a Softcore death costs all gold and the experience of the current level.
void payDeathPenalty() {
  playGameOverMusic();
  rageMeter = 0;
  // The fight is over: a bleed from it must not tick on the death screen's status panel
  // and take back the full HP the respawn promises.
  playerBleed = 0;
  playerHp = playerMaxHp;
  playerMp = playerMaxMp;
  if (playerLevel >= 5) {
    playerExp -= levelExpSpan;
    levelExpProgress -= levelExpSpan;
    if (playerExp < prevLevelExp) {
      playerExp = prevLevelExp;
      levelExpProgress = 0;
    }
    gold = 0;
  }
  if (rankedMatch == 1) loseRankedRating();
  saveCharacterFile();
}

void printRespawnScreen() {
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  const std::string article = fixKillerAndArticle();
  if (!deathAdverbRerolled) {
    deathAdverb = randomText.pickDeathAdverb();
    deathAdverbRerolled = true;
  }
  printFrameLine();
  out() << kBlankRow << "\n";
  setTextColor(15);
  printCentered(deathLine(deathAdverb, article));
  setTextColor(15);
  out() << kBlankRow << "\n";
  if (playerLevel >= 5) {
    printIn(12, "                           ( -100% Gold  -100% XP )                            ");
  } else {
    printIn(8, "                        ( Under level 5, no penalties. )");
  }
  out() << "\n";
  setTextColor(15);
  out() << kBlankRow << "\n";
  out() << kBlankRow << "\n";
  out() << "                                  [";
  printIn(11, "1");
  printIn(15, "] Respawn");
  out() << "\n";
  out() << kBlankRow << "\n";
  printFrameLine();
  out() << ">";
}

// A Battlemage's file has no backup path, so the archive leaves it; remove it here too.
void removeLeftoverCharacterFile() {
  if (const std::optional<std::string> path = currentCharacterFilePath()) {
    std::remove(path->c_str());
  }
}
}  // namespace

void handlePlayerDeath() {
  inBattle = 0;
  ultMeter = 0;
  if (gameModeCode == "1") {
    respawnAfterDeath();
  } else if (gameModeCode == "2" || gameModeCode == "3" || gameModeCode == "4") {
    saveMainFile();
    saveCharacterFile();
    showPermadeath();
  }
}

void respawnAfterDeath() {
  for (;;) {
    if (deathPenaltyApplied == 0) payDeathPenalty();
    printRespawnScreen();
    deathScreenInput = readFirstWord();
    if (deathScreenInput == "1") {
      saveCharacterFile();  // first, so the main save's slot follows the file
      saveMainFile();
      jumpToHub();
    }
    deathPenaltyApplied = 1;
    inBattle = 0;
    ultMeter = 0;
  }
}

void showPermadeath() {
  playGameOverMusic();
  rollKillWord();
  const std::string article = fixKillerAndArticle();
  const std::string line1 = deathLine(randomText.pickDeathAdverb(), article);
  loadDeathPlayTime();
  // The save table's victoryTally counts this character's kills.
  const std::string line2 = "In " + wholeText(deathPlayHours) + " hours and " +
                            wholeText(deathPlayMinutes) + " minutes, you've killed " +
                            numberText(victoryTally) + " enemies.";
  const std::string label = randomText.pickAlignmentLabel();
  const std::string line3 = "Your '" + label + "' life has been archived.";
  // The record is written before the screen says so; a record that could not be written is
  // said as such, never shown as archived.
  const bool archived = writeGraveyardRecord(line1, line2, line3).has_value();
  const std::string shownLine3 =
      archived ? line3 : "Your '" + label + "' life could not be archived.";

  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  out() << "\n";
  setTextColor(12);
  printCentered(line1);
  setTextColor(15);
  out() << "\n";
  out() << "\n";
  printCentered(line2);
  out() << "\n";
  printCentered(shownLine3);
  out() << "\n";
  printFrameLine();

  const bool backedUp = deleteArchivedCharacter();
  removeLeftoverCharacterFile();
  delay(250);
  pauseForKey();
  if (!backedUp) showBackupFailedNotice();
  throw ReturnToTitle{};
}

void loadDeathPlayTime() {
  // Every class has its counters, the Battlemage included.
  if (const SlotSummary* summary = findSlotSummary(className, currentSlot == 1 ? 1 : 2)) {
    deathPlayHours = *summary->hours;
    deathPlayMinutes = *summary->minutes;
  }
}
