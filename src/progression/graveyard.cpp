#include "progression/graveyard.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "progression/print_pieces.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "state/character.h"
#include "state/save_lines.h"
#include "state/session.h"

namespace {
constexpr std::size_t kListedRecords = 20;

// Typed names become file names: keep letters, digits and a few plain marks, so no name can
// reach another folder or make a name the file system refuses.
bool safeInFileName(char ch) {
  const unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 128) return false;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || ch == ' ' ||
         ch == '-' || ch == '_' || ch == ',' || ch == '.';
}

std::string safeText(const std::string& text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), safeInFileName);
  return kept;
}

// A file name holds at most 255 bytes; a name from an edited file can be far longer. The
// name is cut first, then the whole title, leaving room for " 99999.txt".
constexpr std::size_t kLongestNameInFile = 40;
constexpr std::size_t kLongestTitleInFile = 200;

std::string titleAfterName() {
  return ", the " + gameModeName + " Lvl " + numberText(levelAtDeath) + " " + bodyType + " " +
         gender + " " + raceName + " " + disciplineName;
}
}  // namespace

std::string graveyardTitle() {
  return characterName + titleAfterName();
}

namespace {
// The record's file name without ".txt": the title's safe characters, cut to a length every
// file system takes.
std::string recordFileTitle() {
  std::string title = safeText(characterName).substr(0, kLongestNameInFile);
  title += safeText(titleAfterName());
  return title.substr(0, kLongestTitleInFile);
}
}  // namespace

std::string graveyardFilePath() {
  return "Graveyard/" + recordFileTitle() + ".txt";
}

namespace {
// The first record path not yet taken: the title alone, then the title with 2, 3, ...
std::optional<std::string> freeRecordPath() {
  const std::string base = "Graveyard/" + recordFileTitle();
  for (int number = 1; number < 100000; ++number) {
    const std::string path = base + (number == 1 ? "" : " " + std::to_string(number)) + ".txt";
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return path;
    if (error) return std::nullopt;
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> writeGraveyardRecord(std::string deathLine, std::string playTimeLine,
                                                std::string archivedLine) {
  const std::string rule = "=====";
  const std::string lines[] = {
      graveyardTitle(),
      rule,
      deathLine,
      playTimeLine,
      archivedLine,
      rule,
      "VIT: " + numberText(vitality),
      "STR: " + numberText(strength),
      "INT: " + numberText(intelligence),
      "DEX: " + numberText(dexterity),
      "WIS: " + numberText(wisdom),
      rule,
  };
  std::string content;
  for (const std::string& line : lines) content += line + "\n";
  std::error_code error;
  std::filesystem::create_directory("Graveyard", error);
  if (error || !std::filesystem::is_directory("Graveyard", error)) return std::nullopt;
  const std::optional<std::string> path = freeRecordPath();
  if (!path || !replaceFileContent(*path, content)) return std::nullopt;
  return path;
}

std::vector<std::string> listFolderEntries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::tuple<fs::file_time_type, std::string>> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code timeError;
    const fs::file_time_type written = it->last_write_time(timeError);
    entries.emplace_back(timeError ? fs::file_time_type{} : written,
                         it->path().filename().string());
  }
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> names;
  for (auto it = entries.rbegin(); it != entries.rend() && names.size() < kListedRecords; ++it) {
    names.push_back(std::get<1>(*it));
  }
  return names;
}

void showGraveyard() {
  runConsoleCommand("CLS");
  const std::vector<std::string> names = listFolderEntries("Graveyard/");
  printFrameLine();
  out() << "\n";
  int number = 0;
  for (const std::string& name : names) {
    ++number;
    const std::string shown = name.size() < 4 ? name : name.substr(0, name.size() - 4);
    out() << "    " << (number < 10 ? "0" : "") << number << " >> " << shown << "\n";
  }
  printBlankLines(static_cast<std::int32_t>(kListedRecords - names.size()));
  out() << "\n";
  printFrameLine();
  runConsoleCommand("pause");
  runConsoleCommand("CLS");
}
