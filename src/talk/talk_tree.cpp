#include "talk/talk_tree.h"

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"

namespace {

constexpr std::size_t kBackColumn = 69;

// Rows 0 to 17: frame, name, frame, a blank row, the picture, frame and the answer row.
// The tree sets no colour: everything shows in the colour its location left.
void drawTalkHeader(const TalkTree& tree, const std::string& answerRow) {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered(tree.name);
  printFrameLine();
  out() << "\n";
  tree.drawPicture();
  printFrameLine();
  out() << answerRow << "\n";
  printFrameLine();
}

std::string rollGreeting(const TalkTree& tree) {
  const int n = static_cast<int>(tree.greetings.size());
  return tree.greetings[static_cast<std::size_t>(randomMod(n, 1) - 1)];
}

// True when the word is "1" or "2".
bool isFollowUp(const std::string& word) {
  return word == "1" || word == "2";
}

// Shows the greeting screen and returns the word typed there.
std::string showGreetingScreen(const TalkTree& tree) {
  drawTalkHeader(tree, std::string("> ") + rollGreeting(tree));
  for (int i = 0; i < 3; ++i) out() << tree.questions[static_cast<std::size_t>(i)] << "\n";
  out() << questionFourRow(tree.questions[3]) << "\n";
  printFrameLine();
  out() << ">";
  return readFirstWord();
}

// Shows one page; returns the next page's path, or "" to go back to the greeting screen.
std::string showPage(const TalkTree& tree, const TalkPage& page) {
  drawTalkHeader(tree, page.answer);
  if (page.isFinal()) {
    out() << " \n";
    out() << " \n";
    out() << "\n";
    out() << "\n";
    printFrameLine();
    runConsoleCommand("pause");
    return "";
  }
  out() << page.option1 << "\n";
  out() << page.option2 << "\n";
  out() << "\n";
  out() << "\n";
  printFrameLine();
  const std::string path = page.path;
  // Second-level pages read their line with no prompt on the last row.
  if (path.find('.') == std::string::npos) out() << ">";
  const std::string word = readFirstWord();
  return isFollowUp(word) ? path + "." + word : "";
}

}  // namespace

std::string questionFourRow(const char* question) {
  std::string row = question;
  if (row.size() < kBackColumn) row.resize(kBackColumn, ' ');
  return row + "[A] Back  ";
}

const TalkPage* findTalkPage(const TalkTree& tree, const std::string& path) {
  for (const TalkPage& page : tree.pages) {
    if (path == page.path) return &page;
  }
  return nullptr;
}

void runTalkTree(const TalkTree& tree) {
  for (;;) {
    const std::string word = showGreetingScreen(tree);
    if (word == "a" || word == "A") return;
    if (word != "1" && word != "2" && word != "3" && word != "4") continue;
    std::string path = word;
    while (const TalkPage* page = findTalkPage(tree, path)) {
      path = showPage(tree, *page);
    }
  }
}
