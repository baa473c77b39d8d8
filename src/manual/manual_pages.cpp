/*
 * Prints the general manual pages: four screens of miscellaneous sections, the body types, and a
 * warning that leads into the ult/rage walkthrough. Section text goes through pageSections, which
 * puts a blank row between sections. Each screen ends with finishPageScreen's key prompt and
 * clear, except the last screen of the walkthrough.
 */
#include "manual/manual_pages.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "manual/page_layout.h"
#include "manual/reference_pages.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// Each name is padded up to its colon; printCentered then centres the whole row.
constexpr const char* kBodyTypeRows[] = {
    "Tiny     : +1 Dexterity, -1 Strength.", "Thin     : +1 Dexterity, -1 Vitality.",
    "Medium   :  No changes to base stats.", "Muscular : +1 Strength, -1 Dexterity.",
    "Thick    : +1 Vitality, -1 Dexterity.",
};
static_assert(std::size(kBodyTypeRows) == 5);

}  // namespace

// Four screens. The first has a heading row after one blank; each later screen starts with two
// blanks instead.
void showMiscPage() {
  pageBlank();
  pageRow(10, "                                       Misc               ");
  pageBlank();
  // One of the headings is a full sentence rather than a short title, yet it is printed the same
  // green way as the other headings.
  pageSections({
      {"    Crafting Kits",
       {"     - Crafting kits will usually craft an item with very nice stats."}},
      {"    X-Orbs", {"     - These orbs will grant you +33% EXP to next level."}},
      {"    Salvaging", {"     - Salvaging weapons will result in weapon scraps."}},
      {"    Upgrading your tavern will allow you to buy cheaper beer.",
       {"     - Increases maximum occupancy and popularity.",
        "     - Allows you to stock more beer."}},
      {"    Shared Stash",
       {"     - Allows for the deposit and withdrawal of silver keys.",
        "     - Any character can withdraw and deposit.",
        "     - Gift boxes can also be managed here."}},
  });
  finishPageScreen();

  pageBlank(2);
  pageSections({
      {"    Gift Boxes ",
       {"     - When serving or entertaining patrons, some may leave a gift.",
        "     - Your stash can only hold a maximum of SIX gifts.",
        "     - Any character can open up Gift Boxes, so check your stash often!"}},
      {"    General Stat Details (Without Class-Specific Bonuses)",
       {"     - VIT: Vitality, increases health.", "     - STR: Strength, increases damage.",
        "     - INT: Intelligence, increases magic.", "     - DEX: Dexterity, increases critical.",
        "     - WIS: Wisdom, increases HP and MP regen."}},
      {"    Guardian",
       {"     - Your Guardian will assist you in battle.",
        "     - You may summon it when it's meter is full."}},
      {"    Mysterious Artifact",
       {"     - Nobody knows what these artifacts are. Very mysterious."}},
  });
  finishPageScreen();

  pageBlank(2);
  pageSections({
      {"    Mute and Unmute Commands",
       {"     - \"mute\" will turn off all audio", "     - \"unmute\" will turn on all audio"}},
      {"    In-Game Screenshots",
       {"     - The F12 key will take a snapshot of the game.",
        "     - It will automatically be saved in the Screenshots folder."}},
      {"    Potato Weapons", {"     - Equipping these will grant you a +5% experience bonus."}},
      {"    Backing up Save Files",
       {"     - Files are located in the Data folder of the install directory.",
        "     - Copy over the entire Data folder to your desired location."}},
      {"    Weapon Masteries",
       {"     - Re-spec your mastery points for a price in the Colosseum.",
        "     - You will stop gaining mastery points past level 100."}},
  });
  finishPageScreen();

  pageBlank(2);
  // The Wisdom section's empty first row prints as a blank line between its heading and its text.
  pageSections({
      {"    Advanced Difficulties",
       {"     - INFERNO   : Hard enemies, Bonus EXP/GOLD, +10% Drop Rate.",
        "     - INFERNO+  : Very hard enemies, Bonus EXP/GOLD, +20% Drop Rate.",
        "     - INFERNO++ : Extremely difficult, Bonus EXP/GOLD, +30% Drop Rate."}},
      {"    Graveyard Folder",
       {"     Upon getting slain in Classic/Lunatic mode, a file will be created.",
        "     It holds your character's stats and various details of the life lost."}},
      {"    Wisdom",
       {"", "     MP regeneration from wisdom is currently capped at 33% of MAX MP."}},
  });
  finishPageScreen();
}

// One screen of centred rows under a centred heading, ending with a key prompt and a clear.
void showBodyTypesPage() {
  pageBlank(2);
  pageCentredHeading("Body Types");
  pageBlank();
  for (const char* row : kBodyTypeRows) printCentered(row);
  finishPageScreen();
}

// Clears the screen, prints the warning in colour 12 near the top, pushes the key prompt down with
// 21 blank rows and waits for a key. The ult/rage page then clears again itself, so the warning
// never shares a screen with it. That page's last screen is left on display for the caller.
void showWallOfTextNotice() {
  runConsoleCommand("CLS");
  pageBlank(2);
  setTextColor(12);
  printCentered("Important: You are about to be shown a very important WALL OF TEXT.");
  setTextColor(15);
  pageBlank(21);
  setTextColor(15);
  pauseForKey();
  setTextColor(15);
  out() << "\n";
  showUltRageMetersPage();
}
