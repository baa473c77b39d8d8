#include "state/save_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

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

bool replaceFileContent(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::out | std::ios::trunc);
    if (!out) return false;
    out << content;
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
