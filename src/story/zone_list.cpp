/*
 * Rebuilds the six zone menu rows and the current objective from story progress. Act 1's rows are
 * always worked out first, and each completed act then lets the next act's builder overwrite rows.
 * The latest act that applies therefore decides what a row shows, and objectiveText ends with the
 * objective of the last assignment that carried one. Every text passes through assignRow, which
 * also darkens the town for gate rows, and fitRows finally forces each row to 32 characters. Rows
 * that no builder assigns keep what they held before the call.
 */
#include "story/zone_list.h"

#include <array>
#include <string_view>

#include "state/abilities.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/act_completion.h"

// Holds its value until a row assignment carries an objective; a pass in which no assignment
// carries one leaves the previous objective in place.
std::string objectiveText = "null";

namespace {

// The menu column width. kBlank is exactly this many spaces, and allFit checks every table text
// against it.
constexpr std::size_t kRowWidth = 32;
constexpr const char* kBlank = "                                ";

// Indexed by row - 1, so rows 1 to 6 map to the six menu strings in order.
std::string* const kRows[6] = {&zoneMenuRow1, &zoneMenuRow2, &zoneMenuRow3,
                               &zoneMenuRow4, &zoneMenuRow5, &zoneMenuRow6};

// row must be 1 to 6. This file only ever sets townDark to 1 and never sets it back, so once a
// gate row darkens the town it stays dark for the rest of the pass.
void assignRow(int row, const char* text, const char* objective, bool dark) {
  *kRows[row - 1] = text;
  if (objective != nullptr) objectiveText = objective;
  if (dark) townDark = 1;
}

// A null text counts as fitting, so optional fields pass. Any other text must be exactly 32
// characters, not merely at most 32.
constexpr bool fits(const char* text) {
  return text == nullptr || std::string_view(text).size() == kRowWidth;
}

// Act 1: per row, the first variant whose test holds is shown; none may hold.
struct Variant {
  // The menu row, 1 to 6, that this entry competes for.
  int row;
  // Called on every pass, so the same table follows the story flags as they change.
  bool (*holds)();
  const char* text;
  const char* objective;  // nullptr: the row leaves the objective as it was
  // True for gate rows; assignRow then sets townDark.
  bool dark;
};

constexpr const char* kGate16 = " [1] -Gate 16-           (--?--)";
constexpr const char* kRogueCamp = " [2] + Rogue Camp +      (06-10)";
constexpr const char* kGuardiansTrail = "Defeat the Guardians and power the portal.";

// Order matters: within a row, entries are tried in array order, so a catch-all must come after
// the exact cases, as the always-true last entry of row 1 does. Example: blueSlimeDefeated 1,
// zone1Victories 3 and ultUnlocked 0 skip the first three row-1 entries and pick Investigate. Row
// 5's first entry catches every zone4Victories below 5, so the later row-5 tests run only with 5
// or more wins and need not repeat that check.
constexpr std::array<Variant, 30> kAct1 = {{
    {1, [] { return blueSlimeDefeated == 0 && tutorialOn == 1; }, kGate16,
     "Reach Gate 16. (Press \"1\" on your keyboard. Press \"Enter\".)", false},
    {1, [] { return blueSlimeDefeated == 0 && tutorialOn == 0; }, kGate16, "Reach Gate 16. ",
     false},
    {1, [] { return zone1Victories == 0 && ultUnlocked == 0; }, " [1] -> Grassy Fields    (01-05)",
     "Search the Grassy Fields for another Gate.", false},
    {1, [] { return zone1Victories >= 1 && ultUnlocked == 0; }, " [1] -> Investigate             ",
     "Walk towards the burly figure up ahead.", false},
    {1, [] { return true; }, " [1] -> Divadezoz Fields (01-05)",
     "Search the fields of Divadezoz for another Gate.", false},

    {2, [] { return zone1Victories < 5 && terminalDefeated == 0; }, kBlank, nullptr, false},
    {2, [] { return zone1Victories >= 5 && terminalDefeated == 0; },
     " [2] -Gate 17-           (--?--)", "Open Gate 17 and defeat The Terminal.", true},
    {2, [] { return zone2Victories == 0 && terminalDefeated == 1; }, kRogueCamp,
     "Save the village! Destroy the raiders in the Rogue Camp.", false},
    {2, [] { return zone2Victories == 1 && terminalDefeated == 1; }, kRogueCamp,
     "Save the village! Three elites remain in the Rogue Camp.", false},
    {2, [] { return zone2Victories == 2 && terminalDefeated == 1; }, kRogueCamp,
     "Save the village! Two elites remain in the Rogue Camp.", false},
    {2, [] { return zone2Victories == 3 && terminalDefeated == 1; }, kRogueCamp,
     "Save the village! One elite remains in the Rogue Camp.", false},
    // A count below 4 that is not 0 to 3 shows the camp and keeps the objective.
    {2, [] { return zone2Victories < 4 && terminalDefeated == 1; }, kRogueCamp, nullptr, false},
    {2, [] { return zone2Victories >= 4 && terminalDefeated == 1; },
     " [2] -> Lost Woods       (06-10)", "Find your way through the Lost Woods.", false},

    {3, [] { return zone2Victories < 5 && doctorDefeated == 0; }, kBlank, nullptr, false},
    {3, [] { return zone2Victories >= 5 && doctorDefeated == 0; },
     " [3] -Rusted Gate-       (--?--)", "Break down the Rusted Gate.", true},
    {3, [] { return zone3Victories < 4 && doctorDefeated == 1 && arenaRank < 2; },
     " [3] -Rusted Gate-       (11-15)", "Improve your skills in the Colosseum. (Rank 2 Required)",
     false},
    {3, [] { return zone3Victories < 4 && doctorDefeated == 1 && arenaRank >= 2; },
     " [3] + Monastery +       (11-15)", "Clear the Monastery of enemies.", false},
    {3, [] { return zone3Victories >= 4 && doctorDefeated == 1 && arenaRank >= 2; },
     " [3] -> Underground Path (11-15)", "Descend further into darkness.", false},

    {4, [] { return zone3Victories < 5 && reaperDefeated == 0; }, kBlank, nullptr, false},
    {4, [] { return zone3Victories >= 5 && reaperDefeated == 0; },
     " [4] -Cellar Door-       (--?--)", "Open the Cellar Door.", true},
    {4, [] { return zone4Victories >= 4 && reaperDefeated == 1; },
     " [4] -> Dark Tunnel      (16-25)", "Keep exploring the Dark Tunnel.", false},
    {4, [] { return zone4Victories < 4 && reaperDefeated == 1; },
     " [4] + Butcher's Lair +  (16-25)", "Explore the Butcher's Lair.", false},

    {5, [] { return zone4Victories < 5; }, kBlank, nullptr, false},
    {5, [] { return mysticGuardianFought == 0; }, " [5] -Spectral Gate-     (--?--)",
     "Step through the shimmering gate.", true},
    {5, [] { return mysticGuardianFought == 1 && chaosOrbs >= 4; },
     " [5] -> Guardians' Rift  (26-30)", "Nothing is displayed.", false},
    {5, [] { return mysticGuardianFought == 1 && chaosOrbs < 4; },
     " [5] + Guardians' Rift + (26-30)", kGuardiansTrail, false},

    {6, [] { return mysticGuardianFought == 0; }, kBlank, nullptr, false},
    {6, [] { return mysticGuardianFought == 1 && chaosOrbs < 4 && act1Complete == 0; },
     " [6] -Locked Portal-     (--?--)", kGuardiansTrail, false},
    {6,
     [] {
       // Row 6 with four or more orbs and act1Complete 0 splits on fallenFought: 0 opens the
       // Glowing Portal and 1 shows The Rift. With act1Complete 1 no entry holds, and the row is
       // left for the later acts.
       return mysticGuardianFought == 1 && fallenFought == 0 && chaosOrbs >= 4 && act1Complete == 0;
     },
     " [6] + Glowing Portal +  (--?--)", "The Portal is now open.", true},
    {6,
     [] {
       // A mysticGuardianFought value other than 0 or 1 matches no row-6 entry at all, and the row
       // keeps its earlier text.
       return mysticGuardianFought == 1 && fallenFought == 1 && chaosOrbs >= 4 && act1Complete == 0;
     },
     " [6] + The Rift +        (--?--)", "Defeat the fallen one.", true},
}};

// Acts 2 and 3: a row is blank until the zone above has 5 wins, then a dark gate until its
// boss falls, then a lair until its own zone has 4 wins, then the open zone.
struct GatedRow {
  double* previousWins;  // nullptr on row 1, which depends on its boss alone
  // Read as a flag: 0 shows the gate, 1 the lair or zone, and any other value leaves the row
  // unchanged.
  double* boss;
  // Wins in this row's own zone: below 4 the row shows the lair, at 4 or more the open zone.
  double* ownWins;
  const char* gateText;
  const char* gateObjective;
  const char* lairText;
  const char* lairObjective;
  const char* zoneText;
  const char* zoneObjective;  // nullptr on row 5, which counts down instead
};

// Row 6 of a middle act: blank until previousWins reaches 10, then a dark gate while boss is 0.
struct FinalRow {
  double* previousWins;
  double* boss;
  const char* text;
  const char* objective;
};

// One act's table for showMiddleAct. kAct2 and kAct3 share this layout and differ only in texts
// and counters.
struct MiddleAct {
  std::array<GatedRow, 5> rows;
  std::array<const char*, 6> countdown;  // row 5's objective at 4 to 9 wins in its zone
  FinalRow last;
};

// Rows 2 to 5 read the zone counter of the row above as previousWins and their own counter as
// ownWins. For example, zone8Victories is row 2's own wins and row 3's previous wins.
constexpr MiddleAct kAct2 = {
    {{
        {nullptr, &adamDefeated, nullptr, " [1] -Caldora Gate-      (--?--)",
         "A familiar figure awaits you outside the city walls.", nullptr, nullptr,
         " [1] -> City of Caldora  (31-35)", "Explore the mechanical City of Caldora."},
        {&zone7Victories, &seekerDefeated, &zone8Victories, " [2] -Outer Caldora-     (--?--)",
         "Proceed through to the other side of Caldora.", " [2] + Caldora Plaza +   (36-40)",
         "Clear out the Plaza.", " [2] -> Secluded Path    (36-40)",
         "Explore the outskirts of town."},
        {&zone8Victories, &crusherDefeated, &zone9Victories, " [3] -Crumbling Gate-    (--?--)",
         "Smash the gate, and enter the ruins.", " [3] + Forgotten Ruins + (41-45)",
         "Destroy the remnants of a time past.", " [3] -> Runic Passage    (41-45)",
         "Take the Runic Passage deeper into the ruins."},
        {&zone9Victories, &machinistDefeated, &zone10Victories, " [4] -Defiled Crypt-     (--?--)",
         "Enter the Defiled Crypt.", " [4] + Old Workshop +    (46-50)",
         "Explore the Workshop and exterminate the inhabitants.",
         " [4] -> Ancient Tunnel   (51-55)", "Take the ancient tunnel underground."},
        {&zone10Victories, &cynDefeated, &zone11Victories, " [5] -Tempered Gate-     (--?--)",
         "Find a way inside the vault.", " [5] + The Stronghold +  (56-60)",
         "Battle the vault guards.", " [5] -> Spiral Staircase (56-60)", nullptr},
    }},
    {"Six enemies remain in the Spiral Staircase.", "Five enemies remain in the Spiral Staircase.",
     "Four enemies remain in the Spiral Staircase.",
     "Three enemies remain in the Spiral Staircase.", "Two enemies remain in the Spiral Staircase.",
     "One enemy remains in the Spiral Staircase."},
    {&zone11Victories, &keeperDefeated, " [6] + The Vault +       (--?--)",
     "Proceed into the Iron Vault and destroy The Keeper."},
};

// The same chaining as Act 2, from zone13Victories to zone17Victories. The countdown again names
// row 5's zone, here the Dark Tunnel.
constexpr MiddleAct kAct3 = {
    {{
        {nullptr, &adam2Defeated, nullptr, " [1] -Purgatory Gate-    (--?--)",
         "An ashen figure stands before the gate.", nullptr, nullptr,
         " [1] -> Bloody Causeway  (61-65)",
         "Purge the souls of the damned and find the lost gate."},
        {&zone13Victories, &penitentDefeated, &zone14Victories, " [2] -Demonic Gate-      (--?--)",
         "Fear no evil, absolve the damned.", " [2] + Dark Graveyard +  (66-70)",
         "Smite the undead and free them from this world.", " [2] -> Drowned Tunnel   (66-70)",
         "Wade through the catacombs."},
        {&zone14Victories, &tribunalDefeated, &zone15Victories, " [3] -Crumbling Temple-  (--?--)",
         "Cross over into the Crumbling Temple.", " [3] + Cursed Dome +     (71-75)",
         "Make your way through the Cursed Dome.", " [3] -> Fiery Passage    (71-75)",
         "Navigate your way through the Fiery Passage."},
        {&zone15Victories, &megalithDefeated, &zone16Victories, " [4] -Defiled Crypt-     (--?--)",
         "Enter the Defiled Crypt.", " [4] + Bleeding Tomb +   (76-80)",
         "Find the entrance to the Scalding River.", " [4] -> Scalding River   (76-80)",
         "Cross the Scalding River with all your flesh intact."},
        {&zone16Victories, &revenantDefeated, &zone17Victories, " [5] -Molten Gate-       (--?--)",
         "Open the Molten Gate.", " [5] + The Black Cave +  (81-85)",
         "Stumble through The Black Cave.", " [5] -> Dark Tunnel      (81-85)", nullptr},
    }},
    {"Six enemies remain in the Dark Tunnel.", "Five enemies remain in the Dark Tunnel.",
     "Four enemies remain in the Dark Tunnel.", "Three enemies remain in the Dark Tunnel.",
     "Two enemies remain in the Dark Tunnel.", "One enemy remains in the Dark Tunnel."},
    {&zone17Victories, &matronDefeated, " [6] + The Heart +       (--?--)",
     "Destroy the heart of corruption."},
};

// Act 4: six paths open at once, each with its win count and cleared flag.
struct PathRow {
  double* wins;
  double* cleared;
  const char* gate;      // no win yet
  const char* path;      // 1 to 4 wins
  const char* deepPath;  // 5 to 9 wins
  const char* platform;  // 10 wins, the Legion Warrior still standing
};

// Shown in place of a path's row once it is cleared with 10 or more wins; indexed the same way as
// kAct4.
constexpr const char* kEmptyAbyss[6] = {
    " [1] -> Empty Abyss      (--?--)", " [2] -> Empty Abyss      (--?--)",
    " [3] -> Empty Abyss      (--?--)", " [4] -> Empty Abyss      (--?--)",
    " [5] -> Empty Abyss      (--?--)", " [6] -> Empty Abyss      (--?--)",
};

// Index i is menu row i + 1, and the same index picks the path's kEmptyAbyss text.
constexpr std::array<PathRow, 6> kAct4 = {{
    {&zone19Victories, &darkPathCleared, " [1] -> Dark Gate        (--?--)",
     " [1] -> Dark Path        (--?--)", " [1] -> Shadow Path      (--?--)",
     " [1] + Onyx Platform +   (--?--)"},
    {&zone20Victories, &earthPathCleared, " [2] -> Earth Gate       (--?--)",
     " [2] -> Earth Path       (--?--)", " [2] -> Crusted Path     (--?--)",
     " [2] + Opal Platform +   (--?--)"},
    {&zone21Victories, &waterPathCleared, " [3] -> Water Gate       (--?--)",
     " [3] -> Water Path       (--?--)", " [3] -> Slippery Path    (--?--)",
     " [3] + Azure Platform +  (--?--)"},
    {&zone22Victories, &windPathCleared, " [4] -> Wind Gate        (--?--)",
     " [4] -> Wind Path        (--?--)", " [4] -> Gusty Path       (--?--)",
     " [4] + Basalt Platform + (--?--)"},
    {&zone23Victories, &firePathCleared, " [5] -> Fire Gate        (--?--)",
     " [5] -> Fire Path        (--?--)", " [5] -> Infernal Path    (--?--)",
     " [5] + Scoria Platform + (--?--)"},
    {&zone24Victories, &lightPathCleared, " [6] -> Light Gate       (--?--)",
     " [6] -> Light Path       (--?--)", " [6] -> Blinding Path    (--?--)",
     " [6] + Pearl Platform +  (--?--)"},
}};

// Act 5: the final gate, then the way to Inferno; by finalBossDefeated, then difficultyTier.
struct FinalGate {
  // Compared with finalBossDefeated != 0.
  bool bossDefeated;
  // Compared with difficultyTier != 0, so any tier above 0 selects these entries.
  bool inferno;
  const char* text;
  const char* objective;
};

// The four entries cover every pair of outcomes of the two tests, so showAct5 always finds exactly
// one. Example: finalBossDefeated 1 with difficultyTier 0 picks the Inferno Difficulty row.
constexpr std::array<FinalGate, 4> kAct5 = {{
    {false, false, " [1] + Infernal Gate +   (--?--)", "The Infernal Guardian awaits you."},
    {false, true, " [1] + Eternal Gate +    (--?--)", "The Eternal Guardian awaits you."},
    {true, false, " [1] Inferno Difficulty  (--?--)",
     "With the Infernal Guardian vanquished, Inferno awaits."},
    {true, true, kBlank, "With the Eternal Guardian vanquished, you are now free."},
}};

// Evaluated by the compiler through the static_assert below, so a menu text one character short or
// long stops the build. Only menu texts are checked; objectives may have any length.
constexpr bool allFit() {
  for (const Variant& v : kAct1)
    if (!fits(v.text)) return false;
  for (const MiddleAct* act : {&kAct2, &kAct3}) {
    for (const GatedRow& r : act->rows) {
      if (!fits(r.gateText) || !fits(r.lairText) || !fits(r.zoneText)) return false;
    }
    if (!fits(act->last.text)) return false;
  }
  for (const PathRow& p : kAct4) {
    if (!fits(p.gate) || !fits(p.path) || !fits(p.deepPath) || !fits(p.platform)) return false;
  }
  for (const char* text : kEmptyAbyss)
    if (!fits(text)) return false;
  for (const FinalGate& gate : kAct5)
    if (!fits(gate.text)) return false;
  return fits(kBlank);
}
static_assert(allFit(), "every zone row is 32 characters");

void showAct1() {
  // Each row is filled from its first matching entry only; with no match the row keeps whatever it
  // held.
  for (int row = 1; row <= 6; ++row) {
    for (const Variant& v : kAct1) {
      if (v.row == row && v.holds()) {
        assignRow(row, v.text, v.objective, v.dark);
        break;
      }
    }
  }
}

// Maps 4 wins to entry 0 and 9 wins to entry 5, so the text names 10 - wins enemies left: 6 wins
// gives "Four enemies remain". Any other count, including 10 or more, gives nullptr, which leaves
// the objective as it was.
const char* countdownFor(const MiddleAct& act, double wins) {
  for (int i = 0; i < 6; ++i) {
    if (wins == 4 + i) return act.countdown[i];
  }
  return nullptr;
}

void showMiddleAct(const MiddleAct& act) {
  for (int i = 0; i < 5; ++i) {
    const GatedRow& r = act.rows[i];
    const int row = i + 1;
    const double boss = *r.boss;
    // Row 1 has no zone above it. Its boss flag alone picks the dark gate or the open zone, never
    // the blank row or a lair.
    if (r.previousWins == nullptr) {
      if (boss == 0) assignRow(row, r.gateText, r.gateObjective, true);
      if (boss == 1) assignRow(row, r.zoneText, r.zoneObjective, false);
      continue;
    }
    const double previous = *r.previousWins;
    const double own = *r.ownWins;
    // The boss flag decides before the row's own wins do, so a row stays blank or gated however
    // many wins its own zone has. Example: previous 5 with boss 0 gives the dark gate; boss 1 with
    // own 2 gives the lair.
    if (previous < 5 && boss == 0) {
      assignRow(row, kBlank, nullptr, false);
    } else if (previous >= 5 && boss == 0) {
      assignRow(row, r.gateText, r.gateObjective, true);
    } else if (own < 4 && boss == 1) {
      assignRow(row, r.lairText, r.lairObjective, false);
    } else if (own >= 4 && boss == 1) {
      // Only row 5 has a null zoneObjective, so only row 5's objective follows the countdown.
      const char* objective = r.zoneObjective ? r.zoneObjective : countdownFor(act, own);
      assignRow(row, r.zoneText, objective, false);
    }
  }
  // Row 6 needs 10 wins in the fifth zone, not the 5 the other rows need. Once its boss is
  // defeated the row is not assigned and keeps its earlier text.
  if (*act.last.previousWins < 10) {
    assignRow(6, kBlank, nullptr, false);
  } else if (*act.last.boss == 0) {
    assignRow(6, act.last.text, act.last.objective, true);
  }
}

void showAct4() {
  // Set on every Act 4 pass before any row, and no Act 4 row carries an objective of its own, so
  // this stays the objective while Act 4 is shown.
  objectiveText = "Travel to each platform and destroy the Legion Warriors.";
  for (int i = 0; i < 6; ++i) {
    const PathRow& p = kAct4[i];
    const double wins = *p.wins;
    const double cleared = *p.cleared;
    const char* text = nullptr;
    // Wins are compared as ranges, so a fractional count such as 4.5 still lands on the path text.
    // A path marked cleared with fewer than 10 wins, or a cleared value other than 0 or 1, matches
    // no branch and leaves its row unchanged.
    if (cleared == 0) {
      if (wins == 0)
        text = p.gate;
      else if (wins >= 1 && wins < 5)
        text = p.path;
      else if (wins >= 5 && wins < 10)
        text = p.deepPath;
      else if (wins >= 10)
        text = p.platform;
    } else if (cleared == 1 && wins >= 10) {
      text = kEmptyAbyss[i];
    }
    if (text != nullptr) assignRow(i + 1, text, nullptr, false);
  }
}

// All six cleared flags must be exactly 1.
bool allPathsCleared() {
  return darkPathCleared == 1 && earthPathCleared == 1 && waterPathCleared == 1 &&
         windPathCleared == 1 && firePathCleared == 1 && lightPathCleared == 1;
}

void showAct5() {
  // Rows 2 to 6 are blanked first, so the paths and platforms left by Act 4 disappear; only row 1
  // carries a text.
  for (int row = 2; row <= 6; ++row) assignRow(row, kBlank, nullptr, false);
  for (const FinalGate& gate : kAct5) {
    // Both sides reduce to bools, so any nonzero value of either counter matches the entries
    // marked true.
    if ((finalBossDefeated != 0) == gate.bossDefeated && (difficultyTier != 0) == gate.inferno) {
      assignRow(1, gate.text, gate.objective, false);
      break;
    }
  }
}

// A row kept from an earlier pass or read from a save is shown at the menu's width all the same.
void fitRows() {
  for (std::string* row : kRows) {
    // resize pads a short row with spaces and cuts a long one: a 28-character row gains four
    // spaces, and a 40-character row loses its last eight. Rows already 32 wide are left as they
    // are.
    if (row->size() != kRowWidth) row->resize(kRowWidth, ' ');
  }
}

}  // namespace

void updateZoneList() {
  // Later acts overwrite the rows Act 1 assigned, so the calls must keep this order for the newest
  // act to decide the menu.
  showAct1();
  if (act1Complete == 1) showMiddleAct(kAct2);
  if (act2Complete == 1) showMiddleAct(kAct3);
  if (act3Complete == 1 && act4Complete == 0) showAct4();
  // Runs after the Act 4 rows are built and before the Act 5 test, so that test reads act4Complete
  // as completeAct4 leaves it.
  if (allPathsCleared() && act4Complete == 0) completeAct4();
  if (act3Complete == 1 && act4Complete == 1) showAct5();
  // Padding runs last, after every act has written its rows.
  fitRows();
}
