// The Matron fought from the hub of act 3 by a player who reads the screen: her three phase
// screens come in turn, each with its picture, and each leaves its mark on the fight.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/matron_pictures.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "road/boss_pilot.h"
#include "road/road_hero.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// What the player saw at one key wait, and the fight as it stood then.
struct Moment {
  std::string screen;
  std::int64_t ms = 0;
  double enemyHp = 0, enemyMaxHp = 0, poison = 0, wounded = 0, bleed = 0;
};

// The road's player, who also notes every screen with the fight as it stood.
class MatronPilot : public BossPilot {
 public:
  MatronPilot()
      : BossPilot(
            {">> The Matron <<"}, [] { return std::string("6\n"); },
            [] { return matronDefeated == 1; }) {}
  std::vector<Moment> moments;

 protected:
  std::string answer(const std::string& screen) override {
    moments.push_back(
        {screen, nowMs(), enemyHp, enemyMaxHp, playerPoison, playerWounded, playerBleed});
    return BossPilot::answer(screen);
  }
};

std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream text(screen);
  for (std::string line; std::getline(text, line);) rows.push_back(line);
  return rows;
}

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The first moment at or after `from` whose screen shows the text, or -1.
int momentShowing(const std::vector<Moment>& moments, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(moments.size()); ++i) {
    if (moments[i].screen.find(text) != std::string::npos) return i;
  }
  return -1;
}

TEST(MatronRoad, HerThreePhaseScreensComeInTurnAndLeaveTheirMarks) {
  TempDir dir;
  fs::create_directory("Data");
  fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
  setAudioMode(AudioMode::Silent);
  // A Barbarian at the end of act 3 whose blows take her past one threshold at a time, every
  // gate before her open.
  startRoadHero("Walker", 90, 40000, 3000);
  blueSlimeDefeated = terminalDefeated = doctorDefeated = reaperDefeated = fallenDefeated = 1;
  mysticGuardianFought = fallenFought = 1;
  ultUnlocked = townUnlocked = 1;
  arenaRank = 2;
  act1Complete = act2Complete = 1;
  adamDefeated = seekerDefeated = crusherDefeated = machinistDefeated = cynDefeated = 1;
  keeperDefeated = adam2Defeated = penitentDefeated = tribunalDefeated = megalithDefeated = 1;
  revenantDefeated = 1;
  zone1Victories = 5;
  zone17Victories = 10;
  godMode = 1;
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(reloadRoadHero());
  godMode = 1;

  auto owned = std::make_unique<MatronPilot>();
  const MatronPilot* pilot = owned.get();
  std::vector<Moment> moments;
  playHubWith(std::move(owned), 7, [&] { moments = pilot->moments; });
  ASSERT_EQ(matronDefeated, 1) << moments.back().screen;

  const struct {
    const char* taunt;
    const BossPictureRows* picture;
    std::int64_t heldMs;  // between the alert's key and the phase screen's
    const char* message;
  } phases[] = {
      {"> Who are you to oppose me?! This ends here.", &kMatronEncounterPicture, 500,
       "> The Matron has completely COATED your skin in POISONOUS BILE!"},
      {"> None shall survive.", &kMatronPortraitPicture, 500,
       "> The Matron has KNOCKED you back, WOUNDING you!"},
      {"> Puny mortal... this is the end.", &kMatronFallPicture, 0,
       "> You have been deeply GASHED and are BLEEDING out!"},
  };
  int at = 0;
  std::vector<int> shown;
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.taunt);
    const int i = momentShowing(moments, phase.taunt, at);
    ASSERT_GT(i, at) << "in turn";
    EXPECT_EQ(momentShowing(moments, phase.taunt, i + 1), -1) << "once";
    shown.push_back(i);
    at = i;
    const std::vector<std::string> rows = rowsOf(moments[i].screen);
    ASSERT_GE(rows.size(), 24u);
    EXPECT_NE(rows[1].find(">> The Matron <<"), std::string::npos);
    for (int r = 0; r < 18; ++r) EXPECT_EQ(rows[3 + r], trimmed((*phase.picture)[r])) << r;
    EXPECT_EQ(rows[22], phase.taunt);
    EXPECT_NE(moments[i - 1].screen.find("!!!!!!"), std::string::npos) << "the alert first";
    // A key wait takes a moment of its own; the 500 ms delay is what counts.
    EXPECT_GE(moments[i].ms - moments[i - 1].ms, phase.heldMs);
    EXPECT_LT(moments[i].ms - moments[i - 1].ms, phase.heldMs + 100);
    // The message heads the screen the fight goes on below.
    const int message = momentShowing(moments, phase.message, i + 1);
    ASSERT_GT(message, i);
    EXPECT_EQ(rowsOf(moments[message].screen)[1], phase.message);
  }
  // After the bile the hero stays poisoned; after the knock-back the Matron is whole and the
  // hero wounded; after the gash she is whole again and the hero bleeds 110 a turn.
  const Moment& bile = moments[shown[0] + 1];
  EXPECT_GE(bile.poison, 1);
  const Moment& knock = moments[shown[1] + 1];
  EXPECT_EQ(knock.enemyHp, knock.enemyMaxHp);
  EXPECT_EQ(knock.wounded, 1);
  EXPECT_GE(knock.poison, 1);
  const Moment& gash = moments[shown[2] + 1];
  EXPECT_EQ(gash.enemyHp, gash.enemyMaxHp);
  EXPECT_GE(gash.bleed, 100) << "110 a turn, less the tick of the turn";
  EXPECT_NE(gash.screen.find("[BLEED]"), std::string::npos);
}

}  // namespace
