/*
 * Checks that the tutorial's six lessons begin on every fourth turn, from 4 through 24. The test
 * builds a Barbarian by hand with tutorialOn set and the Blue Slime standing. It runs the hub
 * under a TutorialPilot with seed 11 and copies the pilot's noted turns in the callback. The pilot
 * enters the fight with key 1, alternates two move keys so the slime keeps acting, and stops once
 * the last lesson's closing line shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "support/headless.h"
#include "support/screen_pilot.h"
#include "town/hub_loop.h"

namespace {

// Plays the tutorial fight from the hub's key 1, noting the turn of each lesson's first card,
// and stops after the last lesson.
class TutorialPilot : public ScreenPilot {
 public:
  TutorialPilot() : ScreenPilot(4000) {}
  std::map<std::string, int> lessonTurns;

 private:
  std::string answer(const std::string& screen) override {
    static const char* const kFirstCards[] = {
        "> The slime is GUARDING!",
        "> It managed to WOUND you!",
        "> The slime is getting visibly ENRAGED!",
        "> The slime has CURSED you!",
        "> The slime has now ENSNARED you!",
        "> Uh oh! Looks like the naughty slime has managed to EXPOSE your goods!",
    };
    // A lesson's first card counts only on a screen that also carries this mark. emplace keeps the
    // earliest turn, so a card seen again later leaves its entry unchanged.
    if (has(screen, "??????????")) {
      for (const char* card : kFirstCards) {
        if (has(screen, card)) lessonTurns.emplace(card, turnNumber);
      }
    }
    // This is checked before the continue prompt, so the run ends on this screen even if that
    // screen also waits for a key.
    if (has(screen, "> You are prepared to REPOSITION a few times.")) {
      return "";  // the last lesson is over
    }
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "[C] Character")) return "1\n";
    if (has(screen, "[E] Equip")) return "e\n";
    // Reposition on and off, so the slime keeps hitting and the fight runs on.
    return (chain_++ % 2) ? "1\n" : "2\n";
  }

  // chain_ starts at 0, so the first move key is 2, and after that the keys alternate 1, 2, 1 and
  // so on.
  int chain_ = 0;
};

TEST(TutorialFightRoad, LessonsComeOnTurnsFourToTwentyFour) {
  TempDir dir;
  std::filesystem::create_directory("Data");
  setAudioMode(AudioMode::Silent);
  resetNewCharacter();
  characterInPlay = 1;
  currentSlot = 1;
  characterName = "Pupil";
  className = disciplineName = "Barbarian";
  raceName = "Human";
  gameModeCode = "1";
  strength = 10;
  vitality = 30;
  attackPerStrength = 1.5;
  healthPerVitality = 22;
  recomputeMaxHp();
  playerHp = playerMaxHp;
  playerMaxMp = playerMp = 60;
  tutorialOn = 1;
  // With the slime not yet beaten, the hub's key 1 leads into the tutorial fight.
  blueSlimeDefeated = 0;

  auto owned = std::make_unique<TutorialPilot>();
  const TutorialPilot* pilot = owned.get();
  std::map<std::string, int> turns;
  std::string last;
  playHubWith(std::move(owned), 11, [&] {
    turns = pilot->lessonTurns;
    last = pilot->lastScreen;
  });

  const std::map<std::string, int> want = {
      {"> The slime is GUARDING!", 4},
      {"> It managed to WOUND you!", 8},
      {"> The slime is getting visibly ENRAGED!", 12},
      {"> The slime has CURSED you!", 16},
      {"> The slime has now ENSNARED you!", 20},
      {"> Uh oh! Looks like the naughty slime has managed to EXPOSE your goods!", 24},
  };
  EXPECT_EQ(turns, want) << last << turnNumber;
}

}  // namespace
