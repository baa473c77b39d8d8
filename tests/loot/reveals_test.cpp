/*
 * Tests the loot reveal screens. The rarity word sets the text colour and starts an item jingle.
 * Each weapon, armour, charm and shield reveal picks a picture variant, stores it in battle state
 * and redraws the same rows until resetBattleState clears it. The Reveals fixture clears the
 * terminal before each reveal and returns the rows it printed, so comparing two printed() results
 * compares whole pictures. Tests force a chosen variant with engineStateFor and diceStateFor, and
 * compare engine states before and after redraws to show that a kept picture draws no numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "loot/armour_reveal.h"
#include "loot/charm_shield_reveal.h"
#include "loot/rarity_presentation.h"
#include "loot/weapon_reveal.h"
#include "pictures/picture_generator.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/resets.h"
#include "state/settings.h"

namespace {

class Reveals : public ItemTest {
 protected:
  // Clears the console and runs a reveal; gives the rows it printed.
  template <class Fn>
  std::vector<std::string> printed(Fn&& reveal) {
    // Clearing first makes terminal.row count only the rows this reveal printed; without it, rows
    // from an earlier reveal would be returned too.
    terminal.clear();
    reveal();
    std::vector<std::string> rows;
    for (int y = 0; y < terminal.row; ++y) rows.push_back(row(y));
    return rows;
  }
};

TEST_F(Reveals, RarityWordsPickTrackAndColour) {
  // Each row gives the rarity word, the track its music log entry must name, whether that track
  // loops, and the colour number presentItemRarity must set.
  const struct {
    const char* word;
    const char* track;
    bool loop;
    int color;
  } rows[] = {{"white", "Audio/804_ItemGetNormal.ogg", true, 15},
              {"yellow", "Audio/804_ItemGetNormal.ogg", true, 14},
              {"blue", "Audio/804_ItemGetNormal.ogg", true, 11},
              {"green", "Audio/803_ItemGet.ogg", true, 10},
              {"purple", "Audio/805_ItemGetWow.ogg", false, 13},
              {"orange", "Audio/805_ItemGetWow.ogg", false, 16}};
  for (const auto& r : rows) {
    // Stopping music and clearing the log for each row lets every word start its own jingle, since
    // a track already playing is not logged again, as the second call shows.
    stopAndForgetMusic();
    audioLog().clear();
    setTextColor(7);
    presentItemRarity(r.word, true);
    EXPECT_EQ(textColor, r.color) << r.word;
    ASSERT_EQ(audioLog().size(), 1u) << r.word;
    // rfind at position 0 checks that the entry begins with "music <track> loop" or "once", so
    // anything after that in the entry is ignored.
    EXPECT_EQ(
        audioLog()[0].rfind(std::string("music ") + r.track + (r.loop ? " loop" : " once"), 0), 0u)
        << audioLog()[0];
    // Drawn again, the jingle is not restarted.
    presentItemRarity(r.word, true);
    EXPECT_EQ(audioLog().size(), 1u);
  }
  // Only the weapon reveal knows orange; unknown words change nothing.
  for (const char* word : {"orange", "Blue", "", " "}) {
    audioLog().clear();
    setTextColor(7);
    presentItemRarity(word, false);
    EXPECT_EQ(textColor, 7) << word;
    EXPECT_TRUE(audioLog().empty());
  }
  // With music off the colour is still set.
  musicOff = 1;
  stopAndForgetMusic();
  audioLog().clear();
  presentItemRarity("green", false);
  EXPECT_EQ(textColor, 10);
  EXPECT_TRUE(audioLog().empty());
}

TEST_F(Reveals, TheWeaponPictureIsKeptAcrossRedrawsUntilTheReset) {
  newWeaponType = "Sword";
  newWeaponRarity = "blue";
  // Sword with blue gives 11 rows, the picture inked in colour 11 as checked below, and the text
  // colour left at 15 afterwards.
  const auto first = printed(revealNewWeapon);
  ASSERT_EQ(first.size(), 11u);
  EXPECT_EQ(textColor, 15);
  EXPECT_EQ(weaponArtShown, 1);
  EXPECT_EQ(weaponArtLocked, 1);
  EXPECT_GE(weaponArtVariant, 1);
  EXPECT_LE(weaponArtVariant, 22);
  // The picture is drawn in the rarity colour.
  for (int y = 0; y < 11; ++y) {
    const std::size_t at = first[y].find_first_not_of(' ');
    if (at != std::string::npos) {
      EXPECT_EQ(terminal.cell(static_cast<int>(at), y).fg, colorOf(11));
    }
  }
  // Engine states are saved so the three redraws can be shown to consume no random or dice numbers
  // while the variant is locked.
  const std::uint32_t engine = randomEngine.state, dice = diceEngine.state;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(printed(revealNewWeapon), first);
  EXPECT_EQ(randomEngine.state, engine);
  EXPECT_EQ(diceEngine.state, dice);

  resetBattleState();
  EXPECT_EQ(weaponArtShown, 0);
  // engineStateFor({{22, 5}}) makes the next 22-way draw give 5, so the fresh Sword variant after
  // the reset must be 5.
  randomEngine.state = engineStateFor({{22, 5}});
  printed(revealNewWeapon);
  EXPECT_EQ(weaponArtVariant, 5);
  // Dice-drawn types leave lastRoll alone.
  resetBattleState();
  newWeaponType = "Staff";
  lastRoll = 9;
  // Staff variants come from the dice engine: a 10-sided roll forced to 3 gives the ten-row
  // picture, and lastRoll keeps its 9.
  diceEngine.state = diceStateFor({{10, 3}});
  EXPECT_EQ(printed(revealNewWeapon).size(), 10u);  // Staff picture 3 has ten rows
  EXPECT_EQ(lastRoll, 9);
}

TEST_F(Reveals, AnUnknownWeaponTypeShowsNoPictureAndAStaleNumberIsDrawnAgain) {
  // Lowercase sword is not a known type, so nothing prints; weaponArtShown is set but
  // weaponArtLocked stays 0, so no variant is kept.
  newWeaponType = "sword";
  newWeaponRarity = "orange";
  EXPECT_TRUE(printed(revealNewWeapon).empty());
  EXPECT_EQ(weaponArtShown, 1);
  EXPECT_EQ(weaponArtLocked, 0);
  EXPECT_EQ(textColor, 15);

  // A number kept for a Sword is out of range for a Bow: a new one is drawn.
  weaponArtShown = weaponArtLocked = 1;
  weaponArtVariant = 20;
  newWeaponType = "Bow";
  EXPECT_EQ(printed(revealNewWeapon).size(), 11u);
  EXPECT_LE(weaponArtVariant, 10);
}

TEST_F(Reveals, TheArmourPictureKeepsItsOwnDie) {
  newArmourWeight = "Medium";
  newArmourRarity = "purple";
  // rollSides 6 and the forced roll of 5 decide armourArtVariant. The expected rows come from
  // armourPicture with trailing blanks removed, because the compared rows carry none.
  rollSides = 6;
  diceEngine.state = diceStateFor({{6, 5}});
  const auto first = printed(revealNewArmor);
  ASSERT_EQ(first.size(), 11u);
  EXPECT_EQ(armourArtVariant, 5);
  EXPECT_EQ(armourArtShown, 1);
  std::vector<std::string> expected;
  for (const char* r : armourPicture("Medium", 5)) {
    std::string text = r;
    text.erase(text.find_last_not_of(' ') + 1);
    expected.push_back(text);
  }
  EXPECT_EQ(first, expected);
  // Another roll in between (lastRoll changes) does not change the picture.
  lastRoll = 2;
  EXPECT_EQ(printed(revealNewArmor), first);
  // Unknown weights print nothing; the colour still ends white.
  newArmourWeight = "heavy";
  EXPECT_TRUE(printed(revealNewArmor).empty());
  EXPECT_EQ(textColor, 15);
  resetBattleState();
  EXPECT_EQ(armourArtShown, 0);
}

TEST_F(Reveals, CharmAndShieldPicturesAreKeptApart) {
  newCharmRarity = "blue";
  newShieldRarity = "purple";
  // This forces a six-way draw to give 2; charm picture 2 begins with an empty row.
  randomEngine.state = engineStateFor({{6, 2}});
  const auto charm = printed(revealNewCharm);
  ASSERT_EQ(charm.size(), 11u);
  EXPECT_EQ(charm[0], "");
  EXPECT_EQ(charmArtVariant, 2);
  EXPECT_EQ(charmArtKept, 1);
  // The shield draws its own variant 6 while charmArtVariant keeps 2, so each kind stores its
  // choice separately and both redraw unchanged.
  randomEngine.state = engineStateFor({{6, 6}});
  const auto shield = printed(revealNewShield);
  EXPECT_EQ(shieldArtVariant, 6);
  EXPECT_EQ(charmArtVariant, 2);
  EXPECT_EQ(printed(revealNewCharm), charm);
  EXPECT_EQ(printed(revealNewShield), shield);
  resetBattleState();
  EXPECT_EQ(charmArtKept, 0);
  EXPECT_EQ(shieldArtVariant, 0);

  // The generator wraps kept variants: 7 draws picture 1, 12 draws picture 6.
  pictureGenerator.drawCharmPicture(7, 50);
  EXPECT_EQ(pictureGenerator.choice1, 1);
  pictureGenerator.drawShieldPicture(12, 50);
  EXPECT_EQ(pictureGenerator.choice1, 6);
}

}  // namespace
