/*
 * Checks backstory creation. The tests cover the sizes, openings, endings and widths of the
 * sentence tables, and how composeBackstory maps 1-based draws onto entries. They also check the
 * ranges drawBackstory produces, the final page and its timed animation, the article before the
 * class, the offer conditions, and the "test" name shortcut. Draws come from the dice engine, and
 * late arrivals come from the random text list. The tests compare each engine's state to tell
 * which one was used.
 */
#include "creation/backstory.h"

#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "creation/backstory_sentences.h"
#include "creation_test_support.h"
#include "runtime/delays.h"
#include "state/character.h"
#include "state/settings.h"
#include "text_lists/random_text.h"

namespace {

using namespace creation;

// Null entries are reported, then stored as empty strings so the remaining checks still run.
std::vector<std::string> table(const char* const* entries, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    EXPECT_NE(entries[i], nullptr) << i;
    lines.emplace_back(entries[i] != nullptr ? entries[i] : "");
  }
  return lines;
}

int countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0;
  return n;
}

int countEnding(const std::vector<std::string>& lines, const std::string& suffix) {
  int n = 0;
  for (const std::string& line : lines) {
    // The size test runs first so the subtraction below cannot wrap for short lines.
    n += line.size() >= suffix.size() &&
         line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
  }
  return n;
}

TEST(BackstorySentences, TablesKeepTheirSizesFormsAndWidths) {
  const auto birth = table(kBirthSentences, 50);
  // Entries 40 and 44 are the same sentence, which leaves 49 distinct out of 50.
  EXPECT_EQ(birth[40], birth[44]);
  EXPECT_EQ(std::set<std::string>(birth.begin(), birth.end()).size(), 49u);
  EXPECT_EQ(countStarting(birth, "You were born "), 39);
  EXPECT_EQ(countStarting(birth, "You "), 50);
  // Entries 27 and 29 keep a trailing blank.
  EXPECT_EQ(birth[27].back(), ' ');
  EXPECT_EQ(birth[29].back(), ' ');

  const auto upbringing = table(kUpbringingSentences, 50);
  EXPECT_EQ(countStarting(upbringing, "Raised by "), 49);
  EXPECT_EQ(upbringing[23].rfind("Raised in a circus, ", 0), 0u);

  const auto regret = table(kRegretSentences, 50);
  EXPECT_EQ(countEnding(regret, "biggest regret."), 42);
  EXPECT_EQ(countEnding(regret, "has been your biggest regret."), 26);
  EXPECT_EQ(countEnding(regret, "has always been your biggest regret."), 13);

  const auto hobby = table(kHobbySentences, 50);
  EXPECT_EQ(countStarting(hobby, "One to enjoy "), 35);
  int otherOpenings = 0;
  for (const char* opening :
       {"One who ", "One with ", "One to never ", "One to have ", "One to always ", "One to be "}) {
    otherOpenings += countStarting(hobby, opening);
  }
  EXPECT_EQ(otherOpenings, 15);

  const auto deeds = table(kRecentDeedSentences, 50);
  EXPECT_EQ(countEnding(deeds, "..."), 50);
  EXPECT_EQ(countStarting(deeds, "Today, "), 16);
  EXPECT_EQ(countStarting(deeds, "An hour ago, "), 8);
  EXPECT_EQ(countStarting(deeds, "A few minutes ago, "), 6);
  EXPECT_EQ(countStarting(deeds, "Half an hour ago, "), 6);
  EXPECT_EQ(countStarting(deeds, "This morning, "), 4);
  EXPECT_EQ(countStarting(deeds, "A couple hours ago, "), 3);

  const auto fainting = table(kFaintingSentences, 50);
  for (const std::string& line : fainting) {
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(line[0]))) << line;
    EXPECT_LE(line.size(), 75u) << line;  // follows "  ..."
  }

  const auto arrival = table(kArrivalSentences, 50);
  EXPECT_EQ(countStarting(arrival, "Suddenly"), 30);
  EXPECT_EQ(countStarting(arrival, "Out of nowhere, "), 20);
  // Entry 18 is exactly 78 long, which is the width limit.
  EXPECT_EQ(arrival[18].size(), 78u);

  const auto reaction = table(kReactionSentences, 100);
  EXPECT_EQ(countStarting(reaction, "Unsure "), 44);
  // The first 43 entries plus entry 47 make the 44 "Unsure " openings.
  for (int i = 0; i < 43; ++i) EXPECT_EQ(reaction[i].rfind("Unsure ", 0), 0u) << i;
  EXPECT_EQ(reaction[47].rfind("Unsure ", 0), 0u);
  EXPECT_EQ(countStarting(reaction, "You "), 48);
  EXPECT_EQ(reaction[99], "You start to wonder if you're hallucinating.");

  // Each sentence fits its row behind the two-blank indent.
  for (const auto* lines : {&birth, &upbringing, &regret, &hobby, &deeds, &arrival, &reaction}) {
    for (const std::string& line : *lines) EXPECT_LE(line.size(), 78u) << line;
  }
}

class BackstoryTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    characterName = "Brunhild";
    className = "Barbarian";
    raceName = "Krogg";
    musicOff = 0;
  }
};

// Draws are 1-based, so reaction 100 selects the table's last entry, index 99.
TEST_F(BackstoryTest, ComposeTakesTheDrawnEntriesAndTheListForLateArrivals) {
  BackstoryDraws draws;
  draws.birth = 3;
  draws.upbringing = 24;
  draws.regret = 17;
  draws.hobby = 41;
  draws.recentDeed = 16;
  draws.fainting = 19;
  draws.arrival = 34;
  draws.reaction = 100;
  const std::uint32_t textState = randomTextEngine.state;
  BackstoryLines lines = composeBackstory(draws);
  EXPECT_EQ(lines.birth, "You were born in a field. You are allergic to pollen and peanuts.");
  EXPECT_EQ(lines.upbringing,
            "Raised in a circus, you can fit many people into very small spaces.");
  EXPECT_EQ(lines.regret, "Drinking a potion that read DRINK ME has been your tiniest regret.");
  EXPECT_EQ(lines.hobby, "One who laughs in the face of danger, you have never stopped laughing.");
  EXPECT_EQ(lines.recentDeed, "This morning, you spilled some salt...");
  EXPECT_EQ(lines.fainting, "a brilliant light momentarily blinds you.");
  EXPECT_EQ(lines.arrival, "Out of nowhere, a woman in a robe greets you with a raspy voice.");
  EXPECT_EQ(lines.reaction, "You start to wonder if you're hallucinating.");
  EXPECT_EQ(randomTextEngine.state, textState);  // the list is asked only above 50

  // An arrival above 50 takes a line from the random text list, which advances that engine. The
  // line is capped at 75 characters.
  draws.arrival = 51;
  lines = composeBackstory(draws);
  EXPECT_NE(randomTextEngine.state, textState);
  EXPECT_FALSE(lines.arrival.empty());
  EXPECT_LE(lines.arrival.size(), 75u);
}

// Over 300 draws, six fields stay within 1 to 50 and arrival and reaction stay within 1 to 100.
// lastRoll is left as it was.
TEST_F(BackstoryTest, DrawsStayInRangeAndLeaveLastRoll) {
  lastRoll = 42;
  for (int i = 0; i < 300; ++i) {
    const BackstoryDraws d = drawBackstory();
    for (int v : {d.birth, d.upbringing, d.regret, d.hobby, d.recentDeed, d.fainting}) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 50);
    }
    EXPECT_GE(d.arrival, 1);
    EXPECT_LE(d.arrival, 100);
    EXPECT_GE(d.reaction, 1);
    EXPECT_LE(d.reaction, 100);
  }
  EXPECT_EQ(lastRoll, 42);
}

TEST_F(BackstoryTest, FinalPageLayout) {
  runUntilWaiting(showBackstory);
  EXPECT_EQ(row(0), std::string(55, ' ') + "[VeduvaroZIV: KE 2.3.1]");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), "  Your name is Brunhild. You are a Barbarian, of Krogg descent.");
  // Each story paragraph starts after a two-blank indent and is followed by one empty row.
  for (int y : {4, 6, 8, 10, 12, 16, 18}) {
    EXPECT_EQ(row(y).substr(0, 2), "  ") << y;
    EXPECT_NE(row(y)[2], ' ') << y;
    EXPECT_EQ(row(y + 1), "") << y;
  }
  // The deed on row 12 ends in "..." and the fainting line on row 14 continues it in lower case.
  EXPECT_EQ(row(12).substr(row(12).size() - 3), "...");
  EXPECT_EQ(row(14).substr(0, 5), "  ...");
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(row(14)[5])));
  EXPECT_EQ(row(20), "  This is your story.");
  EXPECT_NE(row(23).find("Press any key to continue..."), std::string::npos);
  EXPECT_EQ(textColor, 15);
  bool speech = false;
  // With music on, the page plays an audio entry containing "Speech".
  for (const std::string& line : audioLog()) speech |= line.find("Speech") != std::string::npos;
  EXPECT_TRUE(speech);
}

TEST_F(BackstoryTest, AnimatedPassTakesEighteenSecondsAndIgnoresKeys) {
  // The two keys polled during the animation are ignored. The pass takes between 18000 and 18100
  // ms.
  device->addScript("<POLL>z<POLL>z");
  const long long start = monotonicMs();
  runUntilWaiting(showBackstory);
  EXPECT_GE(monotonicMs() - start, 18000);
  EXPECT_LT(monotonicMs() - start, 18100);
  EXPECT_EQ(row(2).substr(0, 24), "  Your name is Brunhild.");
}

TEST_F(BackstoryTest, AssassinTakesAn) {
  // Only Assassin takes "an"; Battlemage and Wizard, the other names tried, take "a".
  for (const char* cls : {"Assassin", "Battlemage", "Wizard"}) {
    className = cls;
    keys("k");
    showBackstory();
    const std::string article = std::string(cls) == "Assassin" ? "an " : "a ";
    EXPECT_NE(row(2).find(" You are " + article + cls + ", of Krogg descent."), std::string::npos)
        << cls;
  }
}

// The backstory is offered only with dialogue on and survival off, and never for the names "123"
// or "1". The names "test" and "12" are still offered.
TEST_F(BackstoryTest, OfferedOnlyWithDialogueOutsideSurvivalAndForRealNames) {
  const struct {
    double dialogueOff;
    double survival;
    const char* name;
    bool offered;
  } cases[] = {
      {0, 0, "Brunhild", true}, {1, 0, "Brunhild", false}, {0, 1, "Brunhild", false},
      {0, 0, "123", false},     {0, 0, "1", false},        {0, 0, "test", true},
      {0, 0, "12", true},
  };
  for (const auto& c : cases) {
    dialogueDisabled = c.dialogueOff;
    survivalModeActive = c.survival;
    characterName = c.name;
    EXPECT_EQ(backstoryIsOffered(), c.offered) << c.dialogueOff << c.survival << c.name;
  }
}

// A character named "test" still advances the dice engine but prints nothing and waits for no key.
TEST_F(BackstoryTest, NamedTestReturnsAtOnceAfterItsDraws) {
  characterName = "test";
  const std::uint32_t before = diceEngine.state;
  showBackstory();  // no key is waited for
  EXPECT_NE(diceEngine.state, before);
  for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
}

// The longest name, class and race tried here still fit the intro row within 79 characters.
TEST_F(BackstoryTest, LongestNamesStayOnTheirRows) {
  characterName = "Abcdefghij";
  className = "Battlemage";
  raceName = "Flammkin";
  runUntilWaiting(showBackstory);
  EXPECT_LE(row(2).size(), 79u);
  EXPECT_EQ(row(2).substr(0, 25), "  Your name is Abcdefghij");
}

}  // namespace
