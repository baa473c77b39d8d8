#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class Terminal;

// Appends a number as a default-formatted output stream writes it: 6 significant digits,
// fixed or exponent notation as "%g" picks, "inf" and "nan" as the C library spells them.
void appendNumber(std::string& text, double value);
// Appends a whole number in decimal.
void appendWhole(std::string& text, long long value);
void appendWhole(std::string& text, unsigned long long value);

// Text composed for the terminal; printed at the cursor, in the colour current
// at that moment, when the stream ends. A stream abandoned by a jump prints nothing.
class PrintStream {
 public:
  PrintStream(Terminal* terminal, int x, int y);
  PrintStream(const PrintStream&) = delete;
  PrintStream& operator=(const PrintStream&) = delete;
  ~PrintStream();

  // Each value is written as a default-formatted output stream would write it. Text and
  // numbers, nearly all that is printed, go straight into the text without a stream; after a
  // manipulator or a value of any other kind, the rest of the print goes through a stream.
  template <class T>
  PrintStream& operator<<(const T& value) {
    if (formatted_) {
      *formatted_ << value;
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                         std::is_same_v<T, unsigned char>) {
      text_.push_back(static_cast<char>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      text_.append(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      text_.push_back(value ? '1' : '0');
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      appendWhole(text_, static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
      appendWhole(text_, static_cast<unsigned long long>(value));
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      appendNumber(text_, value);
    } else {
      formatted() << value;
    }
    return *this;
  }
  PrintStream& operator<<(std::ios_base& (*manipulator)(std::ios_base&)) {
    formatted() << manipulator;
    return *this;
  }
  PrintStream& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    formatted() << manipulator;
    return *this;
  }

 private:
  std::ostringstream& formatted();

  std::string text_;
  std::unique_ptr<std::ostringstream> formatted_;  // the rest of the print, once made
  Terminal* terminal_;
  int x_;
  int y_;
  int exceptionsAtStart_;
};

// A print stream at the cursor of the one terminal.
PrintStream out();

// "CLS", "pause" and "spause"; any other word does nothing.
void runConsoleCommand(const std::string& command);
