#include "state/save_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "state/conversions.h"

namespace {
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skipDigits(std::string_view s, std::size_t at) {
  while (at < s.size() && isDigit(s[at])) ++at;
  return at;
}

// A value's line break would shift every later line of the file.
std::string oneLine(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}
}  // namespace

std::string formatSaveNumber(double value) {
  char buffer[64];
  if (value == 0) return "0";  // also for -0
  if (std::isfinite(value) && value == std::trunc(value)) {
    // Whole numbers up to 15 digits print exactly; larger ones round-trip with 17 digits.
    std::snprintf(buffer, sizeof buffer, std::fabs(value) < 1e15 ? "%.0f" : "%.17g", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", value);
  }
  return buffer;
}

std::optional<double> convertSaveLine(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  if (at == line.size()) return std::nullopt;

  bool negative = false;
  if (line[at] == '+' || line[at] == '-') {
    negative = line[at] == '-';
    ++at;
  }
  const std::size_t mantissa = at;
  at = skipDigits(line, at);
  std::size_t digits = at - mantissa;
  if (at < line.size() && line[at] == '.') {
    const std::size_t fraction = at + 1;
    at = skipDigits(line, fraction);
    digits += at - fraction;
  }
  if (digits == 0) return 0.0;  // a lone sign or point, or no number at all
  if (at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < line.size() && (line[exponent] == '+' || line[exponent] == '-')) ++exponent;
    const std::size_t end = skipDigits(line, exponent);
    if (end > exponent) at = end;  // an exponent without digits is not part of the number
  }

  double value = 0;
  const char* first = line.data() + mantissa;
  const char* last = line.data() + at;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

std::string renderSaveLines(std::span<const SaveLine> lines) {
  std::string out;
  for (const SaveLine& row : lines) {
    switch (row.kind) {
      case SaveLine::Kind::Number:
        out += formatSaveNumber(*row.number);
        break;
      case SaveLine::Kind::Integer:
        out += std::to_string(*row.integer);
        break;
      case SaveLine::Kind::Text:
        out += oneLine(*row.text);
        break;
    }
    out += '\n';
  }
  return out;
}

void readSaveLines(std::istream& in, std::span<const SaveLine> lines) {
  double scratch = 0;  // a blank line keeps the number of the line before it
  std::string line;
  for (const SaveLine& row : lines) {
    if (!std::getline(in, line)) line.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const std::optional<double> number = convertSaveLine(line)) scratch = *number;
    switch (row.kind) {
      case SaveLine::Kind::Number:
        *row.number = scratch;
        break;
      case SaveLine::Kind::Integer:
        *row.integer = toInt32(scratch);
        break;
      case SaveLine::Kind::Text:
        *row.text = line;
        break;
    }
  }
}

namespace {
bool savesSynced = true;

// Writes all of the text to an open file and, while saves are synced, flushes it to the disk.
bool writeAndSync(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  if (!savesSynced) return true;
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The folder part of a path, for flushing the rename itself.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}
}  // namespace

void setSavesSynced(bool on) {
  savesSynced = on;
}

bool replaceFileContent(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  // Whatever was left at the temporary name (even a pipe) is removed, and the new file is
  // made afresh, so opening it can never block or write through a link.
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The file reaches the disk before it takes the old one's name, so a power loss leaves
  // either the old save or the new one, never an empty file.
  const bool written = writeAndSync(fd, content);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (!savesSynced) return true;
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool fileHolds(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string held(content.size() + 1, '\0');  // one byte more finds a longer file
  std::size_t got = 0;
  while (got < held.size()) {
    const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == content.size() && held.compare(0, got, content) == 0;
}

std::optional<std::string> readRegularFile(const std::string& path) {
  // Opened without waiting, so a pipe or a device at the save's name can never block.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

bool isNumberLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // What the writer makes of a value that is not finite; the reader takes it as 0.
  for (std::string_view word : {"inf", "-inf", "nan", "-nan"}) {
    if (line == word) return true;
  }
  std::size_t at = 0;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
  const std::size_t mantissa = at;
  at = skipDigits(line, at);
  std::size_t digits = at - mantissa;
  if (at < line.size() && line[at] == '.') {
    const std::size_t fraction = at + 1;
    at = skipDigits(line, fraction);
    digits += at - fraction;
  }
  if (digits == 0) return false;
  if (at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < line.size() && (line[exponent] == '+' || line[exponent] == '-')) ++exponent;
    const std::size_t end = skipDigits(line, exponent);
    if (end == exponent) return false;
    at = end;
  }
  return at == line.size();
}

std::vector<std::string_view> splitLines(std::string_view content, std::size_t most) {
  std::vector<std::string_view> fileLines;
  std::string_view rest = content;
  while (!rest.empty() && fileLines.size() < most) {
    const std::size_t end = rest.find('\n');
    fileLines.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return fileLines;
}

std::optional<std::string_view> lineHolding(std::span<const SaveLine> lines,
                                            const std::vector<std::string_view>& fileLines,
                                            const void* global) {
  for (const SaveLine& row : lines) {
    const void* held = row.kind == SaveLine::Kind::Number    ? static_cast<const void*>(row.number)
                       : row.kind == SaveLine::Kind::Integer ? static_cast<const void*>(row.integer)
                                                             : static_cast<const void*>(row.text);
    const std::size_t index = static_cast<std::size_t>(row.line) - 1;
    if (held != global || index >= fileLines.size()) continue;
    std::string_view line = fileLines[index];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
  return std::nullopt;
}

bool fitsSaveLines(const std::string& content, std::span<const SaveLine> lines,
                   std::size_t fewestLines) {
  const std::vector<std::string_view> fileLines = splitLines(content, lines.size() + 1);
  if (fileLines.size() < fewestLines || fileLines.size() > lines.size()) return false;
  for (const SaveLine& row : lines) {
    const std::size_t index = static_cast<std::size_t>(row.line) - 1;
    if (index >= fileLines.size() || row.kind == SaveLine::Kind::Text) continue;
    if (!isNumberLine(fileLines[index])) return false;
  }
  return true;
}
