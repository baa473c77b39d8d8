/*
 * Holds perk slots 3 to 14 for the Ranger and the Battlemage as text rows, each a spoken quote and
 * a rules line. perk_pages prints rows 0 to 4 on the first screen under the starting perks and
 * rows 5 to 11 on the second. The effects are only displayed text; nothing here applies them.
 */
#include "creation/perk_rows.h"

// Perk slots 3 to 14 of the Ranger and the Battlemage.
namespace creation {

// All twelve rows must be written out. Rows left out of the initializer would hold null pointers,
// and printSlot streams them as text. The position of a row decides which screen it appears on:
// index 4 is the last row of the first screen.
const PerkRow kRangerPageSlots[kPageSlots] = {
    {"  It hurts so good, doesn't it?", "    - Gain 30 MP on all CRITICAL hits"},
    {"  Sorry for raining on your parade, but these arrows will keep coming!",
     "    - Successive CRITS grant +10% ATK, up to +100%. Resets on non-crit"},
    {"  Hey, you're an easy one. I'll keep an eye out for you.",
     "    - 20% chance to apply a MARK on CRITICAL hits"},
    {"  You don't like it? Too bad.",
     "    - 5% chance to apply a MARK on attack. Riposte consumes MARKS"},
    {"  I've trained with some of the best marksmen around.",
     "    - Heals 5% of current HP on MARK. 33% to STUN when MARKS are consumed"},
    {"  Nothing hurts more than a branch to the face--except for two branches.",
     "    - Riposte has a 33% chance to CONFUSE enemies"},
    {"  I bet you feel awful for that. Get on your knees and apologize.",
     "    - Riposte and Adrenal Smash have a 33% Chance to FREEZE enemies on CRIT"},
    {"  I never leave the house without my glorious running shoes.",
     "    - Base run chance is passively increased by 5%"},
    {"  I really enjoy using ranged weapons, they just suit me better.",
     "    - Using a Bow or Crossbow increases critical hit chance by 10%"},
    {"  Sometimes I toss a smoke bomb while healing up, just in case.",
     "    - Healing has a 20% chance to confuse enemies"},
    {"  You know what they say about a ranger in the woods, right?",
     "    - Deal DOUBLE damage on the first turn of combat during night time"},
    {"  All chain mail ever does is slow me down.",
     "    - Your damage is reduced by 25% when 'Heavy' armor is equipped"},
};

// The last two rows hold only their indents. printSlot still prints all twelve, so the second
// screen ends in two near-empty rows, each followed by a blank line. Effect lines start with four
// spaces and "- " so they sit under the two-space indent of the quotes.
const PerkRow kBattlemagePageSlots[kPageSlots] = {
    {"  BATTLEMAGE: It hurts so good, doesn't it?", "    - Gain 30 MP on all CRITICAL hits."},
    {"  Sorry for raining on your parade, but these arrows will keep coming!",
     "    - Successive CRITS grants +10% ATK, up to +100%. Resets on non-crit."},
    {"  I've trained with the best marksmen around.",
     "    - Heal self on MARK.  Heal self and STUN enemy when MARKS are consumed."},
    {"  Hey, you're an easy one. I'll keep an eye out for you.",
     "    - 20% chance to apply a MARK on CRIT."},
    {"  You don't like it? Too bad.", "    - 5% chance to apply a MARK on attack."},
    {"  BATTLEMAGE: more than a branch to the face--except for two branches.",
     "    - Riposte will both MARK and CONFUSE enemies."},
    {"  I bet you feel awful for that. Get on your knees and apologize.",
     "    - Riposte and Adrenal Smash have a 33% Chance to FREEZE enemies on CRIT."},
    {"  The third time's always the charm.",
     "    - Automatically consumes all MARKS upon attacking at 3 MARKS."},
    {"  Korvane Edition Perk",
     "    - Using a Bow or Crossbow increases critical hit chance by 10%."},
    {"  Korvane Edition Perk", "    - Healing has a 20% chance to confuse enemies."},
    {"  ", "    "},
    {"  ", "    "},
};

}  // namespace creation
