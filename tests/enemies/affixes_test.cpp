/*
 * Checks the enemy affix roller against forced dice. Each test forces die faces with forceDice,
 * calls one roller, and then reads the shared battle globals: the three affix slots, the enemy's
 * stats and rewards, and the per-family levels and bonuses. Drawing a tag applies its effect at
 * once, and the slot routines then decide whether the tag is kept. So a repeated tag can be
 * dropped from its slot and still have changed the enemy. The fixture resets the battle state and
 * the tier before and after each test, so no global carries over from one test to the next.
 */
#include "enemies/affixes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/enemy_test_support.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/resets.h"
#include "state/story.h"

namespace {

// Every test starts from round stats (1000 HP, 100 attack, 90 gold and 30 experience), so each
// expected value reads directly as a scaled copy of these.
class Affixes : public ::testing::Test {
 protected:
  void SetUp() override {
    difficultyTier = 0;
    resetBattleState();
    enemyMaxHp = enemyHp = 1000;
    enemyAttack = 100;
    enemyGoldReward = 90;
    enemyXpReward = 30;
  }
  void TearDown() override {
    // difficultyTier is put back to 0 here as well, since the AffixCount cases set it to 1 or 2.
    difficultyTier = 0;
    resetBattleState();
  }
};

// Every face from 1 to kAffixRollSides must give a tag shaped like "<NAME> ", with a trailing
// space and a non-empty sentence. Faces 23 and 24 share IMMUNE, so the faces give one fewer
// distinct tag than there are faces, and faces outside the die give an empty string.
TEST_F(Affixes, FiftyFiveFacesGiveFiftyFourTagsEachWithASentence) {
  std::set<std::string> tags;
  for (int roll = 1; roll <= kAffixRollSides; ++roll) {
    const std::string tag(affixTagForRoll(roll));
    ASSERT_GE(tag.size(), 4u) << roll;
    EXPECT_EQ(tag.front(), '<') << roll;
    EXPECT_EQ(tag.substr(tag.size() - 2), "> ") << roll;
    EXPECT_FALSE(affixSentence(tag).empty()) << tag;
    tags.insert(tag);
  }
  EXPECT_EQ(tags.size(), static_cast<std::size_t>(kAffixTagCount));
  EXPECT_EQ(affixTagForRoll(23), "<IMMUNE> ");
  EXPECT_EQ(affixTagForRoll(24), "<IMMUNE> ");
  EXPECT_EQ(affixTagForRoll(25), "<IMPOSING> ");
  EXPECT_EQ(affixTagForRoll(55), "<RANGED> ");
  EXPECT_EQ(affixTagForRoll(0), "");
  EXPECT_EQ(affixTagForRoll(56), "");
}

// One row per forced face: the tag that face must give and the enemy state expected right after
// the draw, measured from the fixture's starting stats.
struct EffectCase {
  int roll;
  const char* tag;
  double maxHp;
  double attack;
  double fast;
  double guard;
  double bleed;
  double fight;
  double hidden;
  double* level;  // the affix family's level, when the tag has one
  double levelValue;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
  *os << c.roll << " " << c.tag;
}

class AffixSetUpEffect : public Affixes, public ::testing::WithParamInterface<EffectCase> {};

// The face is forced on the 55-sided die; the tag lands in rolledAffix, the face in lastRoll, and
// the effect is already applied. maxHp is checked against both HP fields because a draw also
// refills HP.
TEST_P(AffixSetUpEffect, ActsOnTheEnemyAsSoonAsDrawn) {
  const EffectCase& c = GetParam();
  forceDice({{55, c.roll}});
  rollAffixTag();
  EXPECT_EQ(rolledAffix, c.tag);
  EXPECT_EQ(lastRoll, c.roll);
  EXPECT_DOUBLE_EQ(enemyMaxHp, c.maxHp);
  EXPECT_DOUBLE_EQ(enemyHp, c.maxHp);
  EXPECT_DOUBLE_EQ(enemyAttack, c.attack);
  EXPECT_EQ(fastAffixBonus, c.fast);
  EXPECT_EQ(enrageRollBonus, c.guard);
  EXPECT_EQ(playerBleed, c.bleed);
  EXPECT_EQ(fightId, c.fight);
  EXPECT_EQ(enemyHpHidden, c.hidden);
  if (c.level != nullptr) {
    EXPECT_EQ(*c.level, c.levelValue);
  }
  EXPECT_EQ(enemyAffix1, "");  // drawing fills no slot by itself
}

// Two rows traced: HEALTHY (face 9) raises 1000 HP to 1375. VICIOUS (face 11) halves HP to 500
// while attack goes from 100 to 150. CHAMPION (face 17) also sets fightId to 111 besides its HP
// and level.
INSTANTIATE_TEST_SUITE_P(
    Rolls, AffixSetUpEffect,
    ::testing::Values(
        EffectCase{1, "<FAST> ", 1000, 100, 30, 0, 0, 0, 0, nullptr, 0},
        EffectCase{2, "<FAST+> ", 1000, 100, 60, 0, 0, 0, 0, nullptr, 0},
        EffectCase{3, "<DESECRATOR> ", 1000, 100, 0, 0, 7, 0, 0, &desecratorLevel, 1},
        EffectCase{4, "<DESECRATOR+> ", 1000, 100, 0, 0, 7, 0, 0, &desecratorLevel, 2},
        EffectCase{5, "<SHIELDING> ", 1000, 100, 0, 30, 0, 0, 0, nullptr, 0},
        EffectCase{6, "<SHIELDING+> ", 1000, 100, 0, 40, 0, 0, 0, nullptr, 0},
        EffectCase{8, "<INSIDIOUS+> ", 1000, 100, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{9, "<HEALTHY> ", 1375, 100, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{10, "<HEALTHY+> ", 1800, 100, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{11, "<VICIOUS> ", 500, 150, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{12, "<VICIOUS+> ", 500, 175, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{13, "<MOLTEN> ", 1000, 100, 0, 0, 0, 0, 0, &moltenLevel, 1},
        EffectCase{14, "<MOLTEN+> ", 1000, 100, 0, 0, 0, 0, 0, &moltenLevel, 2},
        EffectCase{15, "<VAMPIRIC> ", 1000, 100, 0, 0, 0, 0, 0, &vampiricLevel, 1},
        EffectCase{16, "<VAMPIRIC+> ", 1000, 100, 0, 0, 0, 0, 0, &vampiricLevel, 2},
        EffectCase{17, "<CHAMPION> ", 1312.5, 100, 0, 0, 0, 111, 0, &championLevel, 1},
        EffectCase{18, "<CHAMPION+> ", 1650, 100, 0, 0, 0, 111, 0, &championLevel, 2},
        EffectCase{19, "<SAPPER> ", 1000, 100, 0, 0, 0, 0, 0, &sapperLevel, 1},
        EffectCase{20, "<SAPPER+> ", 1000, 100, 0, 0, 0, 0, 0, &sapperLevel, 2},
        EffectCase{21, "<SHROUDED> ", 1000, 100, 0, 0, 0, 0, 1, nullptr, 0},
        EffectCase{22, "<SHROUDED+> ", 1100, 100, 0, 0, 0, 0, 1, nullptr, 0},
        EffectCase{23, "<IMMUNE> ", 1000, 100, 0, 10, 0, 0, 0, nullptr, 0},
        EffectCase{24, "<IMMUNE> ", 1000, 100, 0, 10, 0, 0, 0, nullptr, 0},
        EffectCase{44, "<AFFLUENT> ", 1000, 100, 0, 0, 0, 0, 0, nullptr, 0},
        EffectCase{55, "<RANGED> ", 1000, 100, 0, 0, 0, 0, 0, nullptr, 0}));

// A draw of face 30 still brings the wounded enemy from 3 HP back up to its 1000 maximum.
TEST_F(Affixes, EveryDrawRefillsHp) {
  enemyHp = 3;
  forceDice({{55, 30}});
  rollAffixTag();
  EXPECT_EQ(enemyHp, 1000);
}

// Two HEALTHY draws: slot 2 stays empty because it would repeat slot 1, but the second draw's HP
// boost still applies, taking 1375 to 1843.75, with HP refilled to match.
TEST_F(Affixes, RepeatIsDroppedButItsEffectStays) {
  forceDice({{55, 9}, {55, 9}});
  rollFirstAffix();
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1375);
  rollSecondAffix();
  EXPECT_EQ(enemyAffix1, "<HEALTHY> ");
  EXPECT_EQ(enemyAffix2, "");
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1843.75);
  EXPECT_DOUBLE_EQ(enemyHp, 1843.75);
}

// FAST and FAST+ are different tags, so both slots keep them. fastAffixBonus then holds the value
// of whichever was drawn last (60 after FAST+, 30 after FAST) rather than their sum.
TEST_F(Affixes, PlainAndPlusTagsAreDifferentAndTheLastLevelStands) {
  forceDice({{55, 1}, {55, 2}});
  rollFirstAffix();
  rollSecondAffix();
  EXPECT_EQ(enemyAffix1, "<FAST> ");
  EXPECT_EQ(enemyAffix2, "<FAST+> ");
  EXPECT_EQ(fastAffixBonus, 60);

  resetBattleState();
  forceDice({{55, 2}, {55, 1}});
  rollFirstAffix();
  rollSecondAffix();
  EXPECT_EQ(fastAffixBonus, 30);
}

// Faces 30 and 40 fill the first two slots; the third draw repeats each of them in turn and must
// leave slot 3 empty.
TEST_F(Affixes, ThirdSlotDropsARepeatOfEitherEarlierSlot) {
  for (int repeated : {1, 2}) {
    resetBattleState();
    forceDice({{55, 30}, {55, 40}, {55, repeated == 1 ? 30 : 40}});
    rollFirstAffix();
    rollSecondAffix();
    rollThirdAffix();
    EXPECT_EQ(enemyAffix1, "<SMITER> ");
    EXPECT_EQ(enemyAffix2, "<BARBED> ");
    EXPECT_EQ(enemyAffix3, "") << repeated;
  }
}

// Zones 19 to 24 each get a fixed first affix without touching the dice engine, as the unchanged
// engine state shows. Zone 23's MOLTEN also raises moltenLevel to 1, as a drawn MOLTEN does.
TEST_F(Affixes, PathZonesTakeTheirFixedFirstAffixWithoutADraw) {
  struct PathCase {
    double zone;
    const char* tag;
  };
  for (const PathCase& c :
       {PathCase{19, "<CURSING> "}, PathCase{20, "<IRONCLAD> "}, PathCase{21, "<OBSTINATE> "},
        PathCase{22, "<NIMBLE> "}, PathCase{23, "<MOLTEN> "}, PathCase{24, "<BLINDING> "}}) {
    resetBattleState();
    zoneId = c.zone;
    const std::uint32_t dice = diceEngine.state;
    rollFirstAffix();
    EXPECT_EQ(enemyAffix1, c.tag);
    EXPECT_EQ(diceEngine.state, dice);
    EXPECT_EQ(moltenLevel, c.zone == 23 ? 1 : 0);
  }
  // A drawn second slot never keeps a repeat of the zone affix.
  resetBattleState();
  zoneId = 23;
  // Face 13 is MOLTEN, the same tag zone 23 already put in slot 1.
  forceDice({{55, 13}});
  rollFirstAffix();
  rollSecondAffix();
  EXPECT_EQ(enemyAffix2, "");

  // Outside the paths the zone affix routine writes nothing.
  resetBattleState();
  zoneId = 18;
  setZoneAffix();
  EXPECT_EQ(enemyAffix1, "");
}

// roll is the roller under test, tier is the difficultyTier set first, countRoll is the face
// forced on a countSides die, and slots is how many of the three slots must end up filled.
struct CountCase {
  const char* name;
  void (*roll)();
  double tier;
  int countRoll;
  int countSides;
  int slots;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name << " roll " << c.countRoll;
}

class AffixCount : public Affixes, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AffixCount, FillsTheSlotsItsRollGives) {
  const CountCase& c = GetParam();
  difficultyTier = c.tier;
  // Distinct tags, so no slot is lost to a repeat.
  forceDice({{c.countSides, c.countRoll}, {55, 25}, {55, 26}, {55, 27}});
  c.roll();
  const char* expected[] = {"<IMPOSING> ", "<WRANGLER> ", "<CURSING> "};
  const std::string* slots[] = {&enemyAffix1, &enemyAffix2, &enemyAffix3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(*slots[i], i < c.slots ? expected[i] : "") << "slot " << i + 1;
  }
}

// At tier 0 the five-sided count gives 1, 1, 2, 2 and 3 slots for faces 1 to 5. Tier 2 runs the
// other way, from 3 slots on faces 1 and 2 down to 1 on face 5, and tier 1 with face 1 also fills
// three. The two-sided rollers give one slot or none, and one slot or two.
INSTANTIATE_TEST_SUITE_P(Rolls, AffixCount,
                         ::testing::Values(CountCase{"UpToOne", rollUpToOneAffix, 0, 1, 2, 1},
                                           CountCase{"UpToOne", rollUpToOneAffix, 0, 2, 2, 0},
                                           CountCase{"OneOrTwo", rollOneOrTwoAffixes, 0, 1, 2, 1},
                                           CountCase{"OneOrTwo", rollOneOrTwoAffixes, 0, 2, 2, 2},
                                           CountCase{"Normal", rollEnemyAffixes, 0, 1, 5, 1},
                                           CountCase{"Normal", rollEnemyAffixes, 0, 2, 5, 1},
                                           CountCase{"Normal", rollEnemyAffixes, 0, 3, 5, 2},
                                           CountCase{"Normal", rollEnemyAffixes, 0, 4, 5, 2},
                                           CountCase{"Normal", rollEnemyAffixes, 0, 5, 5, 3},
                                           CountCase{"Inferno", rollEnemyAffixes, 2, 1, 5, 3},
                                           CountCase{"Inferno", rollEnemyAffixes, 2, 2, 5, 3},
                                           CountCase{"Inferno", rollEnemyAffixes, 2, 4, 5, 2},
                                           CountCase{"Inferno", rollEnemyAffixes, 2, 5, 5, 1},
                                           CountCase{"EditedTier", rollEnemyAffixes, 1, 1, 5, 3}));

// A four-sided die decides: only face 2 goes on to draw AFFLUENT (face 44) into slot 1 and triple
// both rewards, 90 gold to 270 and 30 experience to 90. Faces 1, 3 and 4 leave the slot and the
// gold as they were.
TEST_F(Affixes, EliteAffixTriplesRewardsOnlyOnATwo) {
  forceDice({{4, 2}, {55, 44}});
  rollEliteAffix();
  EXPECT_EQ(enemyAffix1, "<AFFLUENT> ");
  EXPECT_EQ(enemyGoldReward, 270);
  EXPECT_EQ(enemyXpReward, 90);

  for (int roll : {1, 3, 4}) {
    resetBattleState();
    enemyGoldReward = 90;
    enemyXpReward = 30;
    forceDice({{4, roll}});
    rollEliteAffix();
    EXPECT_EQ(enemyAffix1, "") << roll;
    EXPECT_EQ(enemyGoldReward, 90) << roll;
  }
}

}  // namespace
