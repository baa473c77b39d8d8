/*
 * Checks the progression steps that unlock things as the hero grows: level abilities and their
 * notices, stat talents, faction tags, bars and milestones, the visit upkeep, the augment die and
 * unlock, and the wardrobe and campground menus. Tests queue key presses on the headless device,
 * call the step, then compare globals and the screens the fixture keeps. An empty key queue at the
 * end shows that exactly the expected number of key waits took place.
 */
#include <gtest/gtest.h>

#include "progression/augment_list.h"
#include "progression/augments.h"
#include "progression/campground.h"
#include "progression/factions.h"
#include "progression/unlocks.h"
#include "progression/visit_upkeep.h"
#include "progression/wardrobe.h"
#include "progression/wardrobe_unlock.h"
#include "progression_test_support.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/story.h"
#include "state/town.h"
#include "town/hub_loop.h"

namespace {

// Keeps every drawn screen so that tests can count the ones containing a given text.
class Unlocks : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    device->keepScreens();
  }
  int screensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
};

TEST_F(Unlocks, EachAbilityComesAtItsLevelWithItsNotices) {
  struct Case {
    double level;
    std::vector<double*> granted;
  };
  double* const all[] = {&riposteUnlocked,     &barrierUnlocked,      &chronoCaptureUnlocked,
                         &mantraUnlocked,      &freezingSwapUnlocked, &sacrificeUnlocked,
                         &manaEmbraceUnlocked, &adrenalSmashUnlocked};
  // Levels are picked around each step: 5 gives Riposte, 14 adds Barrier, 15 adds Chrono Capture,
  // 19 adds nothing, 20 adds Mantra and Freezing Swap, 29 adds Sacrifice and 40 adds the last two.
  // Flags are cleared in each case, so every case sees the notices for all levels up to its own.
  const Case cases[] = {
      {4, {}},
      {5, {&riposteUnlocked}},
      {14, {&riposteUnlocked, &barrierUnlocked}},
      {15, {&riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked}},
      {19, {&riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked}},
      {20,
       {&riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked, &mantraUnlocked,
        &freezingSwapUnlocked}},
      {29,
       {&riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked, &mantraUnlocked,
        &freezingSwapUnlocked, &sacrificeUnlocked}},
      {40,
       {&riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked, &mantraUnlocked,
        &freezingSwapUnlocked, &sacrificeUnlocked, &manaEmbraceUnlocked, &adrenalSmashUnlocked}},
  };
  for (const Case& c : cases) {
    for (double* flag : all) *flag = 0;
    playerLevel = c.level;
    // Key presses for every notice before the Mantra's choice, the choice, then the rest.
    const int before = (c.level >= 5 ? 3 : 0) + (c.level >= 10 ? 2 : 0) + (c.level >= 15 ? 1 : 0) +
                       (c.level >= 20 ? 1 : 0);
    const int after = (c.level >= 20 ? 1 : 0) + (c.level >= 25 ? 2 : 0) + (c.level >= 30 ? 2 : 0) +
                      (c.level >= 35 ? 1 : 0);
    keys(std::string(before, 'k') + (c.level >= 20 ? "3\n" : "") + std::string(after, 'k'));
    checkUnlocks();
    EXPECT_EQ(device->keysLeft(), 0u) << c.level;
    for (double* flag : all) {
      const bool expected = std::find(c.granted.begin(), c.granted.end(), flag) != c.granted.end();
      EXPECT_EQ(*flag, expected ? 1 : 0) << c.level;
    }
    if (c.level >= 20) {
      EXPECT_EQ(mantraType, "Invigoration");
    }
  }
  EXPECT_GE(screensShowing("Crafting Kits have been UNLOCKED"), 1);
  EXPECT_GE(screensShowing("Ranked Matchmaking has been UNLOCKED"), 1);
  // A second pass finds everything granted: no notice, no key.
  checkUnlocks();
}

// With Freezing Swap already held, level 20 shows one notice, and choice '1' picks Reckoning where
// '3' gave Invigoration.
TEST_F(Unlocks, TheMantraAloneWhenTheOtherLevelTwentyUnlockIsThere) {
  playerLevel = 20;
  riposteUnlocked = barrierUnlocked = chronoCaptureUnlocked = freezingSwapUnlocked = 1;
  mantraUnlocked = 0;
  keys("k1\n");
  checkUnlocks();
  EXPECT_EQ(mantraType, "Reckoning");
  EXPECT_EQ(mantraUnlocked, 1);
  EXPECT_EQ(screensShowing("Freezing Swap"), 0);
}

// Vitality and wisdom at exactly 300 qualify, while strength at 299.5 does not. A flag of 1 is
// treated as locked and becomes 2, so the two notices use up the two keys.
TEST_F(Unlocks, TalentsNeedThreeHundredAndAFlagOfTwo) {
  playerLevel = 1;
  vitality = 300;
  strength = 299.5;
  wisdom = 300;
  talentBloodSpringUnlocked = 1;  // 1 counts as locked
  talentSteadyWillUnlocked = 0;
  keys("kk");
  checkUnlocks();
  EXPECT_EQ(talentBloodSpringUnlocked, 2);
  EXPECT_EQ(talentBruteForceUnlocked, 0);
  EXPECT_EQ(talentSteadyWillUnlocked, 2);
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_GE(screensShowing("You have unlocked a new talent (available in the library): Blood"), 1);
}

// Any negative standing is tagged [RES], zero [NEU] and any positive [BRO], even out of range.
TEST_F(Unlocks, FactionTagsClampsAndBars) {
  const std::pair<double, const char*> tags[] = {
      {-1, "[RES]"}, {0, "[NEU]"}, {0.5, "[BRO]"}, {-12, "[RES]"}, {12, "[BRO]"}};
  for (const auto& [standing, tag] : tags) {
    EXPECT_STREQ(factionTagFor(standing), tag) << standing;
  }
  // There are ten cells on each side of the ':' centre. Negative standing fills '<' leftward and
  // positive fills '>' rightward, so -3 is seven spaces then three '<'. Standings of 2.5 and 11
  // draw an empty string.
  const std::pair<double, const char*> bars[] = {{-10, "[RES]<<<<<<<<<<:          [BRO]"},
                                                 {-3, "[RES]       <<<:          [BRO]"},
                                                 {0, "[RES]          :          [BRO]"},
                                                 {1, "[RES]          :>         [BRO]"},
                                                 {10, "[RES]          :>>>>>>>>>>[BRO]"},
                                                 {2.5, ""},
                                                 {11, ""}};
  for (const auto& [standing, bar] : bars) EXPECT_EQ(factionBarText(standing), bar) << standing;

  // The clamp comes before the milestones: 12 becomes 10 and pays its reward at once.
  factionMilestone1 = factionMilestone2 = 1;
  // runVisitUpkeep clamps 12 and -12 to the edges, leaves 0.25 alone, and sets factionTag from the
  // result.
  for (double standing : {12.0, -12.0, 0.25}) {
    factionStanding = standing;
    factionMilestone3 = factionMilestone6 = 1;
    runVisitUpkeep();
    EXPECT_EQ(factionTag, factionTagFor(standing));
    EXPECT_EQ(factionStanding, standing > 10 ? 10 : standing < -10 ? -10 : standing);
  }
}

TEST_F(Unlocks, AMilestonePaysOnceItsGoldThenAnItem) {
  playerLevel = 40;
  priceDrift = 50;
  gold = 0;
  factionStanding = 3;
  // Seeds every engine so that the reward draws repeat. With priceDrift 50, the gold must land
  // between 7050 and 10049.
  seedAllEngines(7);
  // Two milestone screens, then the premium item's offer: salvage it.
  keys("kk" + std::string(40, 'k') + "\ns\n" + std::string(40, 'k'));
  // The item offer may end with a jump back to the hub or with the queued keys running out, and
  // the test accepts either ending.
  try {
    grantFactionMilestones();
  } catch (const HubJump&) {
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(factionMilestone1, 1);
  EXPECT_GE(gold, 7050);
  EXPECT_LE(gold, 10049);
  EXPECT_GE(screensShowing("  Faction Milestone Reached: You have been rewarded by your faction!"),
            1);
  const double paid = gold;
  // Landing on 3 again pays nothing more.
  factionStanding = 2;
  // Milestone 1 stays marked as paid, so dropping to 2 and returning to 3 pays nothing. No keys
  // are queued, so any screen waiting for a key here would fail the test.
  grantFactionMilestones();
  factionStanding = 3;
  grantFactionMilestones();
  EXPECT_EQ(gold, paid);
}

// In one pass, hammer level 0 rises to 1, max MP 35 is rebuilt to 85 with its done flag set, and
// the quest states move on at level 30. Augment 7 turns 2 freeze turns into 3, the ultimate
// unlocks, and the highest zone tier follows the current one. The Druid's slot-2 level rises to
// the player's 30, and Light armour sets a reposition cost of 20.
TEST_F(Unlocks, TheVisitUpkeepRunsEveryStep) {
  hammerLevel = 0;
  playerMaxMp = 35;
  maxMpRepairDone = 0;
  weaponIntelligence = 3;
  charmIntelligence = 2;
  playerLevel = 30;
  lyssaQuestState = 0;
  strangerQuestState = 1;
  equippedAugment = 7;
  freezeTurns = 2;
  ultUnlocked = 0;
  zoneTier = 4;
  highestZoneTier = 2;
  className = "Druid";
  currentSlot = 2;
  druidSlot2Level = 1;
  armorWeight = "Light";
  runVisitUpkeep();
  EXPECT_EQ(hammerLevel, 1);
  EXPECT_EQ(playerMaxMp, 85);
  EXPECT_EQ(maxMpRepairDone, 1);
  EXPECT_EQ(lyssaQuestState, 1);
  EXPECT_EQ(strangerQuestState, 3);
  EXPECT_EQ(freezeTurns, 3);
  EXPECT_EQ(ultUnlocked, 1);
  EXPECT_EQ(highestZoneTier, 4);
  EXPECT_EQ(druidSlot2Level, 30);
  EXPECT_EQ(armourRepositionMp, 20);
  // The rebuild runs once; the Frozen Orb's three turns stay when it is taken off.
  playerMaxMp = 30;
  equippedAugment = 1;
  runVisitUpkeep();
  EXPECT_EQ(playerMaxMp, 30);
  EXPECT_EQ(freezeTurns, 3);

  // The ultimate unlock starts at level 6, so level 5 leaves it locked.
  const std::pair<double, double> ultimate[] = {{5, 0}, {6, 1}};
  for (const auto& [level, unlocked] : ultimate) {
    playerLevel = level;
    ultUnlocked = 0;
    runVisitUpkeep();
    EXPECT_EQ(ultUnlocked, unlocked) << level;
  }
}

TEST_F(Unlocks, TheAugmentDieFollowsWhatIsStillLocked) {
  double* const flags[] = {&augmentFieryCrossUnlocked,  &augmentDivineRelicUnlocked,
                           &augmentDarkEffigyUnlocked,  &augmentCrustedIdolUnlocked,
                           &augmentGustyTrophyUnlocked, &augmentFrozenOrbUnlocked};
  struct Case {
    int unlocked;  // how many of the six, in order
    int sides;
  };
  // Sides by the count of unlocked augments: 0 or 1 give 250, 2 or 3 give 1000, 4 or 5 give 2000,
  // and all six give 0.
  const Case cases[] = {{0, 250}, {1, 250}, {2, 1000}, {3, 1000}, {4, 2000}, {5, 2000}, {6, 0}};
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) *flags[i] = i < c.unlocked ? 1 : 0;
    EXPECT_EQ(augmentDieSides(), c.sides) << c.unlocked;
  }
  // With all six unlocked no die is rolled, however many tries are due.
  difficultyTier = 2;
  monsterPowerLevel = 5;
  playerLevel = 300;
  // Sentinel that must survive the call, showing that no die was drawn despite the tier, power and
  // level.
  lastRoll = -7;
  rollAugmentUnlock();
  EXPECT_EQ(lastRoll, -7);
  // Only Frozen Orb locked: the die has 2000 sides.
  augmentFrozenOrbUnlocked = 0;
  EXPECT_EQ(augmentDieSides(), 2000);
  difficultyTier = 0;
  monsterPowerLevel = 0;
}

TEST_F(Unlocks, AnUnlockTakesTheNextAugmentSavesAndGoesBack) {
  augmentFieryCrossUnlocked = 1;
  augmentDivineRelicUnlocked = augmentDarkEffigyUnlocked = augmentCrustedIdolUnlocked =
      augmentGustyTrophyUnlocked = augmentFrozenOrbUnlocked = 0;
  keys("k");
  // With only Fiery Cross held, the next one in order, Divine Relic, is unlocked, the main save is
  // written, and control jumps back to the hub.
  EXPECT_THROW(unlockRandomAugment(), HubJump);
  EXPECT_EQ(augmentDivineRelicUnlocked, 1);
  EXPECT_EQ(augmentFrozenOrbUnlocked, 0);
  EXPECT_TRUE(std::filesystem::exists(kMainSavePath));
  EXPECT_GE(screensShowing("You've UNLOCKED a selectable Augment!"), 1);
  // The list offers it, refuses a locked one and carries the chosen one.
  keys("5\n3\n");
  showAugmentList();
  EXPECT_EQ(equippedAugment, 3);
  EXPECT_GE(screensShowing(" [5] <Unknown>"), 1);
  EXPECT_GE(screensShowing(" [3] Divine Relic : If ULT meter is maxed"), 1);
}

TEST_F(Unlocks, TheWardrobeUnlocksWearsAndUpgrades) {
  // State -1 is locked, 0 owned and 1 worn. Slot 3 is the only locked one, so the random pick must
  // land on it.
  wardrobe1State = wardrobe2State = wardrobe4State = 0;
  wardrobe3State = -1;
  keys("k");
  unlockRandomWardrobe();  // the one locked slot, however the die falls
  EXPECT_EQ(wardrobe3State, 0);
  unlockRandomWardrobe();  // nothing is locked: no roll, no notice, no key
  EXPECT_EQ(device->keysLeft(), 0u);

  adornmentShards = 1;
  pantherGarbLevel = 19;
  cheatMode = 0;
  // Wear Bear, swap to Panther, upgrade it; the developer words are refused without the
  // cheat switch; a second "5" has no shard left.
  keys("1\n3\n5\n5\nqmorbe\nqvatz\na\n");
  showWardrobe();
  EXPECT_EQ(wardrobe1State, 0);
  EXPECT_EQ(wardrobe3State, 1);
  // One shard lifts Panther Garb from 19 to 20. The second upgrade finds no shard and changes
  // nothing.
  EXPECT_EQ(pantherGarbLevel, 20);
  EXPECT_EQ(adornmentShards, 0);
  EXPECT_EQ(wardrobe2State, 0);
  EXPECT_GE(
      screensShowing("] Panther Garb [Lvl 20] [Rage Meter MIN 33%. Increase Damage Taken by 11%.]"),
      1);
  EXPECT_GE(screensShowing(" [5] Adornment Shards Required [No Adornment Shards]"), 1);
  EXPECT_GE(screensShowing(" [5] Upgrade Wardrobe     [1 Adornment Shard]"), 1);
  // With the switch on, the developer words work; the worn key takes the garb off.
  cheatMode = 1;
  // With cheat mode on, the first developer word grants a shard, and choosing the worn slot 3
  // again takes the garb off.
  keys("qmorbe\n3\na\n");
  showWardrobe();
  cheatMode = 0;
  EXPECT_EQ(adornmentShards, 1);
  EXPECT_EQ(wardrobe3State, 0);
  EXPECT_GE(screensShowing(" [5] No Wardrobe Selected [1 Adornment Shard]"), 1);
}
TEST_F(Unlocks, TheCampgroundComesBackFromTheWardrobeAndTheAugments) {
  // Opens the wardrobe and backs out, opens the augments and equips 1, then leaves the campground,
  // which ends in a HubJump.
  keys("w\na\ne\n1\na\n");
  EXPECT_THROW(showCampground(), HubJump);
  EXPECT_GE(screensShowing("| WARDROBE:"), 1);
  EXPECT_GE(screensShowing("] Old Potato"), 1);
  EXPECT_EQ(equippedAugment, 1);
  EXPECT_EQ(device->keysLeft(), 0u);
}
}  // namespace
