#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>

class Terminal;

// Text composed for the terminal; printed at the cursor, in the colour current
// at that moment, when the stream ends. A stream abandoned by a jump prints nothing.
class PrintStream {
 public:
  PrintStream(Terminal* terminal, int x, int y);
  PrintStream(const PrintStream&) = delete;
  PrintStream& operator=(const PrintStream&) = delete;
  ~PrintStream();

  template <class T>
  PrintStream& operator<<(const T& value) {
    *stream << value;
    return *this;
  }

  std::shared_ptr<std::ostringstream> stream;

 private:
  Terminal* terminal_;
  int x_;
  int y_;
  int exceptionsAtStart_;
};

// A print stream at the cursor of the one terminal.
PrintStream out();

// "CLS", "pause" and "spause"; any other word does nothing.
void runConsoleCommand(const std::string& command);
