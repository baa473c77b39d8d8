#include "state/character_file.h"

#include <sstream>

#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/class_files.h"
#include "state/session.h"

std::optional<std::string> currentCharacterFilePath() {
  if (characterInPlay != 1 || (currentSlot != 1 && currentSlot != 2)) return std::nullopt;
  const std::optional<std::string> name = characterFileName(className, currentSlot == 2);
  if (!name) return std::nullopt;
  return "Data/" + *name;
}

std::optional<CharacterOnDisk> characterOnDisk;

void forgetCharacterOnDisk() {
  characterOnDisk.reset();
}

namespace {
void rememberCharacterOnDisk() {
  characterOnDisk =
      CharacterOnDisk{className, currentSlot, playerLevel, characterName, gameModeName};
}
}  // namespace

bool characterLostForGood() {
  const bool finalMode = gameModeCode == "2" || gameModeCode == "3" || gameModeCode == "4";
  return finalMode && playerLevel < 1;
}

bool saveCharacterFile() {
  // A Survival character never has a file.
  if (gameModeCode == "3") return false;
  // A character lost for good (its level cleared at death) is never written again, so no
  // later save can bring back the file its death removed.
  if (characterLostForGood()) return false;
  const double slotOneLevels[] = {barbarianSlot1Level, paladinSlot1Level, assassinSlot1Level,
                                  wizardSlot1Level,    druidSlot1Level,   rangerSlot1Level};
  for (double level : slotOneLevels) {
    if (level > 0) anyCharacterSaved = 1;
  }
  const std::optional<std::string> path = currentCharacterFilePath();
  if (!path) {
    saveStatus = 3;
    return false;
  }
  // A write that failed is not reported as saved.
  // A file that already holds this character is not written again: each write waits for the
  // disk, and the hub saves on every pass.
  const std::string content = renderSaveLines(characterFileLines());
  const bool written = fileHolds(*path, content) || replaceFileContent(*path, content);
  characterSaveFailed = !written;
  if (written) {
    rememberCharacterOnDisk();
    saveStatus = 3;
  }
  return written;
}

namespace {
// Files written before the charm's rarity line have one line fewer.
constexpr std::size_t kOldestLineCount = 470;

// Reads the text into the game only when it fits the line table; a damaged file changes
// nothing in memory, so the next save cannot make the damage permanent.
bool loadCharacterText(const std::string& content) {
  if (!fitsSaveLines(content, characterFileLines(), kOldestLineCount)) return false;
  std::istringstream in(content);
  readSaveLines(in, characterFileLines());
  // The ULT meter is not kept in the file: a loaded character starts with it empty, whatever
  // the character played before it had charged.
  ultMeter = 0;
  saveStatus = 2;
  characterSaveFailed = false;
  rememberCharacterOnDisk();
  return true;
}
}  // namespace

std::optional<CharacterOnDisk> peekCharacterFile(const std::string& path) {
  const std::optional<std::string> content = readRegularFile(path);
  if (!content || !fitsSaveLines(*content, characterFileLines(), kOldestLineCount)) {
    return std::nullopt;
  }
  const std::vector<std::string_view> lines = splitLines(*content, characterFileLines().size());
  const auto text = [&](const void* global) {
    return std::string(lineHolding(characterFileLines(), lines, global).value_or(""));
  };
  CharacterOnDisk found;
  found.className = text(&className);
  found.level = convertSaveLine(text(&playerLevel)).value_or(0);
  found.name = text(&characterName);
  found.modeName = text(&gameModeName);
  return found;
}

bool loadCharacterFile(std::ifstream& stream) {
  if (!stream.is_open()) {
    stream.close();
    return false;
  }
  std::ostringstream content;
  content << stream.rdbuf();
  stream.close();
  return loadCharacterText(content.str());
}

bool loadCharacterFile(const std::string& path) {
  const std::optional<std::string> content = readRegularFile(path);
  return content && loadCharacterText(*content);
}
