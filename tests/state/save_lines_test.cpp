/*
 * Checks the save-line format. formatSaveNumber writes a number, and convertSaveLine reads back
 * the leading number of a line. renderSaveLines and readSaveLines map a table of SaveLine entries,
 * each pairing a line number with a double, int32 or string field, to one text line per entry. The
 * Rows table mixes every kind of entry so the reading rules for numbers, texts, blanks and short
 * files can be seen side by side. replaceFileContent's whole-file replacement is checked at the
 * end.
 */
#include "state/save_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "state_test_support.h"

namespace {
// Whole numbers up to at least 1234567 print in full, and -0 prints as 0. Other values get six
// significant digits, so 12.3456789 gives 12.3457, while 0.00001 and 1e20 switch to exponent form.
TEST(SaveNumberFormat, WholeNumbersExactOthersSixDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {70, "70"},
      {2.5, "2.5"},
      {12.3456789, "12.3457"},
      {999999, "999999"},
      {1000000, "1000000"},
      {1234567, "1234567"},
      {-42, "-42"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {12.583333333, "12.5833"},
      {1e20, "1e+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatSaveNumber(c.value), c.text) << c.value;
}

// A read back must equal the value written, so large whole numbers cannot be cut to six
// significant digits on write.
TEST(SaveNumberFormat, LargeWholeNumbersSurviveAReadBack) {
  for (double value : {1234567.0, 4294967296.0, 9007199254740993.0, -1e18, 123456789012345.0}) {
    EXPECT_EQ(convertSaveLine(formatSaveNumber(value)), value);
  }
}

// Leading blanks and a sign are accepted, as much number as parses is kept, and the rest is
// ignored: "1e" gives 1, "2e+" gives 2 and "12 34" gives 12. A line without a leading decimal
// number, a hex form, nan, inf or an overflow such as 1e999 gives 0 rather than no value.
TEST(SaveLineConversion, TakesTheLeadingNumberOfALine) {
  const struct {
    const char* line;
    double value;
  } cases[] = {
      {"12abc", 12},   {"abc", 0},    {" 7", 7},         {"\t-3.5", -3.5},
      {"+5", 5},       {"-", 0},      {".", 0},          {"-.", 0},
      {".5", 0.5},     {"5.", 5},     {"1e+006", 1e6},   {"1.23457e+06", 1234570},
      {"1e", 1},       {"2e+", 2},    {"-1.5E2x", -150}, {"0x10", 0},
      {"nan", 0},      {"inf", 0},    {"-inf", 0},       {"1e999", 0},
      {"Softcore", 0}, {"12 34", 12},
  };
  for (const auto& c : cases) {
    const std::optional<double> value = convertSaveLine(c.line);
    ASSERT_TRUE(value.has_value()) << c.line;
    EXPECT_EQ(*value, c.value) << c.line;
  }
}

// Only an empty or all-whitespace line gives no value at all.
TEST(SaveLineConversion, BlankLinesGiveNothing) {
  for (const char* line : {"", " ", "   \t"}) EXPECT_FALSE(convertSaveLine(line)) << line;
}

// A small table of its own, so the tests can look at every kind of line.
struct Rows {
  // Fields start at zero or empty, so a test can see which ones a read has changed.
  double a = 0, b = 0, c = 0;
  std::int32_t i = 0, j = 0;
  std::string s, t;
  // Line numbers 1 to 7 alternate doubles, texts and int32s, so each kind of line follows another
  // kind.
  std::vector<SaveLine> lines{{1, &a}, {2, &s}, {3, &b}, {4, &i}, {5, &t}, {6, &c}, {7, &j}};
};

void readText(Rows& rows, const std::string& text) {
  std::istringstream in(text);
  readSaveLines(in, rows.lines);
}

// Texts are written as they are, blanks included, and an empty text becomes an empty line.
// 3.14159265 is cut to six digits on write, so it reads back as 3.14159.
TEST(SaveLineReading, RoundTripsEveryKind) {
  Rows written;
  written.a = 1234567;
  written.b = -0.125;
  written.c = 3.14159265;
  written.i = -7;
  written.j = 2147483647;
  written.s = "  Name with blanks ";
  written.t = "";
  const std::string text = renderSaveLines(written.lines);
  EXPECT_EQ(text, "1234567\n  Name with blanks \n-0.125\n-7\n\n3.14159\n2147483647\n");

  Rows read;
  readText(read, text);
  EXPECT_EQ(read.a, 1234567);
  EXPECT_EQ(read.s, "  Name with blanks ");
  EXPECT_EQ(read.b, -0.125);
  EXPECT_EQ(read.i, -7);
  EXPECT_EQ(read.t, "");
  EXPECT_EQ(read.c, 3.14159);
  EXPECT_EQ(read.j, 2147483647);
}

TEST(SaveLineReading, BlankNumberLinesTakeTheLastNumberRead) {
  Rows rows;
  // The text "Softcore" converts to 0 and the blank after "4x" keeps 4.
  readText(rows, "9\nSoftcore\n\n4x\n \n\n");
  EXPECT_EQ(rows.a, 9);
  EXPECT_EQ(rows.s, "Softcore");
  EXPECT_EQ(rows.b, 0);
  EXPECT_EQ(rows.i, 4);
  EXPECT_EQ(rows.t, " ");
  EXPECT_EQ(rows.c, 4);
  EXPECT_EQ(rows.j, 4);
}

// Lines missing after the end of the file read as empty lines. The text t is cleared rather than
// kept, and j's 99 is replaced by 2, the last number read (2.5) truncated.
TEST(SaveLineReading, ShortFilesEndInEmptyLines) {
  Rows rows;
  rows.t = "old";
  rows.j = 99;
  readText(rows, "5\nname\n2.5");  // no line feed after the last line
  EXPECT_EQ(rows.b, 2.5);
  EXPECT_EQ(rows.i, 2);
  EXPECT_EQ(rows.t, "");
  EXPECT_EQ(rows.c, 2.5);
  EXPECT_EQ(rows.j, 2);
}

// int32 lines truncate toward zero and pin to the int32 limits, and text with no number gives 0.
TEST(SaveLineReading, IntegerLinesTruncateAndSaturate) {
  const struct {
    const char* line;
    std::int32_t value;
  } cases[] = {
      {"2.9", 2}, {"-1.5", -1}, {"abc", 0}, {"1e12", 2147483647}, {"-1e12", -2147483647 - 1}};
  for (const auto& c : cases) {
    Rows rows;
    readText(rows, std::string("0\n\n0\n") + c.line + "\n");
    EXPECT_EQ(rows.i, c.value) << c.line;
  }
}

// The carriage return of each CRLF line is dropped, so "Hero" has no trailing "\r" and a bare
// "\r\n" reads as an empty text.
TEST(SaveLineReading, CarriageReturnsAreNotPartOfAValue) {
  Rows rows;
  readText(rows, "1\r\nHero\r\n2\r\n3\r\n\r\n");
  EXPECT_EQ(rows.s, "Hero");
  EXPECT_EQ(rows.t, "");
  EXPECT_EQ(rows.i, 3);
}

// A line feed inside a text is written as a blank. The text stays on one line, so b on the next
// line still reads 8.
TEST(SaveLineWriting, LineBreaksInATextCannotShiftLaterLines) {
  Rows rows;
  rows.s = "two\nlines";
  rows.b = 8;
  Rows read;
  readText(read, renderSaveLines(rows.lines));
  EXPECT_EQ(read.s, "two lines");
  EXPECT_EQ(read.b, 8);
}

// After a replacement, no temporary file is left behind. Writing into a folder that does not exist
// fails, and the folder is not created.
TEST(SaveFileReplacement, WritesWholeFilesAndFailsCleanly) {
  TempWorkDir dir;
  EXPECT_TRUE(replaceFileContent("Data/f.dat", "old\ncontent\n"));
  EXPECT_TRUE(replaceFileContent("Data/f.dat", "new\n"));
  EXPECT_EQ(fileText("Data/f.dat"), "new\n");
  EXPECT_FALSE(std::filesystem::exists("Data/f.dat.tmp"));

  EXPECT_FALSE(replaceFileContent("Missing/f.dat", "x\n"));
  EXPECT_FALSE(std::filesystem::exists("Missing"));
}
}  // namespace
