/*
 * Prints the manual's pages on game activities from fixed text, building every row through the
 * shared page helpers and ending each page with finishPageScreen. Local helpers cover the repeated
 * layouts: overviewTop for the heading block, bullets for a list of bullet rows, Section for a
 * heading paired with its bullets, and craftingSection for the labelled crafting blocks. Some
 * pages clear the console with CLS first, and others print below whatever is already on screen.
 */
#include "manual/activity_pages.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "manual/page_layout.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// The shared form of the overview pages: an optional clear, two blank rows, the heading at
// four blanks, a blank row, the body, then the row budget and the prompt.
void overviewTop(bool clearFirst, const char* heading) {
  // Only some callers pass true. The factions and potatoes pages pass false and print below the
  // current screen contents.
  if (clearFirst) runConsoleCommand("CLS");
  pageBlank(2);
  pageRow(10, heading);
  pageBlank();
}

// Prints one bullet row per entry, in order. An empty list prints nothing.
void bullets(std::initializer_list<const char*> rows) {
  for (const char* row : rows) pageBullet(row);
}

// Pairs a heading with its bullet rows, so a page can loop over a braced list of sections and
// print a heading, its bullets and a blank row for each one.
struct Section {
  const char* heading;
  std::initializer_list<const char*> rows;
};

// Prints the label with 12 and each line with 15, then a blank row, then issues spause. The basics
// page therefore runs spause three times, once after each of its sections.
void craftingSection(const char* label, std::initializer_list<const char*> rows) {
  pageRow(12, label);
  for (const char* row : rows) pageRow(15, row);
  pageBlank();
  runConsoleCommand("spause");
}

}  // namespace

void showCraftingBasicsPage() {
  runConsoleCommand("CLS");
  pageBlank(2);
  // Pads the title to 78 characters: 34 spaces, the 12 characters of Crafting 101, then 32 spaces.
  pageRow(10, std::string(34, ' ') + "Crafting 101" + std::string(32, ' '));
  pageBlank();
  craftingSection("    [INTERFACE]",
                  {"     Progress:   If bar is filled, the craft is a SUCCESS.",
                   "     Durability: If this reaches 0, the craft is a FAILURE.",
                   "     Heat:       If the heat gets too high, durability is HALVED.",
                   "     Quality:    The higher the quality, the BETTER the item!"});
  craftingSection("    [HAMMER]",
                  {"     Light:   Very little heat. Increases progress, but lacks quality.",
                   "     Medium:  Very fast progress, generates a little bit of quality.",
                   "     Strong:  Increases quality greatly, but slow and heat intensive.",
                   "     Wait:    Decreases both heat and progress.",
                   "     Etc:     Experiment with the rest of the crafting options!"});
  craftingSection("    [GOAL]", {"     - Keep an eye on DURABILITY. Don't OVERHEAT the item!",
                                 "     - Finish the item with the DURABILITY between 1 and 50.",
                                 "     - Skill LEVEL goes up if the above two conditions are met.",
                                 "     - Remember, get your QUALITY rating as high as possible!"});
  finishPageScreen();
}

void showCraftingInfoPage() {
  // Prints the whole basics page first, including its finishPageScreen call, then adds the extra
  // sections below it without clearing.
  showCraftingBasicsPage();
  pageBlank(2);
  pageCentredHeading("Additional Crafting Info");
  pageBlank();
  for (const Section& section :
       {Section{"    Skill Level", {"Gives a bonus to starting Quality equal to level."}},
        Section{"    Hammer Level", {"Higher levels increases Quality given per crafting hit."}},
        Section{"    Stock Level",
                {"The sum of all of your crafting materials divided by 10.",
                 "Gives a bonus to starting Quality equal to level."}},
        Section{"    Buffer Amount",
                {"On failed crafting attempts, 10% of Quality is stored.",
                 "Gives a bonus to starting Quality equal to amount."}},
        Section{"    New Crafting Options",
                {"Unlocked at Crafting Level 5, 10, 15, 20, 30, and 40."}}}) {
    // Headings are printed with 10, the same first argument overviewTop uses for its heading.
    pageRow(10, section.heading);
    bullets(section.rows);
    pageBlank();
  }
  finishPageScreen();
}

void showColosseumPage() {
  // Starts with a single blank row and no clear, unlike the pages built on overviewTop.
  pageBlank();
  // The title row is 56 characters long: 31 spaces, the 16 characters of Colosseum Events, then 9
  // spaces.
  pageRow(10, std::string(31, ' ') + "Colosseum Events" + std::string(9, ' '));
  pageBlank();
  for (const Section& section :
       {Section{"    Arena",
                {"Face off against enemies to WIN Soul Shards.",
                 "You will win ONE soul shard every other victory.",
                 "Your opponents will get progressively more difficult."}},
        Section{"    Ranked Matchmaking Basics",
                {"Ranked matchmaking puts your skill to the test.",
                 "Gain ONE skill point every time you move up a league.",
                 "There are NINE ranks in all, from Wood to Grandmaster."}},
        Section{"    What is ELO in Ranked Matchmaking?",
                {"ELO stands for \"Electronic Leadership Order\" rating. Probably.",
                 "The higher the number, the greater your skill.",
                 "A true pro takes their ELO very, very seriously.",
                 "Reach certain thresholds to advance your rank.",
                 "You gain SKILL points as you progress through the ranks."}},
        Section{"    Ranked Matchmaking Progression",
                {"WOOD >> COPPER >> BRONZE >> SILVER >> GOLD >> PLATINUM",
                 "DIAMOND >> MASTER >> GRANDMASTER"}}}) {
    pageRow(10, section.heading);
    bullets(section.rows);
    pageBlank();
  }
  finishPageScreen();
}

void showKeystonesPage() {
  overviewTop(true, "    Keystone Portals Overview");
  bullets({"Portals to new, randomised dungeons open up periodically.",
           "These dungeons are more challenging than the main quest line.",
           "A boss awaits whoever reaches the end of a dungeon.",
           "Defeating the boss gives a guaranteed chest drop.",
           "Wardrobes can also drop from these bosses."});
  pageBlank();
  // The trailing space in this heading is printed exactly as written.
  pageRow(10, "    Additional Info ");
  pageBlank();
  bullets({"The Legendary weapon drop rate is INCREASED in these dungeons.",
           "Ascendant weapons can ONLY be found from dungeon bosses."});
  finishPageScreen();
}

void showWardrobePage() {
  overviewTop(true, "    Wardrobe Overview");
  bullets({"Wardrobes are dropped only by Keystone Portal BOSSES.",
           "They have a 25% drop chance, with +8% drop chance in Inferno.",
           "Once dropped, they are available in the wardrobe section.",
           "Only one wardrobe can be equipped at a time.",
           "Wardrobes can be LEVELED UP with Adornment Shards.",
           "These shards have a 33% chance to drop in keystone reward chests."});
  finishPageScreen();
}

void showAugmentsPage() {
  overviewTop(true, "    Augments");
  bullets({"Augments allow for advanced customization of your character.",
           "They are very rare, and can ONLY be found in Classic or Lunatic mode."});
  pageBlank();
  // A blank row separates the rarity rules above from the three doubling conditions below.
  bullets({"Your chances to find one will DOUBLE on Inferno Difficulty.",
           "Your chances to find one will DOUBLE on Monster Power Level 5.",
           "Your chances to find one will DOUBLE at Player Level 300."});
  finishPageScreen();
}

void showMercenariesPage() {
  // Each entry holds a class name and its perk text. The static_assert below keeps the table at
  // six rows, one per class listed.
  static constexpr const char* kPerks[][2] = {
      {"Barbarian", "Grant 25% chance to break enemy GUARD every turn."},
      {"Paladin", "Grant 25% chance to reduce EXPOSE by 2 every turn."},
      {"Assassin", "Mercenary will deal DOUBLE damage to BLEEDING enemies."},
      {"Wizard", "Grant 25% chance to CONFUSE enemy every turn."},
      {"Druid", "Grant 25% chance to reduce BLEED by 2 every turn."},
      {"Ranger", "Mercenary will deal TRIPLE damage against FAR enemies."},
  };
  static_assert(std::size(kPerks) == 6);
  overviewTop(true, "    Mercenary Overview");
  bullets({"Mercenaries take refuge at the Blacksmith's Forge.",
           "During combat they assist you, dealing bonus damage.",
           "Every turn, one gold is deducted from your inventory.",
           "If you run out of gold during combat, they retreat to the Forge.",
           "DISMISS mercenaries that are too inept for your liking.",
           "More advanced mercenaries join later, so make room for them."});
  pageBlank();
  pageRow(10, "    Mercenary Class Perks");
  pageBlank();
  // Perks are printed with pageListRow, passing the name, 9 and the text, instead of through
  // bullets.
  for (const auto& perk : kPerks) pageListRow(perk[0], 9, perk[1]);
  finishPageScreen();
}

void showMonsterPowerPage() {
  overviewTop(true, "    Monster Power (Difficulty Adjustment)");
  bullets({"This bar adjusts the difficulty of enemies.",
           "The changes are GLOBAL, and apply to ALL areas.",
           "Higher difficulties yield higher experience and gold drops.",
           "To adjust the power level, press [Z] or [X] accordingly."});
  pageBlank();
  // The level rows go to pageRow with 15 as they are, with no bullet, so their own leading spaces
  // set the indent.
  for (const char* row :
       {"    Level [0]:  +00% Gold/Exp Gain", "    Level [1]:  +35% Gold/Exp Gain",
        "    Level [2]:  +70% Gold/Exp Gain", "    Level [3]: +110% Gold/Exp Gain",
        "    Level [4]: +160% Gold/Exp Gain", "    Level [5]: +215% Gold/Exp Gain"}) {
    pageRow(15, row);
  }
  finishPageScreen();
}

void showFactionsPage() {
  // Passes false, so this page prints onto whatever the previous page left on screen.
  overviewTop(false, "    Faction Allegiances");
  bullets({"Neutral, The Resistance and The Brotherhood are factions.",
           "Each of them holds a different ideology.",
           "Reading certain pamphlets will shift your faction allegiance.",
           "Certain milestones of dedication will be rewarded.",
           "All weapons found are forged by a certain faction (RES, NEU, BRO).",
           "Gain 20% BONUS DAMAGE if the faction type aligns with your own.",
           "Your faction standings can be seen on the character page."});
  finishPageScreen();
}

void showPotatoesPage() {
  // Also skips the clear, so the potatoes rules print on the same screen as any earlier page.
  overviewTop(false, "    Potatoes");
  bullets({"The first rule of potatoes is: you have to talk about potatoes.",
           "The second rule of potatoes is: you have to eat potatoes.",
           "The third rule of potatoes is: you must do what the potato says.",
           "The fourth rule of potatoes is: trust in the power of the spud.",
           "The fifth rule of potatoes is: there will always be more rules."});
  finishPageScreen();
}
