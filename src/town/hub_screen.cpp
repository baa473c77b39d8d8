/*
 * Draws the hub in two halves. drawHubScreen refreshes the zone rows during a side-area walk,
 * picks the town music, rebuilds the fixed-width service labels and draws either the background
 * scene or the compact header view. printHubBottomBar then prints the objective line and a six-row
 * box that pairs each zone row and clock cell with two service cells. The labels are globals that
 * setLabels writes and the bottom bar reads, so drawHubScreen must run first on each pass. The
 * residence table turns the campground level into the cell and title shown here.
 */
#include "town/hub_screen.h"

#include <cctype>
#include <cmath>

#include "activities/arena.h"
#include "explore/backgrounds.h"
#include "explore/walking_animation.h"
#include "front/build_info.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "story/zone_list.h"
#include "town/hub_loop.h"
#include "town/hub_upkeep.h"
#include "town/town_music.h"

std::string blacksmithLabel;
std::string marketLabel;
std::string templeLabel;
std::string tavernLabel;
std::string colosseumLabel;
std::string healLabel;
std::string saveLabel = "Save Game";

namespace {

// cell is the 16-character text for the hub box; title is the padded name that printHouseTitle
// prints in capitals.
struct HouseName {
  const char* cell;
  const char* title;
};

const HouseName kHouses[] = {
    {"[G] Campground  ", "Campground: "}, {"[G] Small Hut   ", "Small Hut:  "},
    {"[G] Medium Hut  ", "Medium Hut: "}, {"[G] Large Hut   ", "Large Hut:  "},
    {"[G] Small Shack ", "Small Shack:"}, {"[G] Med. Shack  ", "Med. Shack: "},
    {"[G] Large Shack ", "Large Shack:"}, {"[G] Giant Shack ", "Giant Shack:"},
    {"[G] Small Cabin ", "Small Cabin:"}, {"[G] Med. Cabin  ", "Med. Cabin: "},
    {"[G] Large Cabin ", "Large Cabin:"}, {"[G] Giant Cabin ", "Giant Cabin:"},
    {"[G] Small Fort  ", "Small Fort: "}, {"[G] Med. Fort   ", "Med. Fort:  "},
    {"[G] Large Fort  ", "Large Fort: "}, {"[G] Giant Fort  ", "Giant Fort: "},
    {"[G] Sm. Castle  ", "Sm. Castle: "}, {"[G] Md. Castle  ", "Md. Castle: "},
    {"[G] Lg. Castle  ", "Lg. Castle: "}, {"[G] Fortress    ", "Fortress:   "}};
static_assert(std::size(kHouses) == 20);

// Levels 20 and over share the last entry, and 1 to 19 index directly: level 5 gives kHouses[4],
// "Small Shack". Zero, negatives and any value not equal to a whole level give null.
const HouseName* houseName() {
  if (houseLevel >= 20) return &kHouses[19];
  for (int level = 1; level <= 19; ++level) {
    if (houseLevel == level) return &kHouses[level - 1];
  }
  return nullptr;
}

// A locked service prints as spaces of the label's width, so the columns of the box stay aligned.
std::string offered(bool on, const char* text, int width) {
  return on ? text : std::string(width, ' ');
}

void setLabels() {
  blacksmithLabel = offered(ultUnlocked == 1, "[Q] Blacksmith ", 15);
  marketLabel = offered(terminalDefeated == 1, "[W] Market     ", 15);
  templeLabel = offered(terminalDefeated == 1, "[E] Temple     ", 15);
  healLabel = std::string(14, ' ');
  // Until the blue slime is beaten the heal cell stays blank. After that, zero charges offer a
  // purchase and one to three charges show that many arrows; a count above three keeps the blank
  // set above.
  if (blueSlimeDefeated == 1) {
    if (healCharges < 1) {
      healLabel = "[R] Buy [999g]";
    } else if (healCharges == 1) {
      healLabel = "[R] Heal [>  ]";
    } else if (healCharges == 2) {
      healLabel = "[R] Heal [>> ]";
    } else if (healCharges == 3) {
      healLabel = "[R] Heal [>>>]";
    }
  }
  // A failed save outranks the other three save states.
  if (lastSaveFailed()) {
    saveLabel = " !! NOT SAVED !! ";  // "--Saved--" only once both files were written
  } else if (saveStatus == 1) {
    saveLabel = " <S> Save Game   ";
  } else if (saveStatus == 2) {
    saveLabel = "     --Loaded--  ";
  } else if (saveStatus == 3) {
    saveLabel = "     --Saved--   ";
  }
  // saveStatus is read once and put back to 1, so "--Loaded--" or "--Saved--" shows for a single
  // pass only.
  saveStatus = 1;
  colosseumLabel = offered(townUnlocked == 1, "[F] Colosseum ", 14);
  tavernLabel = offered(terminalDefeated == 1, "[D] Tavern ", 11);
}

std::string tavernTail() {
  // The count is kept four characters wide: 7 gives "[07]", 42 gives "[42]" and 150 gives "[99]".
  // Otherwise the tail is four spaces.
  if (terminalDefeated != 1 || lyssaQuestState != 1 || !(patronsWaiting > 0)) return "    ";
  std::ostringstream tail;
  if (patronsWaiting < 10) {
    tail << "[0" << patronsWaiting << "]";
  } else if (patronsWaiting <= 99) {
    tail << "[" << patronsWaiting << "]";
  } else {
    tail << "[99]";
  }
  return tail.str();
}

// "|", the zone row, " |", then the clock cell in its colour, then white again.
void printZoneAndClock(const std::string& zoneRow, const std::string& clockCell) {
  out() << "|" << zoneRow << " |";
  setClockColor();
  out() << clockCell;
  setTextColor(15);
}

}  // namespace

std::string houseCell() {
  const HouseName* name = houseName();
  return name ? name->cell : "";
}

void setClockColor() {
  setTextColor(isDaytime == 1 ? 14 : 7);
}

void printUpperCase(const std::string& text) {
  std::string upper;
  for (char ch : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  out() << upper;
}

void printHouseTitle() {
  const HouseName* name = houseName();
  printUpperCase(name ? name->title : "");
}

void drawHubScreen() {
  if (subAreaWalk == 1) {
    // During a side-area walk each of the six rows is rebuilt from its flag. An explored spot
    // becomes 32 spaces, the exact width of the offered text, so the box keeps its shape.
    std::string* rows[] = {&zoneMenuRow1, &zoneMenuRow2, &zoneMenuRow3,
                           &zoneMenuRow4, &zoneMenuRow5, &zoneMenuRow6};
    const std::int32_t done[] = {zoneWalkFlag1, zoneWalkFlag2, zoneWalkFlag3,
                                 zoneWalkFlag4, zoneWalkFlag5, zoneWalkFlag6};
    for (int k = 0; k < 6; ++k) {
      *rows[k] = done[k] != 0 ? std::string(32, ' ')
                              : " [" + std::to_string(k + 1) + "] -> Explore Area     (--?--)";
    }
  }
  playTownMusic();
  setLabels();
  // In survival mode the pass goes straight into an arena battle before the screen is cleared.
  if (survivalModeActive == 1) {
    playTownMusic();
    showCharacterSheet();
    playWalkingAnimation();
    playRandomCombatMusic();
    startArenaBattle();
  }
  runConsoleCommand("CLS");
  // View mode 2 shows only the character header and status panel, skipping the background and the
  // refresh check below.
  if (townViewMode == 2) {
    printCharacterHeader();
    updateStatusPanel();
    return;
  }
  // After five victories the art is marked undrawn and the daily refresh runs before the scene is
  // drawn.
  if (victoriesSinceRefresh >= 5) {
    artDrawn = 0;
    runDailyRefresh();
  }
  drawExploreBackground();
  out() << "\n\n";
  updateStatusPanel();
}

void printHubBottomBar() {
  printFrameLine();
  out() << "  ";
  // The cheat tag wins over the debug tag when both modes are on.
  if (cheatMode != 0) {
    setTextColor(16);
    out() << "[CHEAT] ";
  } else if (debugMode != 0) {
    setTextColor(16);
    out() << "[DEBUG] ";
  } else {
    setTextColor(7);
    out() << "[QUEST] ";
  }
  setTextColor(12);
  out() << objectiveText;
  setTextColor(7);
  out() << "\n";
  setTextColor(15);
  printFrameLine();

  // Clock cells are printed from clockBar6 on the top row down to clockBar1, so the dots that
  // refreshHubTurn sets disappear from the top as the hours pass.
  printZoneAndClock(zoneMenuRow1, clockBar6);
  out() << "| " << blacksmithLabel << " | " << healLabel << "  |\n";
  printZoneAndClock(zoneMenuRow2, clockBar5);
  out() << "| " << marketLabel << " | " << tavernLabel << tavernTail() << " |\n";
  printZoneAndClock(zoneMenuRow3, clockBar4);
  out() << "| " << templeLabel << " | " << colosseumLabel << "  |\n";
  printZoneAndClock(zoneMenuRow4, clockBar3);
  out() << "| " << (terminalDefeated == 1 ? "[Z] Library     " : std::string(16, ' '))
        << "|-----------------|\n";
  printZoneAndClock(zoneMenuRow5, clockBar2);
  out() << "| " << houseCell() << "|";
  // The save label takes colour 12 after a failed save and colour 8 otherwise.
  setTextColor(lastSaveFailed() ? 12 : 8);
  out() << saveLabel;
  setTextColor(15);
  out() << "|\n";
  printZoneAndClock(zoneMenuRow6, clockBar1);
  out() << "|"
        << " [C] Character"
        << "   |";
  setTextColor(8);
  out() << " <0> Main Menu";
  setTextColor(15);
  out() << "   |\n";
  printFrameLine();
  // The prompt has no line end, so the typed word follows it on the same line.
  out() << ">";
}
