/*
 * Holds perk slots 3 to 14 for the Wizard and the Druid, each row a spoken quote and a rules line.
 * perk_pages prints the first five rows under the class's starting perks and the other seven on a
 * second screen. The text is displayed as written; the effects it describes are not applied here.
 */
#include "creation/perk_rows.h"

// Perk slots 3 to 14 of the Wizard and the Druid.
namespace creation {

// Rows must stay in slot order, because a row's index decides its screen. Indexes 0 to 4 appear on
// the first screen, so the ULT freeze row is the last one there and the Fireball row opens the
// second screen. The table needs all kPageSlots rows, since any row left out would be a pair of
// null pointers.
const PerkRow kWizardPageSlots[kPageSlots] = {
    {"  Nothing restores my focus like a nicely toasted or frozen enemy.",
     "    - Gain 20 MP per turn when enemy is FROZEN or BURNED"},
    {"  Watching them shiver makes my blood boil. Ironic, isn't it?",
     "    - Has 20% chance to gain one RAGE meter when enemy is FROZEN or BURNED"},
    {"  Every book I finish turns into another spell to throw at you.",
     "    - Gains bonus ATK from manual allocation of stat points in WIS and INT"},
    {"  I waited until the last minute and still did pretty well. I must be a genius.",
     "    - MP Regen from wisdom is DOUBLED when below 50% health"},
    {"  My grand finale usually comes with a light dusting of frost.",
     "    - Has 25% Chance to FREEZE enemy when casting ULT"},
    {"  My fireballs burn hotter when someone has properly annoyed me.",
     "    - Increased Fireball [1] damage based on RAGE meter"},
    {"  Electrocute is a strong word. I prefer 'vigorous tingling'.",
     "    - Has 25% chance to SHOCK enemy with Electrocute [2]"},
    {"  A brisk little walk always clears my mind and refills my mana.",
     "    - Gain 10 BONUS MP when Repositioning"},
    {"  Each birthday I get a little smarter and a little frailer. Worth it.",
     "    - Gain +2 INT but lose 1% of MAX HP upon LEVEL UP"},
    {"  Once I've tagged you, the sparks take it personally.",
     "    - Hit confirms have a 100% chance to shock enemies"},
    {"  When things look grim, my barrier starts working for free.",
     "    - Barrier will not drain MP if health is below 33%"},
    {"  Big weapons give me blisters. I have delicate spellcasting hands.",
     "    - Your damage is reduced by 25% when using a 'Heavy' weapon"},
};

// Same layout as the Wizard's. Quotes start with two spaces and effects with four and a dash, so
// each effect sits under its quote. The last row, index 11, ends the second screen directly above
// its closing frame line.
const PerkRow kDruidPageSlots[kPageSlots] = {
    {"  The art of painting a target can be very beastly.",
     "    - Gain 10 MP per turn per MARK currently on enemy"},
    {"  Smash it once, twice, three times, and then the forest collects.",
     "    - Adrenal Smash applies 1 MARK, and consume all MARKS at 3"},
    {"  When I lunge, I leave a little something behind. Teeth marks, mostly.",
     "    - Rabid Lunge [2] will always MARK enemies"},
    {"  A scratch or two only wakes the animal inside me.",
     "    - Attack power is BOOSTED by 50% while player is BLEEDING"},
    {"  My claws get sharper the longer a fight drags on.",
     "    -  Damage dealt by Slash [1] increases over the course of combat"},
    {"  The bigger my transformation, the more debts I come to collect.",
     "    - Casting ULT consumes all MARKS, dealing bonus damage"},
    {"  I study the old roots. Turns out knowledge has teeth.",
     "    - Gains bonus ATK from manual allocation of stat points in INT"},
    {"  Some days the bear in me is just a bit bigger than usual.",
     "    - Gains 5% chance to deal DOUBLE damage every turn"},
    {"  Once I get going, the whole pack joins in.",
     "    - Deal 33% bonus damage when attacking if combo count exceeds 10"},
    {"  I never charge blindly. I charge at whatever I marked earlier.",
     "    - Charging at a MARKED enemy will deal DOUBLE damage"},
    {"  My animal friends work harder for me than most hired help.",
     "    - Summon-able companions will deal 100% more damage per turn"},
    {"  I fight better with my guard down. The beast likes it that way.",
     "    - Your damage is reduced by 25% if you are not EXPOSED"},
};

}  // namespace creation
