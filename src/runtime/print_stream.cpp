#include "runtime/print_stream.h"

#include <vector>

#include "runtime/terminal.h"

namespace {
// Streams no print holds at the moment. A print is built while another is still open (a value
// inserted into one stream may print on its own), so each open print takes a stream of its
// own; building a new string stream for every print was a large part of the cost of a screen.
std::vector<std::shared_ptr<std::ostringstream>>& idleStreams() {
  static std::vector<std::shared_ptr<std::ostringstream>> streams;
  return streams;
}

std::shared_ptr<std::ostringstream> takeStream() {
  auto& idle = idleStreams();
  if (idle.empty()) return std::make_shared<std::ostringstream>();
  std::shared_ptr<std::ostringstream> stream = std::move(idle.back());
  idle.pop_back();
  return stream;
}

// Empties a stream and sets its format back to a new stream's before it is used again.
void giveBack(std::shared_ptr<std::ostringstream> stream) {
  static const std::ios_base::fmtflags kNewFlags = std::ostringstream().flags();
  stream->str(std::string());
  stream->clear();
  stream->flags(kNewFlags);
  stream->width(0);
  stream->precision(6);
  stream->fill(' ');
  idleStreams().push_back(std::move(stream));
}
}  // namespace

PrintStream::PrintStream(Terminal* terminal, int x, int y)
    : stream(takeStream()),
      terminal_(terminal),
      x_(x),
      y_(y),
      exceptionsAtStart_(std::uncaught_exceptions()) {}

PrintStream::~PrintStream() {
  if (std::uncaught_exceptions() <= exceptionsAtStart_)
    terminal_->printText(x_, y_, stream->view());
  // A stream still shared with someone else is left to them.
  if (stream.use_count() == 1) giveBack(std::move(stream));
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
