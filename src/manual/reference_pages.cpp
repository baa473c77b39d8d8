/*
 * Prints the combat reference pages: the ult and rage meter walkthrough, status effects, boss
 * meters and enemy abilities, distances, combat mechanics and the affix legend. Legend rows,
 * abilities, distance marks and affix lists sit in constant tables that are walked through the
 * shared page helpers. Each screen ends with finishPageScreen's key prompt and clear. The ult/rage
 * page is the exception: it clears first itself, runs a console pause between paragraphs and ends
 * with padToPrompt, leaving its text up. printAffixesHeader reads the battle state, so during a
 * battle the affix screens are titled with the current enemy's tags.
 */
#include "manual/reference_pages.h"

#include <iterator>
#include <string>

#include "bosses/boss_meters.h"
#include "manual/page_layout.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"

namespace {

// A status tag printed in color, then its meaning in colour 15 on the same row. Tags are padded to
// one width so the dashes line up.
struct LegendRow {
  const char* tag;
  int color;
  const char* meaning;
};

// Bleed and Burn share both the letter [B] and colour 12, so in this legend only the name tells
// them apart.
constexpr LegendRow kEnemyStatuses[] = {
    {"   Bleed    [B]", 12, " - Lose 1% of current HP per turn. Can stack."},
    {"   Burn     [B]", 12, " - Lose 3%/2%/1% of current HP over 3 turns. Cannot stack."},
    {"   Frozen   [F]", 11, " - Cannot take any action for 2 turns. Can stack."},
    {"   Shock    [S]", 6, " - Interrupts charge/windup. 25% to increase by ONE per turn."},
    {"   Stun     [S]", 14, " - 4x Shock will Stun for 4 turns. Enemy remains helpless."},
    {"   Confuse  [C]", 16, " - 25% to hurt self on attack. Can be grappled more often."},
    {"   Enraged  [E]", 12, " - Charges at the player 25% more often, and +1% ATK per turn."},
    {"   Mark     [M]", 4, " - Deal 1% of enemy current HP. Consume deals an additional 3%."},
};
static_assert(std::size(kEnemyStatuses) == 8);

// Player-side statuses, printed after the enemy block on the same screen.
constexpr LegendRow kPlayerStatuses[] = {
    {"   Curse    [C]", 8, " - Can't ULT, -5% MAX MP, -10 RM/turn, hides status effects."},
    {"   Bleed    [B]", 12, " - Lose 5% of maximum HP per turn for 7 turns. Turns can stack."},
    {"   Wound    [W]", 13, " - Take damage when moving. Repositioning is less effective."},
    {"   Ensnare  [E]", 10, " - Player cannot reposition, run, nor heal."},
    {"   Poison   [P]", 10, " - Damage is dealt per turn--will get progressively worse."},
    {"   Slowed   [S]", 16, " - Charging enemies will connect in ONE turn instead of TWO."},
    {"   Exposed  [E]", 14, " - Take 50% extra damage from basic attacks."},
    {"   Ambush   [A]", 10, " - Next attack AMBUSH after 4x Reposition. Move CLOSE to enemy."},
};
static_assert(std::size(kPlayerStatuses) == 8);

// Two pieces on one row; pagePieces returns to colour 15 afterwards.
void printLegend(const LegendRow& row) {
  pagePieces({{row.color, row.tag}, {15, row.meaning}});
}

// The title is printed in colour 12 and the rule in white, each with a blank row above it.
struct AbilityRow {
  const char* title;
  const char* rule;
};
constexpr AbilityRow kAbilities[] = {
    {"    [CHARGELOT]", "       CHARGE   : Deals 50% more charge damage."},
    {"    [MANATHRESH]", "       THRESH   : Drains player of all MP, dealing damage."},
    {"    [DOOMCASTER]", "       DOOM     : Player's current HP is halved."},
    {"    [THORNGUARD]", "       THORNING : Bleeds and damages player when hit."},
};
static_assert(std::size(kAbilities) == 4);

// A section of the combat page: a green heading at four blanks and its white bullets.

struct DistanceMark {
  const char* mark;
  const char* name;
};
constexpr DistanceMark kDistanceMarks[] = {
    {" ", "Farthest"}, {".", "Farther"}, {",", "Far"},
    {"o", "Close"},    {"O", "Closer"},  {"@", "Closest"},
};
static_assert(std::size(kDistanceMarks) == 6);

// The affix legend: three screens, each under the shared header.
constexpr const char* kAffixScreen1[] = {
    "    <ALPHA>      = Always accompanied by a powerful minion.",
    "    <AFFLUENT>   = Yields double gold and experience rewards.",
    "    <BARBED>     = Will deal immense damage to you if you ULT.",
    "    <BLINDING>   = Obscures your move list for a while.",
    "    <CHAMPION>   = Will enrage more often, and are very powerful.",
    "    <CRIPPLING>  = Upon moving, 25% chance of crippling you.",
    "    <CURSING>    = Frequently inflicts you with the cursed status.",
    "    <DESECRATOR> = Will Bleed you frequently with large spikes.",
    "    <FAST>       = Swift and can dodge stuns. Slows you often.",
    "    <FOCUSED>    = Their attacks are impossible to dodge.",
    "    <GIGANTIC>   = Deals major damage to you often.",
    "    <HEALTHY>    = Have much more health than usual.",
    "    <IMMUNE>     = Are impervious to Ultimates.",
    "    <IMPOSING>   = Your heal power will diminish every other turn.",
    "    <INSIDIOUS>  = Grows stronger every turn.",
    "    <IRONCLAD>   = Takes 50% reduced damage from attacks.",
    "    <MOLTEN>     = Deals continuous damage to you.",
    "    <NIMBLE>     = Will dodge some specific attacks.",
    "    <NOXIOUS>    = Has a chance of poisoning you if Close.",
    "    <NUMBING>    = Hides your hit point values.",
};
// Pins the row count at 20. finishPageScreen only pads downward, so extra rows would push the
// prompt below the row it is meant for.
static_assert(std::size(kAffixScreen1) == 20);

// Fourteen affixes, an empty entry that prints as a blank line, then five bracketed enemy kinds.
constexpr const char* kAffixScreen2[] = {
    "    <OBSTINATE> = Heal themselves while guarding.",
    "    <PUNISHER>  = Wounds you if your HP is less than 50%.",
    "    <RESILIENT> = Heal themselves whenever you cast heal.",
    "    <RESISTANT> = Immune to all status effects.",
    "    <SAPPER>    = Continuously drain your MP.",
    "    <SHIELDING> = Guards much more often.",
    "    <SHROUDED>  = Hide their HP values from you.",
    "    <SILENCER>  = Breaks mantra and barrier often.",
    "    <SMITER>    = Drains your MP/RAGE/ULT often.",
    "    <UNSTABLE>  = Bleeds both you and itself often.",
    "    <VAMPIRIC>  = Heals themselves continuously.",
    "    <VENGEFUL>  = Deals heavy damage to you upon death.",
    "    <VICIOUS>   = Have extremely high attack power.",
    "    <WRANGLER>  = Ensnares you frequently with vines.",
    "",
    "    [CHARGELOT]  enemies deal ADDITIONAL damage when charging.",
    "    [MANATHRESH] enemies will THRESH your MP and deal damage.",
    "    [DOOMCASTER] enemies will DOOM your HP often, halving it.",
    "    [THORNGUARD] enemies will activate their THORNED ARMOR.",
    "    [EMPOWERED]  enemies are mini-bosses, and are tougher to kill.",
};
static_assert(std::size(kAffixScreen2) == 20);

// The last and shorter screen; finishPageScreen fills the remaining rows down to the prompt.
constexpr const char* kAffixScreen3[] = {
    "    <BLOODRUSH> = Bleeding stacks on player deal TRIPLE damage.",
    "    <CAUSTIC>   = Player starts combat with 50% Max HP.",
    "    <DANGEROUS> = Wounds player when Closest to player.",
    "    <DEMONIC>   = Deals 50% more damage, but loses 5% HP per turn.",
    "    <MASOCHIST> = Gains 1% ATK every time it takes damage.",
    "    <MIRRORING> = Gains 5% of player's ATK every turn.",
    "    <OPPORTUNE> = Deals 50% more damage if player is BLEEDING.",
    "    <PUNISHING> = Deals 50% more damage if player is under 50% Max HP.",
    "    <RANGED>    = Exposes player when Far from player.",
};
static_assert(std::size(kAffixScreen3) == 9);

// Prints a blank, the header, a blank, then the rows in white, and ends with a key prompt and a
// clear. N is taken from the array, so every row of the screen is printed.
template <std::size_t N>
void showAffixScreen(const char* const (&rows)[N]) {
  pageBlank();
  printAffixesHeader();
  pageBlank();
  for (const char* row : rows) pageRow(15, row);
  finishPageScreen();
}

}  // namespace

// Unlike the other pages here, this one clears first itself. A "spause" console command runs after
// each paragraph. The screen is padded down to the prompt but not cleared, leaving the text for
// the caller.
void showUltRageMetersPage() {
  runConsoleCommand("CLS");
  pageBlank(2);
  pagePieces({{15, "  Your two "},
              {10, "ULTIMATE"},
              {15, " attacks can interrupt [[CHARGING]] enemies."}});
  pageBlank();
  pageRow(15, "  To use an ULTIMATE attack, your ULT meter must be fully charged.");
  runConsoleCommand("spause");
  pageBlank();
  pageRow(15, "  After TWO sets of four attacks, the ULT meter will light up GREEN.");
  pageBlank();
  pagePieces({{10, "  [(4)     ]"}, {15, " <-- A meter that looks like this is ready to use."}});
  runConsoleCommand("spause");
  pageBlank();
  pageRow(15, "  The number inside the ULT meter, like (4), is your Combo Count.");
  pageBlank();
  pageRow(15, "  Chaining your attacks together will raise your RAGE Meter (RM).");
  runConsoleCommand("spause");
  pageBlank();
  pagePieces({{15, "  At FIVE stacks your RAGE meter (RM) turns BLUE -->"}, {11, " [(4)>>>>>]"}});
  pageBlank();
  pageRow(15, "  That is the RAGE ULT: heavy damage, restores MP and BREAKS guards.");
  pageBlank();
  runConsoleCommand("spause");
  pageRow(15, "  Both meters persist between battles, so nothing built up is wasted.");
  pageBlank();
  pagePieces({{15, "  LONG COMBOS before you ULT will "},
              {10, "MASSIVELY"},
              {15, " increase its damage."}});
  runConsoleCommand("spause");
  padToPrompt();
}

// One screen: the enemy legend, the player legend, then one row carrying both regen tags.
void showStatusEffectsPage() {
  pageBlank();
  pageRow(10, "                               Enemy Status Effects               ");
  pageBlank();
  for (const LegendRow& row : kEnemyStatuses) printLegend(row);
  pageBlank();
  pageRow(10, "                               Player Status Effects               ");
  pageBlank();
  for (const LegendRow& row : kPlayerStatuses) printLegend(row);
  // Two tag-and-meaning pairs share this row, four pieces in all.
  pagePieces({{10, "   HP Regen [+]"},
              {15, " - HP regenerates."},
              {11, "  MP Regen [+]"},
              {15, " - MP regenerates."}});
  finishPageScreen();
}

// Two screens. The first explains the four boss meters, one function each, with blank rows between
// them. The second lists the enemy abilities from kAbilities.
void showBossMetersPage() {
  pageBlank();
  pageRow(10, "                         List of Potential Boss METERS            ");
  pageBlank();
  explainTranslocationMeter();
  pageBlank();
  explainDivinationMeter();
  pageBlank();
  explainDecimationMeter();
  pageBlank();
  explainLacerationMeter();
  finishPageScreen();

  pageBlank();
  pageRow(10, "                       List of Potential Enemy ABILITIES");
  for (const AbilityRow& ability : kAbilities) {
    pageBlank();
    pageRow(12, ability.title);
    pageBlank();
    pageRow(15, ability.rule);
  }
  // A closing note under the abilities, printed in colour 7.
  pageRow(7, "        - Only Ult [R] or Guardian [G] can break thorning.");
  finishPageScreen();
}

// One screen: the six distance marks, the rules about distance, then the Far/Close definitions.
void showDistancesPage() {
  pageBlank(2);
  pageRow(10, "    Distance Mechanic");
  for (const DistanceMark& mark : kDistanceMarks) {
    // Built as a std::string so its c_str stays valid through the pagePieces call. For example,
    // {"o", "Close"} prints "     [o] = Close" with the o in colour 16.
    const std::string name = std::string("] = ") + mark.name;
    pagePieces({{15, "     ["}, {16, mark.mark}, {15, name.c_str()}});
  }
  pageBlank();
  pageRow(10, "    Distance Info");
  for (const char* row : {"     - Enemies that ambush you will start in Closest proximity.",
                          "     - Enemies that don't ambush you will start in Farthest proximity.",
                          "     - If enemies are Closest to you, they will start EXPOSING you.",
                          "     - You can increase your distance by 1 via REPOSITION or RUN.",
                          "     - You can increase your distance by 3 via using your ULTIMATE.",
                          "     - Grapples (300% ATK) can only be triggered if Close to enemy.",
                          "     - Hit Confirms (50% ATK) will only lead to a Grapple if Close."}) {
    pageRow(15, row);
  }
  pageBlank();
  pageRow(10, "    Definitions");
  // Going by kDistanceMarks, 'Far' covers Farthest, Farther and Far, and 'Close' covers Close,
  // Closer and Closest.
  pageRow(15, "     - 'Far' Perks will apply to ALL three distances with 'FAR'.");
  pageRow(15, "     - 'Close' Perks will apply to ALL three distances with 'CLOSE'.");
  finishPageScreen();
}

// Three screens: bonuses and meters first, then enemy and player actions, then the daze note
// alone.
void showCombatPage() {
  pageBlank();
  pageCentredHeading("Misc Combat");
  pageBlank();
  pageSections({
      {"    Kill Streak Bonus",
       {"     - Fighting enemies back to back will result in bonus EXP and DAMAGE.",
        "     - EXP and DAMAGE bonus maxes out at THREE stacks (+3%/+6%/+10%).",
        "     - Running, healing outside of combat, and visiting town will reset this."}},
      {"    Rage Meter (RM)",
       {"     - This bar increases as you perform combos.",
        "     - This meter has a value between 0 and 30."}},
      {"    Ultimate/ULT Info",
       {"     - Players cannot run when their ULT is charged.",
        "     - This is an intentional game mechanic."}},
      {"    Move Set Swapping",
       {"     - After using a Finisher, your move set will swap.",
        "     - After Repositioning TWO times in a row, your move set will swap."}},
      {"    Unarmed Combo Bonus",
       {"     - Using Fists enables combo on hit to increase by 2, up from 1."}},
  });
  finishPageScreen();

  pageBlank(2);
  pageSections({
      {"    Winding Up (Enemy)",
       {"     - All enemies have a 10% chance to Wind Up per turn.",
        "     - Winding Up can only trigger when enemy is Close.",
        "     - Player can reposition to move away from the WIND UP.",
        "     - After winding up, player will get MEGA-PUMMELED. 33% Wound chance.",
        "     - Damage taken scales up with with EXPOSED stacks.",
        "     - Getting MEGA-PUMMELED will void any potential GRAPPLE attempt."}},
      {"    Ambushing (Player)",
       {"     - After repositioning FOUR times, player's next attack will AMBUSH.",
        "     - This will DAZE the enemy, and increase player's Combo Count by SIX."}},
      {"    Hit Confirms, Grapples, Charges, and Focus (Player)",
       {"     - Context buttons will sometimes trigger upon a successful reposition.",
        "     - Hit Confirms staggers enemies so that you may GRAPPLE them afterwards.",
        "     - Grapples deal ~300% damage and dazes enemies.",
        "     - Charges deal INSANE damage, more the farther you are; they hit 33%.",
        "     - Charge to-hit percentage scales with combo count at a rate of 1%.",
        "     - Upon attempting to charge, player will move three steps closer to enemy.",
        "     - Focus will double the current combo count."}},
  });
  finishPageScreen();

  pageBlank(2);
  pageRow(10, "    Daze/Dazing");
  pageRow(15, "     - Prevents enemies from attack for that turn.");
  pageRow(15, "     - Interrupts CHARGE and WIND-UP as well.");
  finishPageScreen();
}

// Prints the green title centred above each affix screen. It joins the four enemy tag strings.
// Only when inBattle is non-zero and the joined text is non-empty does it show "ENEMY: " followed
// by that text; otherwise it shows "List of Affixes". For example, outside a battle, or against an
// enemy with no tags, the generic title appears.
void printAffixesHeader() {
  setTextColor(10);
  const std::string tags = enemyAffix1 + enemyAffix2 + enemyAffix3 + enemyTitle;
  if (inBattle != 0 && !tags.empty()) {
    printCentered("ENEMY: " + tags);
  } else {
    printCentered("List of Affixes");
  }
  setTextColor(15);
}

// Three screens in order, each under the same header.
void showAffixesPage() {
  showAffixScreen(kAffixScreen1);
  showAffixScreen(kAffixScreen2);
  showAffixScreen(kAffixScreen3);
}
