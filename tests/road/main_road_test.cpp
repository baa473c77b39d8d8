#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/headless_device.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/session.h"
#include "state/story.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// Plays the game the way a player reads the screen: at every key wait it looks at what is
// shown and answers, until the goal of the run is reached; then it saves and quits.
class Autopilot : public HeadlessDevice {
 public:
  enum class Goal { WinAZoneFight, LoadAndLook };
  explicit Autopilot(Goal goal) : goal_(goal) {}

  void onKeyWait(const TCOD_Console& shown) override {
    HeadlessDevice::onKeyWait(shown);
    if (keysLeft() > 0 || ++waits_ > 3000) return;
    addScript(answer(screenText(shown)));
  }

  std::string lastScreen;

 private:
  static bool has(const std::string& screen, const char* text) {
    return screen.find(text) != std::string::npos;
  }

  std::string answer(const std::string& screen) {
    lastScreen = screen;
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "Are you sure you want to save and exit the game?")) return "1\n";
    if (has(screen, " [X] Exit") && has(screen, "] Play")) return "1\n";
    if (has(screen, "] New Barbarian")) {
      return goal_ == Goal::LoadAndLook ? "11\n" : "1\n" + kCreation;
    }
    if (has(screen, "[E] Equip")) return "e\n";
    if (has(screen, "[C] Character")) {
      // In the hub: fight until a zone-1 battle is won, then save and quit.
      if (goal_ == Goal::WinAZoneFight && zone1Victories < 1) return "1\n";
      return "s\np\n";
    }
    // A battle's move panel, an event or anything else: the chain keys in turn.
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }

  // The creation screens: no perk pages, male, medium, the name, the first augment, the
  // default look, Ariat's second race, Softcore, no intro cinematic.
  const std::string kCreation = "x\n2\n1\n3\nRoadie\n1\nf\n1\n2\n\n2\na\n";
  Goal goal_;
  int waits_ = 0;
  int chain_ = 0;
};

int play(Autopilot::Goal goal, std::string* lastScreen) {
  auto device = std::make_unique<Autopilot>(goal);
  Autopilot* pilot = device.get();
  ProgramOptions options;
  options.audio = AudioMode::Silent;
  options.seed = 2024;
  int code = -1;
  try {
    code = runProgram(std::move(device), options);
  } catch (const KeysExhausted&) {
  }
  *lastScreen = pilot->lastScreen;
  terminal.close();
  return code;
}

// Title, a new character, the hub, the tutorial boss, a zone's exploration step and fight,
// victory, the loot offer equipped, save and quit; then a new start loads the same hero.
TEST(MainRoad, FromAnEmptyFolderToAWonFightAndBack) {
  TempDir dir;
  std::string screen;
  ASSERT_EQ(play(Autopilot::Goal::WinAZoneFight, &screen), 0) << screen;
  EXPECT_EQ(blueSlimeDefeated, 1);
  EXPECT_GE(zone1Victories, 1);
  ASSERT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
  const std::string name = characterName;
  const double savedGold = gold;
  const std::string weapon = weaponName;
  const double level = playerLevel;
  EXPECT_EQ(name, "Roadie");
  EXPECT_FALSE(weapon.empty());

  // Forget the hero, as a new process would, then load it from the slot list.
  characterInPlay = 0;
  characterName = "";
  gold = -1;
  weaponName = "";
  ASSERT_EQ(play(Autopilot::Goal::LoadAndLook, &screen), 0) << screen;
  EXPECT_EQ(characterName, name);
  EXPECT_EQ(gold, savedGold);
  EXPECT_EQ(weaponName, weapon);
  EXPECT_EQ(playerLevel, level);
}

}  // namespace
