/*
 * Supports the item tests with a recording device, fixture setup and teardown, and read-back
 * helpers. The recording device turns each console shown at a key wait or refresh into trimmed
 * text rows plus a per-cell foreground colour, then passes it to the headless base. SetUp makes a
 * temporary folder and a Data directory, opens the terminal on that device, and resets audio and
 * character state. TearDown undoes this in reverse. diceStateFor and engineStateFor search engine
 * states for one whose next draws give chosen values, so a test can force a roll.
 */
#include "items/item_test_support.h"

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"

ShownScreen captureScreen(const TCOD_Console& console) {
  ShownScreen screen;
  for (int y = 0; y < console.h; ++y) {
    std::string text;
    std::vector<TCOD_ColorRGBA> colors;
    for (int x = 0; x < console.w; ++x) {
      const TCOD_ConsoleTile& tile = console.tiles[y * console.w + x];
      // Codes outside 1..255, including an empty cell's 0, read as a space, so each row is one
      // char per column.
      text += static_cast<char>(tile.ch > 0 && tile.ch < 256 ? tile.ch : ' ');
      colors.push_back(tile.fg);
    }
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // erases to "".
    text.erase(text.find_last_not_of(' ') + 1);
    screen.rows.push_back(text);
    screen.color.push_back(colors);
  }
  return screen;
}

void ItemRecordingDevice::onKeyWait(const TCOD_Console& shown) {
  waits.push_back(captureScreen(shown));
  // The snapshot is taken before the base handles the wait, so it holds the screen exactly as the
  // player saw it.
  HeadlessDevice::onKeyWait(shown);
}

void ItemRecordingDevice::present(const TCOD_Console& console) {
  presents.push_back(captureScreen(console));
  HeadlessDevice::present(console);
}

void clearLocationFlags() {
  // craftingKitPage is cleared too, so neither kit page counts as the current location afterwards.
  for (double* flag : {&inBlacksmith, &inStash, &stashGiftOpened, &inColosseum, &craftingKitPage,
                       &inKeystonePortals, &inMining, &inCraftingMenu, &inTavern, &inCampground,
                       &inLibrary, &inTemple, &inMarket})
    *flag = 0;
}

void prepareTesterPaladin() {
  for (AudioChannel* channel :
       {&musicChannel, &effectChannel, &menuEffectChannel, &monsterEffectChannel}) {
    // Releasing every channel and clearing its track keeps an earlier test's playback out of this
    // test's audio log.
    channel->release();
    channel->currentTrack.clear();
  }
  loadAllEffects();
  audioLog().clear();
  musicOff = 0;
  soundEffectsOff = 0;
  setTextColor(15);

  // The resets come first so the fixed character values below are not overwritten by them.
  resetNewCharacter();
  resetBattleState();
  characterName = "Tester";
  className = "Paladin";
  disciplineName = "Paladin";
  gameModeCode = "1";
  gameModeName = "Softcore";
  characterInPlay = 1;
  currentSlot = 1;
  slotJustLoaded = 1;
  playerLevel = 10;
  vitality = strength = intelligence = dexterity = wisdom = 10;
  healthPerVitality = 10;
  attackPerStrength = 2;
  playerMaxMp = playerMp = 50;
  factionTag = "[NEU]";
  zoneTier = 1;
  difficultyTier = 0;
  premiumDrop = 0;
  // A fixed seed makes every unforced roll repeat from run to run.
  seedAllEngines(7);
}

void ItemTest::SetUp() {
  dir = std::make_unique<TempDir>();
  std::filesystem::create_directory("Data");
  auto owned = std::make_unique<ItemRecordingDevice>();
  // A raw pointer is kept before ownership moves into the terminal. It is valid only until
  // terminal.close() in TearDown, which is why it is nulled there.
  device = owned.get();
  setAudioMode(AudioMode::Silent);
  terminal.open(std::move(owned), "test");
  prepareTesterPaladin();
  // The offers end in jumps; the tests catch them where the anchors would.
  hubAnchorDepth = 1;
  craftingAnchorDepth = 1;
}

void ItemTest::TearDown() {
  hubAnchorDepth = 0;
  craftingAnchorDepth = 0;
  // The terminal is closed before the device pointer is dropped and the folder removed.
  terminal.close();
  device = nullptr;
  dir.reset();
}

TCOD_ColorRGBA ItemTest::colorOf(int number) {
  // A spare cell of the offscreen console, painted and read back.
  const double saved = textColor;
  // The cell is saved so that painting it to read a colour leaves the console as it was.
  const auto tile = terminal.cell(79, 24);
  setTextColor(number);
  terminal.printText(79, 24, "#");
  const TCOD_ColorRGBA color = terminal.cell(79, 24).fg;
  setTextColor(static_cast<int>(saved));
  // cell() gives a const reference, so the saved tile is written back through a const_cast.
  const_cast<TCOD_ConsoleTile&>(terminal.cell(79, 24)) = tile;
  return color;
}

std::string ItemTest::row(int y) const {
  std::string text = terminal.cellRow(y);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int ItemTest::effectCount(const std::string& id) const {
  int count = 0;
  for (const std::string& line : audioLog()) {
    // A prefix test. The space after the id keeps "GIItem" from also counting "GIItemBuy" lines.
    if (line.rfind("effect " + id + " ", 0) == 0) ++count;
  }
  return count;
}

double ItemTest::materials() const {
  return scrapMetal + rawHide + woodSplints;
}

std::uint32_t diceStateFor(std::initializer_list<std::pair<int, int>> sidesAndValues) {
  // The search tries each state from 1 upward on a fresh engine and returns the first that matches
  // every draw in order.
  for (std::uint32_t state = 1;; ++state) {
    MinStdEngine engine;
    engine.state = state;
    bool match = true;
    for (const auto& [sides, value] : sidesAndValues) {
      if (uniformInt(engine, 1, sides) != value) {
        match = false;
        break;
      }
    }
    if (match) return state;
  }
}

std::uint32_t engineStateFor(std::initializer_list<std::pair<int, int>> modulusAndValues) {
  for (std::uint32_t state = 1;; ++state) {
    MinStdEngine engine;
    engine.state = state;
    bool match = true;
    for (const auto& [modulus, value] : modulusAndValues) {
      // For example, the pair {6, 3} needs next() % 6 == 2.
      if (static_cast<int>(engine.next() % static_cast<std::uint32_t>(modulus)) + 1 != value) {
        match = false;
        break;
      }
    }
    if (match) return state;
  }
}
