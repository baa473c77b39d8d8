#pragma once

#include <string>

// A number as the print stream shows a double: at most six significant digits.
std::string numberText(double value);
// A number truncated toward zero and shown as an integer.
std::string wholeText(double value);
// Sets the colour (and textColor), then prints the text at the cursor without a line end.
void printIn(int color, const std::string& text);
// A ratio whose denominator is 0 counts as 0, so damaged saves draw empty bars.
double safeRatio(double numerator, double denominator);
