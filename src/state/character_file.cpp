#include "state/character_file.h"

#include "state/account.h"
#include "state/character.h"
#include "state/class_files.h"
#include "state/session.h"

std::optional<std::string> currentCharacterFilePath() {
  if (characterInPlay != 1 || (currentSlot != 1 && currentSlot != 2)) return std::nullopt;
  const std::optional<std::string> name = characterFileName(className, currentSlot == 2);
  if (!name) return std::nullopt;
  return "Data/" + *name;
}

bool saveCharacterFile() {
  // A Survival character never has a file.
  if (gameModeCode == "3") return false;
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
  const bool written = replaceFileContent(*path, renderSaveLines(characterFileLines()));
  if (written) saveStatus = 3;
  return written;
}

bool loadCharacterFile(std::ifstream& stream) {
  if (!stream.is_open()) {
    stream.close();
    return false;
  }
  readSaveLines(stream, characterFileLines());
  saveStatus = 2;
  stream.close();
  return true;
}
