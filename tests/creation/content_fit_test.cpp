/*
 * Checks that every fixed piece of creation text and picture stays inside the console and leaves
 * the cursor on the expected row. SetUp chooses a Wizard, Thick and Female character and turns on
 * the tutorial, survival, all augment flags and all extra origins, so each screen draws its
 * longest form. expectFits clears the screen, loads a key script and runs one routine until it
 * returns or runs out of keys. It then compares the cursor row with the expected row count and
 * checks that column 79 is blank on every row. Portrait pieces are checked by row count, and
 * backstory sentences by length plus indent against 80.
 */
#include <functional>
#include <string>
#include <vector>

#include "creation/appearance.h"
#include "creation/backstory_sentences.h"
#include "creation/body_silhouettes.h"
#include "creation/class_preview.h"
#include "creation/class_texts.h"
#include "creation/game_mode.h"
#include "creation/gender_body.h"
#include "creation/name_entry.h"
#include "creation/origin_menus.h"
#include "creation/races.h"
#include "creation/slot_list.h"
#include "creation/starting_augment.h"
#include "creation_test_support.h"
#include "front/slot_page_lines.h"
#include "manual/manual_pages.h"
#include "pictures/picture_generator.h"
#include "progression/augment_rows.h"
#include "progression/player_portrait.h"
#include "runtime/print_stream.h"
#include "state/account.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

class ContentFitTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    // chooseGameMode can write a save under Data (the game-mode tests check
    // Data/mainsave_korvane.dat), so the directory must exist before that screen runs.
    std::filesystem::create_directory("Data");
    className = "Wizard";
    bodyType = "Thick";
    gender = "Female";
    tutorialOn = 1;
    tutorialLabel = "[Tutorial On] ";
    // Survival is unlocked with a two-digit highest stage, so the game-mode screen prints its
    // survival tag instead of the shorter lock line.
    survivalModeUnlocked = 2;
    survivalHighestStage = 99;
    for (double* flag :
         {&augmentFieryCrossUnlocked, &augmentDivineRelicUnlocked, &augmentDarkEffigyUnlocked,
          &augmentCrustedIdolUnlocked, &augmentGustyTrophyUnlocked, &augmentFrozenOrbUnlocked}) {
      *flag = 1;
    }
    // Two is the value the origin tests show opening an origin, so the origin menu prints every
    // open entry and every race menu can be reached.
    originPeneauUnlocked = originTeipaasUnlocked = originKaduUnlocked = originGarazaUnlocked = 2;
    playerFaceGender = "f";
    playerFacePart1 = playerFacePart2 = playerFacePart3 = 0;
  }

  // Prints a routine from the top of a clear screen and checks that it stays on the console.
  void expectFits(const std::string& name, const std::function<void()>& routine, int rows,
                  const std::string& script = "") {
    SCOPED_TRACE(name);
    // Clearing puts the cursor at row 0, so the cursor row after the routine equals the number of
    // rows it printed.
    runConsoleCommand("CLS");
    // Each routine starts in white, whatever colour the one before it left behind.
    setTextColor(15);
    // The script replaces any keys left over; an empty script makes a screen that reads input stop
    // at its first wait.
    keys(script);
    // A screen that waits for a key the script no longer holds throws KeysExhausted. Catching it
    // counts the page as drawn, so full screens are expected to stop on their prompt row, 24.
    try {
      routine();
    } catch (const KeysExhausted&) {
    }
    EXPECT_EQ(terminal.row, rows);
    expectRowsWithin79();
  }
};

TEST_F(ContentFitTest, EveryPictureAndPageFitsTheConsole) {
  for (const char* type : {"Tiny", "Thin", "Medium", "Muscular", "Thick"}) {
    bodyType = type;
    // Every body type draws twelve rows, blank rows included.
    expectFits(std::string("silhouette ") + type, drawBodySilhouette, 12);
  }
  bodyType = "Thick";
  expectFits("slot page one", printSlotListPageOne, 24);
  expectFits("slot page two", printSlotListPageTwo, 24);

  for (const char* cls :
       {"Barbarian", "Paladin", "Assassin", "Wizard", "Druid", "Ranger", "Battlemage"}) {
    className = cls;
    expectFits(std::string("blurb ") + cls, printClassBlurb,
               std::string(cls) == "Battlemage" ? 0 : 6);
    expectFits(std::string("starting perks ") + cls, printStartingPerks, 7);
  }
  const std::vector<std::pair<const char*, void (*)()>> pages = {
      {"Barbarian", printBarbarianPerks},  {"Paladin", printPaladinPerks},
      {"Assassin", printAssassinPerks},    {"Wizard", printWizardPerks},
      {"Druid", printDruidPerks},          {"Ranger", printRangerPerks},
      {"Battlemage", printBattlemagePerks}};
  for (const auto& [cls, page] : pages) {
    expectFits(std::string(cls) + " perks, first screen", page, 24);
    // The "k" is taken by the first screen's wait. The routine then draws its second screen and
    // stops when the script runs dry.
    expectFits(std::string(cls) + " perks, second screen", page, 24, "k");
  }

  className = "Wizard";
  expectFits("preview introduction", showClassPreview, 24);
  expectFits("preview introduction with hint", showClassPreview, 24, "q\n");
  expectFits("perk question", showClassPreview, 24, "x\n");
  expectFits("gender", chooseGender, 24);
  expectFits("body type", chooseBodyType, 24);
  expectFits("body types page", chooseBodyType, 24, "?\n");
  // The name screen appends this error to its prompt, which gives the longest prompt row.
  nameEntryError = "(Must be between 2 and 10 letters)";
  expectFits("name", enterCharacterName, 24);
  expectFits("overwrite", confirmOverwrite, 24);
  expectFits("augment", chooseStartingAugment, 24);
  expectFits("augments page", chooseStartingAugment, 24, "w\n");
  expectFits("appearance", chooseAppearance, 24);
  expectFits("origin", chooseOrigin, 24);
  for (char origin = '1'; origin <= '7'; ++origin) {
    expectFits(std::string("race menu ") + origin, chooseOrigin, 24, std::string(1, origin) + "\n");
    // Picking race 3 after origin n reaches the race confirmation page for each of the seven
    // origins.
    expectFits(std::string("race confirmation ") + origin, chooseOrigin, 24,
               std::string(1, origin) + "\n3\n");
  }
  expectFits("game mode", chooseGameMode, 24);
  // With survival locked the screen prints the lock line instead of the stage tag, and that row
  // must fit too.
  survivalModeUnlocked = 0;
  expectFits("game mode, survival locked", chooseGameMode, 24);

  // Each race entry in kRaces is exactly four rows: the blurb row and three passive rows.
  for (const RaceEntry& race : kRaces) expectFits(std::string(race.name), race.print, 4);
  for (auto row : {printFieryCrossAugment, printDivineRelicAugment, printDarkEffigyAugment,
                   printCrustedIdolAugment, printGustyTrophyAugment, printFrozenOrbAugment}) {
    // Each augment row routine prints a single line.
    expectFits("augment row", row, 1);
  }
  expectFits(
      "skyline", [] { pictureGenerator.drawSkylineWithXKey(); }, 13);
}

TEST_F(ContentFitTest, EveryPortraitPieceIsTwelveRows) {
  // Every piece index from 1 to 48 is used for all three face parts in both letters, so 96
  // portraits are drawn and each must be twelve rows.
  for (int piece = 1; piece <= 48; ++piece) {
    for (char letter : {'m', 'f'}) {
      const std::string name = std::string(1, letter) + " " + std::to_string(piece);
      expectFits(
          name, [&] { pictureGenerator.drawPortrait(letter, piece, piece, piece, 0); }, 12);
    }
  }
  expectFits(
      "random face", [] { pictureGenerator.drawPortrait('x', 0, 0, 0, 50); }, 12);
  // drawPlayerPortrait draws from the face fields set in SetUp and must also take twelve rows.
  expectFits("player face", drawPlayerPortrait, 12);
}

TEST_F(ContentFitTest, BackstorySentencesFitTheirRows) {
  const struct {
    const char* const* table;
    int count;
    // The indent is the number of columns the sentence is printed after: 5 for fainting sentences
    // and 2 for the rest.
    std::size_t indent;
  } tables[] = {{creation::kBirthSentences, 50, 2},      {creation::kUpbringingSentences, 50, 2},
                {creation::kRegretSentences, 50, 2},     {creation::kHobbySentences, 50, 2},
                {creation::kRecentDeedSentences, 50, 2}, {creation::kFaintingSentences, 50, 5},
                {creation::kArrivalSentences, 50, 2},    {creation::kReactionSentences, 100, 2}};
  for (const auto& t : tables) {
    for (int i = 0; i < t.count; ++i) {
      // A null entry before count stops this table at once, because it is not safe to read past
      // it.
      ASSERT_NE(t.table[i], nullptr);
      // The sentence length plus its indent may reach 80; for example, a 78-character sentence
      // with indent 2 just passes.
      EXPECT_LE(std::string(t.table[i]).size() + t.indent, 80u) << t.table[i];
    }
  }
}

}  // namespace
