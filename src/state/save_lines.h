#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One line of a save file: its place in the file and the global it holds. The kind of
// the line follows from the global's type, so a table row cannot disagree with it.
struct SaveLine {
  enum class Kind { Number, Integer, Text };

  constexpr SaveLine(int lineNumber, double* value)
      : line(lineNumber), kind(Kind::Number), number(value) {}
  constexpr SaveLine(int lineNumber, std::int32_t* value)
      : line(lineNumber), kind(Kind::Integer), integer(value) {}
  constexpr SaveLine(int lineNumber, std::string* value)
      : line(lineNumber), kind(Kind::Text), text(value) {}

  int line;
  Kind kind;
  double* number = nullptr;
  std::int32_t* integer = nullptr;
  std::string* text = nullptr;
};

// True when the rows are numbered 1, 2, 3, ... in table order.
constexpr bool numberedInOrder(std::span<const SaveLine> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].line != static_cast<int>(i) + 1) return false;
  }
  return true;
}

constexpr int countKind(std::span<const SaveLine> lines, SaveLine::Kind kind) {
  int count = 0;
  for (const SaveLine& row : lines) count += row.kind == kind ? 1 : 0;
  return count;
}

// A number as a save line: whole numbers exactly, anything else with 6 significant digits.
std::string formatSaveNumber(double value);

// The number conversion of one line: leading blanks skipped, then the longest run shaped
// like a decimal number. A blank line gives nothing (the reader keeps its last number);
// a line that does not start with a number, or whose number is out of range, gives 0.
std::optional<double> convertSaveLine(std::string_view line);

// The whole text of a save file: every row's value followed by a line feed.
std::string renderSaveLines(std::span<const SaveLine> lines);

// Reads the rows in order. Lines past the end of the stream read as empty; every line
// passes through the number conversion, and a text row keeps the whole line.
void readSaveLines(std::istream& in, std::span<const SaveLine> lines);

// Writes the file through a temporary file, flushed to the disk and renamed over it, so a
// failed or interrupted write never leaves a short file. Returns whether the file now holds
// the content.
bool replaceFileContent(const std::string& path, const std::string& content);
// Whether each save waits until the file and its folder are on the disk. On unless turned off:
// a player's save must survive a power cut. Scripted runs that save thousands of times, where
// a lost machine loses nothing of value, may turn it off; what is written stays the same.
void setSavesSynced(bool on);

// The whole content of a save, read only when it is a regular file (a pipe or a device in
// its place would block or never end); nothing when it is missing, not regular or unreadable.
std::optional<std::string> readRegularFile(const std::string& path);

// Whether the file holds exactly `content`. Opened without blocking, so a pipe or other odd
// file in its place only reads as different.
bool fileHolds(const std::string& path, const std::string& content);

// Whether a line is one number as the writer makes it: sign, digits, point, exponent, and
// nothing else (a trailing carriage return is allowed).
bool isNumberLine(std::string_view line);

// The lines of a file's text without their line feeds, split no further than `most` lines
// (a huge file with a line too many is known by then).
std::vector<std::string_view> splitLines(std::string_view content, std::size_t most);

// The file line of the table row that holds `global`, a trailing carriage return removed;
// nothing when no row holds it or the file has no such line.
std::optional<std::string_view> lineHolding(std::span<const SaveLine> lines,
                                            const std::vector<std::string_view>& fileLines,
                                            const void* global);

// Whether a file's text fits a line table: from `fewestLines` up to the table's own count of
// lines, and every number row holding a number.
bool fitsSaveLines(const std::string& content, std::span<const SaveLine> lines,
                   std::size_t fewestLines);
