/*
 * Tests how the first word of a typed line is taken. Leading blanks are skipped, and any blank
 * (space, tab, carriage return or vertical tab) ends the word. A line of blanks yields an empty
 * word, or the given fallback in `firstWordOr`.
 */
#include "runtime/typed_words.h"

#include <gtest/gtest.h>

#include "support/headless.h"

namespace {

TEST(TypedWords, AnyBlankEndsTheFirstWord) {
  const struct {
    const char* line;
    const char* word;
  } cases[] = {
      {"1", "1"}, {"  buy 3", "buy"}, {"1\t2", "1"}, {"\tz", "z"},           {"\t \t", ""},
      {"", ""},   {"a\rb", "a"},      {"x\vy", "x"}, {"del1\tdel2", "del1"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstWord(c.line), c.word) << "line: " << c.line;
}

TEST(TypedWords, ABlankLineKeepsThePreviousWord) {
  EXPECT_EQ(firstWordOr("\t\t", "q"), "q");
  EXPECT_EQ(firstWordOr("\tw\tx", "q"), "w");
}

using TypedWordsPlay = HeadlessTest;

// A tab typed after a command leaves the command as typed.
TEST_F(TypedWordsPlay, ATabTypedAfterTheCommandIsNotPartOfIt) {
  // Played through scripted keys, the tab and what follows it are left out of the word.
  keys("1\tand more\n");
  EXPECT_EQ(readFirstWord(), "1");
}

}  // namespace
