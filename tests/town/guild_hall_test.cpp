/*
 * Runs the guild hall screen through LocationTest's playLocation and checks its drawn rows, key
 * colors, music and the quest state it changes. play() records how many screens were kept before
 * each run, so keptScreensShowing() counts only screens from the latest run. musicRequests()
 * counts log lines that start a given track, and characterFileWritten() tells whether the current
 * character file exists on disk.
 */
#include "town/guild_hall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/player_battle_state.h"
#include "runtime/audio.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/story.h"
#include "support/location_test.h"

namespace {

// A full-width rule of 79 columns: a plus at each end of 77 dashes.
const std::string kFrame = "+" + std::string(77, '-') + "+";
const std::string kLocationLine =
    "| GUILD HALL:                                                    [T] to Talk  |";

class GuildHallTest : public LocationTest {
 protected:
  // Returns what playLocation returns; the Back test expects false when Back leads to the library
  // instead of the hub.
  bool play(const std::string& script) {
    firstKept = device->keptScreens().size();
    return playLocation(showGuildHall, script);
  }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    const auto& kept = device->keptScreens();
    for (std::size_t i = firstKept; i < kept.size(); ++i) {
      count += kept[i].find(text) != std::string::npos;
    }
    return count;
  }
  int musicRequests(const std::string& track) const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("music " + track, 0) == 0;
    return count;
  }
  bool characterFileWritten() const {
    const auto path = currentCharacterFilePath();
    return path.has_value() && std::filesystem::exists(*path);
  }
  std::size_t firstKept = 0;
};

// For each quest state, the layout around the location line must stay fixed: frames above and
// below it, Back seven rows down, then a frame and the prompt. The row two below it shows that
// state's quest line, with its key in the listed color. States 4 and 9 leave that row empty and
// are not color-checked.
TEST_F(GuildHallTest, TheQuestLineFollowsTheQuestState) {
  const struct {
    int state;
    const char* line;
    int keyColor;
  } cases[] = {
      {0, " [1] Activate Quest", 11},
      {1, " [1] Quest Active: Eliminate the turncoats, and retrieve THREE essences.", 7},
      {2, " [1] Quest Active: Eliminate the turncoats, and retrieve THREE essences.", 7},
      {3, " [1] Quest Complete: Approach Lycan.", 10},
      {4, "", -1},
      {9, "", -1},
  };
  for (const auto& c : cases) {
    lycanQuestState = c.state;
    play("");
    const int location = rowStarting("| GUILD HALL:");
    ASSERT_GT(location, 0);
    EXPECT_EQ(row(location), kLocationLine);
    EXPECT_EQ(row(location - 1), kFrame);
    EXPECT_EQ(row(location + 1), kFrame);
    EXPECT_EQ(terminal.cell(66, location).fg, colorOf(11)) << "the T of Talk";
    EXPECT_EQ(row(location + 2), c.line) << "state " << c.state;
    if (c.keyColor >= 0) {
      EXPECT_EQ(terminal.cell(2, location + 2).fg, colorOf(c.keyColor));
    }
    for (int y = location + 3; y < location + 7; ++y) EXPECT_EQ(row(y), "");
    EXPECT_EQ(row(location + 7), " [A] Back");
    EXPECT_EQ(row(location + 8), kFrame);
    EXPECT_EQ(row(location + 9), ">");
  }
  EXPECT_EQ(musicChannel.currentTrack, "Audio/108_Guild.ogg");
}

TEST_F(GuildHallTest, TakingTheQuestShowsTheParchmentAndSavesNothing) {
  // "1" takes the quest, and the k keys page through its three screens of text; the state moves
  // from 0 to 1.
  play("1\nkkk");
  EXPECT_EQ(lycanQuestState, 1);
  EXPECT_EQ(
      keptScreensShowing("Lycan hands you a small piece of parchment. It contains scribbled ink."),
      1);
  EXPECT_EQ(
      keptScreensShowing("\"Eliminate the Turncoat Trio. Filthy traitors must be destroyed.\""), 1);
  EXPECT_EQ(keptScreensShowing("You nod solemnly, debating whether to heed the call."), 1);
  EXPECT_FALSE(characterFileWritten()) << "the quest reaches the file with the next save";
  // Taken, "1" does nothing more.
  play("1\n");
  EXPECT_EQ(lycanQuestState, 1);
  EXPECT_EQ(keptScreensShowing("parchment"), 0);
}

TEST_F(GuildHallTest, TheRitualUnlocksRavageOnceAndSaves) {
  // At state 3 with three essences, the ritual spends all of them, moves the state to 4 and writes
  // the character file. The unlock notice appears on two kept screens.
  lycanQuestState = 3;
  wulfEssences = 3;
  ravageUnlocked = 0;
  play("1\nkkkkkkkk");
  EXPECT_EQ(lycanQuestState, 4);
  EXPECT_EQ(ravageUnlocked, 1);
  EXPECT_EQ(wulfRewardGranted, 1) << "Ravage is kept as the guild hall's reward";
  EXPECT_EQ(wulfEssences, 0);
  EXPECT_TRUE(characterFileWritten());
  EXPECT_EQ(keptScreensShowing("Lycan whispers softly, \"You've been imbued with Wulfbane.\""), 1);
  EXPECT_EQ(keptScreensShowing("You have unlocked a new ability: Ravage!"), 2);
  EXPECT_EQ(keptScreensShowing(
                "Ravage has a 33% chance to MARK. All MARKED enemies take 2x BLEED damage."),
            1);
  // The ritual stopped the music; the next pass starts the guild's track again.
  EXPECT_EQ(musicRequests("Audio/108_Guild.ogg"), 2);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/108_Guild.ogg");
  const int location = rowStarting("| GUILD HALL:");
  ASSERT_GT(location, 0);
  // After the ritual the quest line is empty, and a second "1" does not start the ritual again.
  EXPECT_EQ(row(location + 2), "");
  play("1\n");
  EXPECT_EQ(keptScreensShowing("Slowly, you approach Lycan."), 0);
}

TEST_F(GuildHallTest, LycanTalksAndBackLeadsToTheLibrary) {
  // "t" opens Lycan's talk, and "A" closes it, after which the hall is drawn again.
  play("t\nA\n");
  EXPECT_GE(keptScreensShowing("                                     Lycan"), 1);
  EXPECT_GT(rowStarting("| GUILD HALL:"), 0) << "after the talk the hall draws itself again";
  EXPECT_FALSE(play("A\n")) << "back leads to the library, not the hub";
  EXPECT_GT(rowStarting("| LIBRARY:"), 0);
  EXPECT_EQ(inLibrary, 1);
}

}  // namespace
