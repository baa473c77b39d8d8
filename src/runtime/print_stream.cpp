#include "runtime/print_stream.h"

#include "runtime/terminal.h"

PrintStream::PrintStream(Terminal* terminal, int x, int y)
    : stream(std::make_shared<std::ostringstream>()),
      terminal_(terminal),
      x_(x),
      y_(y),
      exceptionsAtStart_(std::uncaught_exceptions()) {}

PrintStream::~PrintStream() {
  if (std::uncaught_exceptions() > exceptionsAtStart_) return;
  terminal_->printText(x_, y_, stream->str());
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
