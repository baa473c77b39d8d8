/*
 * Checks the story text assets against the game's list: 88 unique shipped files, a 40-entry test
 * order drawn from them, every Terminal/Text literal in the sources listed, and no unlisted file
 * on disk. Paths under Terminal/Text/Other/ are exempt from both list checks. Each file must also
 * be printable ASCII lines ending in a newline, and every group of three paragraphs must wrap into
 * at most 10 rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cinematics/story_files.h"
#include "cinematics/story_player.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(KORVANE_SOURCE_DIR) / "assets";
const fs::path kTextRoot = kAssets / "Terminal" / "Text";

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Story text paths written out in the game's sources: every caller's literal, whoever wrote it.
std::set<std::string> pathsInSources() {
  // Group 1 captures the path without its quotes.
  const std::regex literal("\"(Terminal/Text/[^\"]+\\.dat)\"");
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = readBytes(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      found.insert((*it)[1]);
    }
  }
  return found;
}

bool isCreditsName(const std::string& relative) {
  return relative.rfind("Terminal/Text/Other/", 0) == 0;
}

TEST(StoryTextAssets, EveryFileTheGameOpensIsShipped) {
  const std::vector<std::string>& files = storyTextFiles();
  EXPECT_EQ(files.size(), 88u);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
  for (const std::string& path : files) EXPECT_TRUE(fs::is_regular_file(kAssets / path)) << path;

  EXPECT_EQ(storyTestOrder().size(), 40u);
  for (const StoryTestEntry& entry : storyTestOrder()) {
    EXPECT_NE(std::find(files.begin(), files.end(), entry.path), files.end()) << entry.path;
    // The entry's name must appear as its file name, as /name.dat somewhere in its path.
    EXPECT_NE(std::string(entry.path).find(std::string("/") + entry.name + ".dat"),
              std::string::npos)
        << entry.name;
  }
  for (const std::string& path : pathsInSources()) {
    if (isCreditsName(path)) continue;
    EXPECT_NE(std::find(files.begin(), files.end(), path), files.end())
        << path << " is opened by the game but missing from the story file list";
  }
}

TEST(StoryTextAssets, NoStrayFilesUnderTheTextFolder) {
  const std::vector<std::string>& files = storyTextFiles();
  for (const auto& entry : fs::recursive_directory_iterator(kTextRoot)) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives forward slashes, so the relative path compares equal to list entries on
    // any platform.
    const std::string relative = fs::relative(entry.path(), kAssets).generic_string();
    if (isCreditsName(relative)) continue;
    EXPECT_NE(std::find(files.begin(), files.end(), relative), files.end())
        << relative << " is shipped but never played";
  }
}

// Three paragraphs share a screen: 5 rows of frame and blanks each, so their text rows
// together must stay within 10 or the last rows fall off the console.
TEST(StoryTextAssets, EveryThreeParagraphsFitTheirScreen) {
  for (const std::string& path : storyTextFiles()) {
    const std::string bytes = readBytes(kAssets / path);
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_EQ(bytes.back(), '\n') << path;
    for (char ch : bytes) {
      // Only newline and bytes 32 to 126 pass, so tabs, carriage returns and any byte above 127
      // fail.
      const bool plain = ch == '\n' || (ch >= 32 && ch <= 126);
      ASSERT_TRUE(plain) << path << " holds byte " << static_cast<int>(ch);
    }
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // Each newline closes a paragraph. Text after the last newline would be dropped, which is why
    // the file must end in one.
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
      paragraphs.push_back(bytes.substr(start, end - start));
    }
    EXPECT_GE(paragraphs.size(), 3u) << path << " is a stand-in, not a story";
    for (std::size_t first = 0; first < paragraphs.size(); first += 3) {
      int rows = 0;
      for (std::size_t i = first; i < std::min(first + 3, paragraphs.size()); ++i) {
        EXPECT_FALSE(splitWords(paragraphs[i]).empty()) << path << " paragraph " << i + 1;
        const std::string built = wrapParagraph(paragraphs[i]);
        // A wrapped paragraph takes one row more than its line breaks, so two breaks count as
        // three rows.
        rows += 1 + static_cast<int>(std::count(built.begin(), built.end(), '\n'));
      }
      EXPECT_LE(rows, 10) << path << " paragraphs " << first + 1 << " to " << first + 3;
    }
  }
}

}  // namespace
