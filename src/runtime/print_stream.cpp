#include "runtime/print_stream.h"

#include <charconv>
#include <vector>

#include "runtime/terminal.h"

void appendNumber(std::string& text, double value) {
  // Formatted without a stream: building and resetting one for each number was a large part
  // of the cost of a screen full of figures.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  text.append(buffer, result.ptr);
}

void appendWhole(std::string& text, long long value) {
  char buffer[24];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void appendWhole(std::string& text, unsigned long long value) {
  char buffer[24];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

namespace {
// Texts no print holds at the moment, kept with their room. A print is built while another is
// still open (a value inserted into one may print on its own), so each open print takes one
// of its own.
std::vector<std::string>& idleTexts() {
  static std::vector<std::string> texts;
  return texts;
}

std::string takeText() {
  auto& idle = idleTexts();
  if (idle.empty()) return std::string();
  std::string text = std::move(idle.back());
  idle.pop_back();
  return text;
}
}  // namespace

PrintStream::PrintStream(Terminal* terminal, int x, int y)
    : text_(takeText()),
      terminal_(terminal),
      x_(x),
      y_(y),
      exceptionsAtStart_(std::uncaught_exceptions()) {}

std::ostringstream& PrintStream::formatted() {
  if (!formatted_) formatted_ = std::make_unique<std::ostringstream>();
  return *formatted_;
}

PrintStream::~PrintStream() {
  if (formatted_) text_ += formatted_->view();
  if (std::uncaught_exceptions() <= exceptionsAtStart_) terminal_->printText(x_, y_, text_);
  text_.clear();
  idleTexts().push_back(std::move(text_));
}

PrintStream out() {
  return PrintStream(&terminal, -1, -1);
}

void runConsoleCommand(const std::string& command) {
  if (command == "CLS") {
    terminal.clear();
  } else if (command == "pause") {
    terminal.pause();
  } else if (command == "spause") {
    terminal.pauseSilently();
  }
}
