/*
 * Small print helpers for the progression screens: number formatting, printing in a given colour,
 * and a ratio that counts a zero denominator as 0.
 */
#include "progression/print_pieces.h"

#include <sstream>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/conversions.h"

std::string numberText(double value) {
  std::string text;
  appendNumber(text, value);
  return text;
}

std::string wholeText(double value) {
  return std::to_string(toInt32(value));
}

void printIn(int color, const std::string& text) {
  setTextColor(color);
  out() << text;
}

double safeRatio(double numerator, double denominator) {
  return denominator == 0 ? 0 : numerator / denominator;
}
