#pragma once

// The small shared rules that keep derived values and invariants right. Each works on the
// game-state globals and is called by the screens that change its inputs.

// Raises each attribute below 1 to exactly 1 (fractions above 1 stay).
void floorAttributes();
// attackTotal = the whole part of the four lasting and the four battle attack terms.
void sumAttackTotal();
// damageMitigation and mitigationCap from the armour, shield, charm, passives and Barrier.
void computeMitigation();
void clampMp();
void clampPlayerHp();
void clampEnemyHp();
// playerMaxHp from Vitality and the max-HP terms; playerHp is left alone.
void recomputeMaxHp();
// Adds experience to the character, its level progress and the account's lifetime total.
void gainExp(double amount);
// A third of the current level span, as an X-Orb grants it.
void grantBonusExp();
// MP a Reposition restores from the armour's and the shield's weight class.
void computeRepositionMpBonus();
void setCursedUnlessSestarne();
// currentAct (1 to 5) from the four act flags.
void deriveCurrentAct();

// gameModeName from gameModeCode ("1" Softcore, "2" Classic, "4" Lunatic, "3" Survival);
// any other code leaves the name as it is.
void deriveGameModeName();
