/*
 * Checks that an event which cuts HP to 0 kills nobody on the spot: the death is handled on the
 * next pass of runHubLoop. SetUp makes a fresh Barbarian in slot 1 and keeps every screen, so
 * tests search all screens shown. Softcore (mode code 1) offers a respawn, and classic (code 2)
 * archives the character and returns to the title.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "explore/events/risky_encounters.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/account.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/story.h"
#include "support/headless.h"
#include "town/hub_loop.h"

namespace {

// A cut of HP has no floor: the character it leaves at 0 HP dies at the next hub pass.
class EventDeathTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    device->keepScreens();
    resetNewCharacter();
    className = "Barbarian";
    characterName = "Brak";
    currentSlot = 1;
    slotJustLoaded = 1;
    vitality = 30;
    healthPerVitality = 22;
    recomputeMaxHp();
    loadAllEffects();
  }
  // The shrine at 1 HP, its coin steered to the bad side: halving leaves 0.
  void shrineLeavesNothing() {
    playerHp = 1;
    // Seeds are tried from 1 upward until the d10 followed by the coin gives the bad face 2, so
    // the shrine halves 1 HP and the fraction is dropped to 0.
    for (std::uint32_t state = 1;; ++state) {
      MinStdEngine copy;
      copy.state = state;
      uniformInt(copy, 1, 10);
      if (uniformInt(copy, 1, 2) == 2) {
        diceEngine.state = state;
        break;
      }
    }
    keys("1\nx");
    int passes = 0;
    // The counter lets the shrine run only on the first call, and the HubJump ending it is caught
    // at the hub anchor.
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      if (++passes == 1) runMysteriousShrineEvent();
    });
    ASSERT_EQ(playerHp, 0);
  }
  bool anyScreenHas(const std::string& text) const {
    for (const std::string& screen : device->keptScreens())
      if (screen.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(EventDeathTest, SoftcoreRespawnsAtTheNextHubPass) {
  gameModeCode = "1";
  shrineLeavesNothing();
  EXPECT_FALSE(anyScreenHas("] Respawn")) << "nobody dies inside the event";
  // 1 and Enter pick the respawn offered on the first hub pass.
  keys("1\n");
  try {
    runHubLoop();
  } catch (const KeysExhausted&) {
  }
  EXPECT_TRUE(anyScreenHas("] Respawn"));
  EXPECT_GE(playerHp, 1) << "back on its feet in the hub";
}

TEST_F(EventDeathTest, ClassicEndsTheCharacterAtTheNextHubPass) {
  gameModeCode = "2";
  shrineLeavesNothing();
  keys("x");
  bool toTitle = false;
  try {
    runHubLoop();
  } catch (const ReturnToTitle&) {
    toTitle = true;
  } catch (const KeysExhausted&) {
  }
  EXPECT_TRUE(toTitle);
  EXPECT_TRUE(anyScreenHas("life has been archived") || anyScreenHas("life could not be archived"));
}

}  // namespace
