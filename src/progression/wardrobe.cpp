/*
 * Draws the campground wardrobe and handles its commands. The four garbs live in one static table
 * whose state and level fields point at saved values. Drawing, toggling, upgrading and the print
 * functions all read that table by slot index 0 to 3. Toggling goes through deselectWardrobes, so
 * a slot is worn only after every other unlocked slot is set back to 0. The loop redraws after
 * each word until A returns to the campground.
 */
#include "progression/wardrobe.h"

#include <iterator>
#include <string>

#include "manual/game_manual.h"
#include "progression/character_header.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "town/hub_loop.h"

namespace {

struct Garb {
  double* state;  // -1 locked, 0 unlocked, 1 worn
  double* level;  // 1 to 20
  const char* name;
  const char* before;
  // Rising garbs show 10 at level 1 and 29 at level 20; falling ones show 30 at level 1 and 11 at
  // level 20.
  bool rising;  // the shown value is level + 9, else 31 - level
  const char* after;
};

// Static, so the pointers are bound once and every caller sees the same four entries in slot
// order.
Garb* garbs() {
  static Garb table[] = {
      {&wardrobe1State, &bearGarbLevel, "Bear Garb    ", "] [Increase ATK by ", true,
       "%. You are always EXPOSED.]"},
      {&wardrobe2State, &turtleGarbLevel, "Turtle Garb  ", "] [Reduce enemy ATK by ", true,
       "%. Max MP is halved.]"},
      {&wardrobe3State, &pantherGarbLevel, "Panther Garb ",
       "] [Rage Meter MIN 33%. Increase Damage Taken by ", false, "%.]"},
      {&wardrobe4State, &lizardGarbLevel, "Lizard Garb  ",
       "] [Heal 5% of MAX HP per turn. Decrease ATK by ", false, "%.]"},
  };
  static_assert(std::size(table) == 4);
  return table;
}

constexpr double kGarbLevelCap = 20;

void printGarb(const Garb& garb) {
  out() << garb.name;
  setTextColor(15);
  const double level = *garb.level;
  out() << "[Lvl " << numberText(level) << garb.before
        << numberText(garb.rising ? level + 9 : 31 - level) << garb.after << "\n";
  setTextColor(15);
}

bool anyWorn() {
  for (int i = 0; i < 4; ++i) {
    if (*garbs()[i].state == 1) return true;
  }
  return false;
}

// Locked slots show their number in grey and the text -Empty-, and a worn garb's line is green.
// Option 5 is coloured only when a garb is worn and at least one shard is held, and the shard
// count takes the singular at exactly 1.
void drawWardrobe() {
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  out() << "| WARDROBE:" << std::string(50, ' ');
  printIn(15, "[");
  printIn(11, "W");
  printIn(15, "]hat is this?  |");
  out() << "\n";
  printFrameLine();
  for (int i = 0; i < 4; ++i) {
    const Garb& garb = garbs()[i];
    const bool locked = *garb.state == -1;
    printIn(15, " [");
    printIn(locked ? 7 : 10, std::to_string(i + 1));
    printIn(15, "] ");
    setTextColor(*garb.state == 1 ? 10 : 7);
    if (locked) {
      out() << "-Empty-\n";
    } else {
      printGarb(garb);
    }
    setTextColor(15);
  }
  const bool worn = anyWorn();
  printIn(15, " [");
  printIn(adornmentShards > 0 && worn ? 16 : 7, "5");
  printIn(15, "] ");
  if (!worn) {
    printIn(7, "No Wardrobe Selected");
  } else if (adornmentShards > 0) {
    printIn(16, "Upgrade Wardrobe    ");
  } else {
    printIn(7, "Adornment Shards Required");
  }
  if (adornmentShards == 0) {
    printIn(7, " [No Adornment Shards]");
  } else if (adornmentShards == 1) {
    printIn(7, " [" + numberText(adornmentShards) + " Adornment Shard]");
  } else {
    printIn(7, " [" + numberText(adornmentShards) + " Adornment Shards]");
  }
  out() << "\n";
  setTextColor(15);
  out() << " [A] Back                           \n";
  printFrameLine();
  out() << ">";
}

// Slot is 1 to 4. An unlocked slot becomes the only worn one and plays the backpack sound, picking
// the worn slot takes it off, and a locked slot is left as it is.
void toggleSlot(int slot) {
  double& state = *garbs()[slot - 1].state;
  if (state == 0) {
    deselectWardrobes();
    state = 1;
    effectChannel.playEffect("GIBackpack", soundEffectsOff);
  } else if (state == 1) {
    deselectWardrobes();
  }
}

// One shard raises the first worn garb still below the cap.
void upgradeWornGarb() {
  // With no shards nothing changes. If no worn garb is below 20, the shard is kept.
  if (adornmentShards <= 0) return;
  for (int i = 0; i < 4; ++i) {
    Garb& garb = garbs()[i];
    if (*garb.state == 1 && *garb.level < kGarbLevelCap) {
      *garb.level += 1;
      adornmentShards -= 1;
      return;
    }
  }
}

}  // namespace

void deselectWardrobes() {
  for (int i = 0; i < 4; ++i) {
    double& state = *garbs()[i].state;
    if (state != -1) state = 0;
  }
}

void showWardrobe() {
  locationInput = "";
  for (;;) {
    drawWardrobe();
    locationInput = "";
    locationInput = readFirstWord();
    const std::string& word = locationInput;
    // Only a single digit from 1 to 4 selects a slot. Any word not matched below just redraws the
    // screen.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '4') {
      toggleSlot(word[0] - '0');
    } else if (word == "5") {
      upgradeWornGarb();
    } else if (word == "w" || word == "W") {
      showWardrobePage();
    } else if (word == "qvatz" && cheatMode != 0) {
      // Developer word: locked slots open, the others lock.
      for (int i = 0; i < 4; ++i) {
        double& state = *garbs()[i].state;
        // A worn slot (state 1) counts as not locked here, so it becomes locked too.
        state = state == -1 ? 0 : -1;
      }
    } else if (word == "qmorbe" && cheatMode != 0) {
      adornmentShards += 1;
    } else if (word == "a" || word == "A") {
      // The campground shows itself again; its loop must not take this "A" as its own.
      locationInput = "";
      return;
    }
  }
}

void printBearGarb() {
  printGarb(garbs()[0]);
}
void printTurtleGarb() {
  printGarb(garbs()[1]);
}
void printPantherGarb() {
  printGarb(garbs()[2]);
}
void printLizardGarb() {
  printGarb(garbs()[3]);
}
