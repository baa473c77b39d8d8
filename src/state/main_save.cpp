#include "state/main_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "progression/levels.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/class_files.h"
#include "state/conversions.h"
#include "state/session.h"
#include "state/settings.h"

namespace {
constexpr SaveLine kMainSaveLines[] = {
    {1, &barbarianSlot1Level},
    {2, &paladinSlot1Level},
    {3, &assassinSlot1Level},
    {4, &wizardSlot1Level},
    {5, &druidSlot1Level},
    {6, &rangerSlot1Level},
    {7, &barbarianSlot1Name},
    {8, &paladinSlot1Name},
    {9, &assassinSlot1Name},
    {10, &wizardSlot1Name},
    {11, &druidSlot1Name},
    {12, &rangerSlot1Name},
    {13, &lastClassName},
    {14, &barbarianSlot1ModeName},
    {15, &paladinSlot1ModeName},
    {16, &assassinSlot1ModeName},
    {17, &wizardSlot1ModeName},
    {18, &druidSlot1ModeName},
    {19, &rangerSlot1ModeName},
    {20, &anyCharacterSaved},
    {21, &townViewMode},
    {22, &automaticCombatOn},
    {23, &stashSilverKeys},
    {24, &stashGiftBoxes},
    {25, &lastGender},
    {26, &spareText1},
    {27, &spareText2},
    {28, &spareText3},
    {29, &spareText4},
    {30, &spareText5},
    {31, &spareText6},
    {32, &barbarianSlot1Minutes},
    {33, &paladinSlot1Minutes},
    {34, &assassinSlot1Minutes},
    {35, &wizardSlot1Minutes},
    {36, &druidSlot1Minutes},
    {37, &rangerSlot1Minutes},
    {38, &musicOff},
    {39, &lifetimeExp},
    {40, &lifetimeEnemiesSlain},
    {41, &lifetimeItemsFound},
    {42, &fullscreenOn},
    {43, &spareSetting},
    {44, &soundEffectsOff},
    {45, &detailedCharStatsOn},
    {46, &trialGreatUncleMidasDone},
    {47, &trialNooksAndGranniesDone},
    {48, &trialSteelToedPotatoDone},
    {49, &trialIndisputableChampionDone},
    {50, &trialMarkOfInfiniteDedicationDone},
    {51, &arenaOpponentsDefeated},
    {52, &eventsExplored},
    {53, &goldLootedTotal},
    {54, &trialEmptyNestSyndromeDone},
    {55, &matronDefeatedClassic},
    {56, &musicVolume},
    {57, &soundEffectsVolume},
    {58, &dialogueDisabled},
    {59, &barbarianSlot1Hours},
    {60, &paladinSlot1Hours},
    {61, &assassinSlot1Hours},
    {62, &wizardSlot1Hours},
    {63, &druidSlot1Hours},
    {64, &rangerSlot1Hours},
    {65, &survivalHighestStage},
    {66, &spareUnlockFlag},
    {67, &augmentOldPotatoUnlocked},
    {68, &augmentFieryCrossUnlocked},
    {69, &augmentDivineRelicUnlocked},
    {70, &augmentDarkEffigyUnlocked},
    {71, &augmentCrustedIdolUnlocked},
    {72, &augmentGustyTrophyUnlocked},
    {73, &augmentFrozenOrbUnlocked},
    {74, &battlemageSlot1Name},
    {75, &battlemageSlot1ModeName},
    {76, &battlemageSlot1Minutes},
    {77, &battlemageSlot1Level},
    {78, &battlemageSlot1Hours},
    {79, &barbarianSlot2Level},
    {80, &paladinSlot2Level},
    {81, &assassinSlot2Level},
    {82, &wizardSlot2Level},
    {83, &druidSlot2Level},
    {84, &rangerSlot2Level},
    {85, &barbarianSlot2Name},
    {86, &paladinSlot2Name},
    {87, &assassinSlot2Name},
    {88, &wizardSlot2Name},
    {89, &druidSlot2Name},
    {90, &rangerSlot2Name},
    {91, &barbarianSlot2ModeName},
    {92, &paladinSlot2ModeName},
    {93, &assassinSlot2ModeName},
    {94, &wizardSlot2ModeName},
    {95, &druidSlot2ModeName},
    {96, &rangerSlot2ModeName},
    {97, &spareText7},
    {98, &spareText8},
    {99, &spareText9},
    {100, &spareText10},
    {101, &spareText11},
    {102, &spareText12},
    {103, &barbarianSlot2Minutes},
    {104, &paladinSlot2Minutes},
    {105, &assassinSlot2Minutes},
    {106, &wizardSlot2Minutes},
    {107, &druidSlot2Minutes},
    {108, &rangerSlot2Minutes},
    {109, &barbarianSlot2Hours},
    {110, &paladinSlot2Hours},
    {111, &assassinSlot2Hours},
    {112, &wizardSlot2Hours},
    {113, &druidSlot2Hours},
    {114, &rangerSlot2Hours},
    {115, &currentSlot},
    {116, &tutorialOffChoice},
    {117, &originPeneauUnlocked},
    {118, &originTeipaasUnlocked},
    {119, &originKaduUnlocked},
    {120, &originGarazaUnlocked},
    {121, &startupNoticeShown},
    {122, &lunaticModeUnlocked},
    {123, &survivalModeUnlocked},
    {124, &firstRunMarker},
};
static_assert(std::size(kMainSaveLines) == 124);
static_assert(numberedInOrder(kMainSaveLines));
static_assert(countKind(kMainSaveLines, SaveLine::Kind::Number) == 84);
static_assert(countKind(kMainSaveLines, SaveLine::Kind::Text) == 40);

#define SUMMARY(cls, slot)                                                       \
  SlotSummary {                                                                  \
    &cls##Slot##slot##Level, &cls##Slot##slot##Name, &cls##Slot##slot##ModeName, \
        &cls##Slot##slot##Hours, &cls##Slot##slot##Minutes                       \
  }
// In the order of kClassNames, slot 1 then slot 2.
const SlotSummary kSlotSummaries[7][2] = {
    {SUMMARY(barbarian, 1), SUMMARY(barbarian, 2)},   {SUMMARY(paladin, 1), SUMMARY(paladin, 2)},
    {SUMMARY(assassin, 1), SUMMARY(assassin, 2)},     {SUMMARY(wizard, 1), SUMMARY(wizard, 2)},
    {SUMMARY(druid, 1), SUMMARY(druid, 2)},           {SUMMARY(ranger, 1), SUMMARY(ranger, 2)},
    {SUMMARY(battlemage, 1), SUMMARY(battlemage, 2)},
};
#undef SUMMARY

// A main save is a few kilobytes: a file far larger is not one, and is never read whole.
constexpr off_t kLargestMainSave = 1 << 20;

// Set when a damaged main save could not be set aside: the game then never writes over it.
bool mainSaveHeld = false;

struct CheckedFile {
  MainSaveRead::State state;
  std::string content;
};

// Looks at the file's type before opening it, so a pipe, a folder, a dangling link or a huge
// file is known as damaged without a read that could block or run long.
CheckedFile checkMainSaveFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    const bool absent = errno == ENOENT || errno == ENOTDIR;
    return {absent ? MainSaveRead::State::Missing : MainSaveRead::State::Damaged, {}};
  }
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > kLargestMainSave) {
    return {MainSaveRead::State::Damaged, {}};
  }
  std::optional<std::string> content = readRegularFile(path);
  if (!content || !mainSaveTextFits(*content)) return {MainSaveRead::State::Damaged, {}};
  return {MainSaveRead::State::Read, std::move(*content)};
}

// Moves a damaged main save to a name of its own beside it, never over an earlier one.
// Returns the new name, or nothing when it could not be moved.
std::string setAsideMainSave() {
  for (int number = 1; number < 1000; ++number) {
    const std::string target = std::string(kMainSavePath) + ".damaged-" + std::to_string(number);
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0 || errno != ENOENT) continue;
    if (::renameat2(AT_FDCWD, kMainSavePath, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      return target;
    }
    if (errno == EEXIST) continue;
    // A file system without the no-replace move: the name was free a moment ago.
    if ((errno == EINVAL || errno == ENOSYS) && std::rename(kMainSavePath, target.c_str()) == 0) {
      return target;
    }
    return "";
  }
  return "";
}

void readMainSaveText(const std::string& content) {
  std::istringstream in(content);
  readSaveLines(in, kMainSaveLines);
  clampVolumes();
}

// A character's level as its slot shows it: a whole level a character can reach. Only an
// edited character file holds another, and the main save must never hold one.
double slotLevel(double level) {
  return std::clamp(truncated(level), 0.0, kMaxLevel);
}

// A number line's value when the writer could have made it: a finite double. The words for
// values that are not finite, and numbers beyond a double's range, are never written.
std::optional<double> writtenNumber(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  double value = 0;
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool anySlotInUse() {
  for (const auto& slots : kSlotSummaries) {
    for (const SlotSummary& summary : slots) {
      if (*summary.level >= 1) return true;
    }
  }
  return false;
}

// Adds play time to a summary, carrying whole hours out of the minutes.
void addPlayTime(const SlotSummary& summary, double seconds) {
  double& minutes = *summary.minutes;
  minutes += seconds / 60;
  if (!std::isfinite(minutes)) return;
  if (minutes >= 60 * 1000) {
    // A damaged save may hold a huge count: carry it at once rather than hour by hour.
    const double hours = std::floor(minutes / 60) - 1;
    minutes -= 60 * hours;
    *summary.hours += hours;
  }
  while (minutes >= 60) {
    minutes -= 60;
    *summary.hours += 1;
  }
}
}  // namespace

const SlotSummary* findSlotSummary(const std::string& className, double slot) {
  if (slot != 1 && slot != 2) return nullptr;
  const std::optional<int> index = classIndex(className);
  if (!index) return nullptr;
  return &kSlotSummaries[*index][slot == 1 ? 0 : 1];
}

bool saveMainFile() {
  if (slotBeingDeleted != 1) {
    // The clock runs on while a deletion is recorded, so its time counts for the next write.
    const SlotSummary* summary =
        characterInPlay == 1 ? findSlotSummary(className, currentSlot) : nullptr;
    if (summary != nullptr) {
      // The slot offers what its file holds: a character write that failed leaves the slot
      // as the file last was. Survival has no file, and a character lost for good none left.
      const bool followDisk = characterOnDisk && characterOnDisk->className == className &&
                              characterOnDisk->slot == currentSlot && gameModeCode != "3" &&
                              !characterLostForGood();
      *summary->level = slotLevel(followDisk ? characterOnDisk->level : playerLevel);
      *summary->name = followDisk ? characterOnDisk->name : characterName;
      *summary->modeName = followDisk ? characterOnDisk->modeName : gameModeName;
    }
    elapsedPlaySeconds = playTimeClock.takeWholeSeconds();
    if (summary != nullptr) addPlayTime(*summary, elapsedPlaySeconds);
  }
  lastClassName = className;
  lastGender = gender;
  // The game only ever sets the marker to 1, before a slot holds a character; an edited
  // character file may have brought in another value, which the file must never hold.
  if (anyCharacterSaved != 0 || anySlotInUse()) anyCharacterSaved = 1;
  if (mainSaveHeld) {
    // A damaged main save that could not be set aside is never written over.
    mainSaveFailed = true;
    return false;
  }
  const std::string content = renderSaveLines(kMainSaveLines);
  const bool written =
      fileHolds(kMainSavePath, content) || replaceFileContent(kMainSavePath, content);
  mainSaveFailed = !written;
  return written;
}

namespace {
// Each slot summary from its class and slot's character file: a file that fits its line table
// and names the class gives the name, level and mode, and an empty slot otherwise. Play time
// is not in the character file: it is kept only where the summary already names the same
// character. Returns how many characters were found.
int rebuildSlotSummaries(bool keepMatchingPlayTime) {
  int found = 0;
  for (int index = 0; index < 7; ++index) {
    for (const bool secondSlot : {false, true}) {
      const SlotSummary& summary = kSlotSummaries[index][secondSlot ? 1 : 0];
      const std::optional<CharacterOnDisk> onDisk =
          peekCharacterFile("Data/" + characterFileName(kClassNames[index], secondSlot).value());
      if (onDisk && onDisk->className == kClassNames[index] && onDisk->level >= 1) {
        const bool sameCharacter = keepMatchingPlayTime && *summary.level >= 1 &&
                                   *summary.name == onDisk->name &&
                                   *summary.modeName == onDisk->modeName;
        *summary.level = slotLevel(onDisk->level);
        *summary.name = onDisk->name;
        *summary.modeName = onDisk->modeName;
        if (!sameCharacter) *summary.hours = *summary.minutes = 0;
        ++found;
      } else {
        *summary.level = 0;
        *summary.name = "";
        *summary.hours = *summary.minutes = 0;
      }
    }
  }
  if (found > 0) anyCharacterSaved = 1;
  return found;
}
}  // namespace

MainSaveRead loadMainFile(bool atStart) {
  MainSaveRead result;
  CheckedFile file = checkMainSaveFile(kMainSavePath);
  result.state = file.state;
  if (file.state != MainSaveRead::State::Damaged) mainSaveHeld = false;
  if (file.state == MainSaveRead::State::Read) {
    readMainSaveText(file.content);
    return result;
  }
  if (file.state == MainSaveRead::State::Damaged) {
    const bool heldBefore = mainSaveHeld;
    result.setAsideAs = setAsideMainSave();
    mainSaveHeld = result.setAsideAs.empty();
    if (mainSaveHeld && heldBefore) result.state = MainSaveRead::State::Held;
  }
  if (!atStart) return result;
  const CheckedFile backup = checkMainSaveFile(kMainSaveBackupPath);
  const bool fromBackup = backup.state == MainSaveRead::State::Read;
  if (fromBackup) readMainSaveText(backup.content);
  result.account = fromBackup ? MainSaveRead::Account::Backup : MainSaveRead::Account::Defaults;
  result.charactersFound = rebuildSlotSummaries(fromBackup);
  return result;
}

bool mainSaveTextFits(const std::string& content) {
  if (!fitsSaveLines(content, kMainSaveLines, std::size(kMainSaveLines))) return false;
  // The values too: one the game never writes would hide characters and stay at the next write.
  const std::vector<std::string_view> lines = splitLines(content, std::size(kMainSaveLines));
  for (const SaveLine& row : kMainSaveLines) {
    if (row.kind != SaveLine::Kind::Text && !writtenNumber(lines[row.line - 1])) return false;
  }
  bool anyLevel = false;
  for (const auto& slots : kSlotSummaries) {
    for (const SlotSummary& summary : slots) {
      const std::optional<std::string_view> line =
          lineHolding(kMainSaveLines, lines, summary.level);
      if (!line) continue;  // a summary kept in memory only
      const double level = writtenNumber(*line).value_or(-1);
      if (level != slotLevel(level)) return false;
      anyLevel = anyLevel || level >= 1;
    }
  }
  // The game only ever sets the marker to 1, and does so before any slot holds a character.
  const double saved =
      writtenNumber(*lineHolding(kMainSaveLines, lines, &anyCharacterSaved)).value_or(-1);
  return saved == 1 || (saved == 0 && !anyLevel);
}

void setAugmentDefaults() {
  spareUnlockFlag = 1;
  augmentOldPotatoUnlocked = 1;
  augmentFieryCrossUnlocked = 0;
  augmentDivineRelicUnlocked = 0;
  augmentDarkEffigyUnlocked = 0;
  augmentCrustedIdolUnlocked = 0;
  augmentGustyTrophyUnlocked = 0;
  augmentFrozenOrbUnlocked = 0;
}

std::span<const SaveLine> mainSaveLines() {
  return kMainSaveLines;
}
