/*
 * Runs the six attack keys of the two skillsets, building each hit from the shared terms (S, F, V,
 * C, a random part) and the chain flags kept in global state. Keys 1 and 2 mark their skillset's
 * starter or linker flag and reposition instead when that flag is already set. Key 3 reads the
 * flags to pick Starter, Linker or Finisher, and the Finisher clears them and switches
 * attackSkillset. Every press that attacks follows the same path: combo and counter, sound, class
 * side effects, damage written back to shared bonus fields, print, landHit, then handOver to the
 * upkeep or the defeat.
 */
#include "combat/chain_attacks.h"

#include <algorithm>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_upkeep.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/reposition.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/settings.h"

namespace {

// The three forms a key-3 press can take, picked by keyThreeRole from the skillset's flags.
enum class Role { Starter, Linker, Finisher };

// Only the Blue Slime with tutorialOn at 1 counts, so another enemy fought while the tutorial is
// on gets the normal rules.
bool tutorialFight() {
  return enemyName == "Blue Slime" && tutorialOn == 1;
}

bool isOneOfTheSixClasses() {
  return className == "Barbarian" || className == "Paladin" || className == "Assassin" ||
         className == "Wizard" || className == "Druid" || className == "Ranger";
}

// The class letter of the attack sounds; empty for a class without sounds.
std::string classLetter() {
  if (className == "Barbarian") return "B";
  if (className == "Paladin") return "P";
  if (className == "Assassin") return "A";
  if (className == "Wizard") return "W";
  if (className == "Druid") return "D";
  if (className == "Ranger") return "R";
  return "";
}

// The tutorial's fixed sound wins over the class sound. Otherwise the class letter is prefixed, so
// a Wizard's key 1 plays "WAtk1a", and a class with no letter plays nothing.
void playAttackSound(const std::string& suffix, const char* tutorialId) {
  if (tutorialFight()) {
    effectChannel.playEffect(tutorialId, soundEffectsOff);
    return;
  }
  const std::string letter = classLetter();
  if (!letter.empty()) effectChannel.playEffect(letter + suffix, soundEffectsOff);
}

// Steps 3 and the start of 4 of every attacking press.
void startAttack() {
  addComboHit();
  attackCounter += 1;
}

// Clamps only at the top, so spending is left to spendMp.
void gainMpCapped(double amount) {
  playerMp += amount;
  if (playerMp > playerMaxMp) playerMp = playerMaxMp;
}

void spendMp(double amount) {
  playerMp -= amount;
  if (playerMp < 0) playerMp = 0;
}

// Any HP of 1 or less counts as dead and is set to 0, so 1.5 minus 0.6 leaves 0, not 0.9.
void takeFromEnemy(double amount) {
  enemyHp -= amount;
  if (enemyHp <= 1) enemyHp = 0;
}

// A frozen enemy shatters for 1% of its HP.
void shatterFreeze() {
  // Takes 1% of the current HP, not the maximum. A frozen enemy at 500 HP drops to 495 and its
  // freeze is cleared.
  if (enemyFreeze <= 0) return;
  enemyFreeze = 0;
  takeFromEnemy(0.01 * enemyHp);
}

void printHit(const std::string& text) {
  setTextColor(15);
  out() << "\n> " << text << "\n\n";
}

void printCriticalHit(const std::string& rest) {
  setTextColor(15);
  out() << "\n> ";
  printIn(14, "CRITICAL");
  printIn(15, rest);
  out() << "\n\n";
}

// Step 8: the enemy loses the hit and the upkeep passives see it.
void landHit(double damage) {
  // Unlike takeFromEnemy this does not clamp; handOver judges the kill at 1 HP or less.
  enemyHp -= damage;
  lastPlayerDamage = damage;
}

// Adds a fifth of the given sum only while linkerEmpowered is 1, which key 2b sets. A sum of 100
// gives 20, and 0 otherwise.
double linkerTerm(double sum) {
  return linkerEmpowered == 1 ? 0.2 * sum : 0;
}

// The hand-over after every hit: the next turn's upkeep, or the kill and the victory.
void handOver() {
  // The upkeep runs while the enemy is above 1 HP, or when its defeat was already announced. Only
  // the first drop to 1 or less announces the defeat.
  if (enemyHp > 1 || defeatAnnounced != 0) {
    runBattleUpkeep();
    return;
  }
  announceEnemyDefeat();
}

// Key 3's MP gate; the Finisher costs 20, any other key-3 press 10.
bool passesMpGate(bool finisherArmed) {
  // The test is more than 19.9 or 9.9, so exactly 20 or 10 MP passes. On failure no attack happens
  // and the turn goes to the upkeep, so the caller must return at once.
  if (playerMp > (finisherArmed ? 19.9 : 9.9)) return true;
  resetFightCounters();
  setTextColor(15);
  out() << "\n>"
        << " -- ABILITY HAS FAILED: NOT ENOUGH MP --"
        << "\n\n";
  runBattleUpkeep();
  return false;
}

// An armed Finisher always wins. Linker needs both flags at 1, so a starter used without a linker
// still gives Starter.
Role keyThreeRole(double finisherArmed, double starterUsed, double linkerUsed) {
  if (finisherArmed == 1) return Role::Finisher;
  return starterUsed == 1 && linkerUsed == 1 ? Role::Linker : Role::Starter;
}

// Sound names are "Atk3", then "a" or "b" for the skillset, then s, l or f for the role.
const char* roleSuffix(Role role, bool firstSkillset) {
  switch (role) {
    case Role::Starter:
      return firstSkillset ? "Atk3as" : "Atk3bs";
    case Role::Linker:
      return firstSkillset ? "Atk3al" : "Atk3bl";
    case Role::Finisher:
      return firstSkillset ? "Atk3af" : "Atk3bf";
  }
  return "";
}

// The skillset-2 heals of key 1 and the Finisher, weaker with each heal of the fight.
double healBase() {
  // Barbarian and Druid heal 20% of max HP, the others 10%, divided by healCount. With max HP 200,
  // a Barbarian heals 40 at healCount 1 and about 37 at 1.08; each heal adds 0.08.
  const double share = className == "Barbarian" || className == "Druid" ? 0.2 : 0.1;
  return share * playerMaxHp / healCount;
}

// The number printed in hit lines, taken as a whole number through toInt32.
std::string number(double value) {
  return std::to_string(toInt32(value));
}

}  // namespace

double attackSum() {
  return bonusAttack + playerAttack + baseAttackTerm + weaponDamage + attackBuffBonus;
}

double attackFifth() {
  return truncated(0.2 * playerAttack);
}

double moveBase() {
  return playerAttack + bonusAttack + weaponDamage + attackFifth();
}

double classTerm() {
  if (className == "Wizard" || className == "Paladin") return 3 * intelligence;
  if (className == "Barbarian" || className == "Druid") return 3 * vitality;
  if (className == "Assassin" || className == "Ranger") return 3 * dexterity;
  return 0;
}

// Three fifths of the combined attack terms of 30 give a range of 6, so the draw is 0..5. A
// combined total under 5 gives a range of 0.
double drawAttackRandom() {
  const int range = toInt32(0.2 * (playerAttack + bonusAttack + weaponDamage));
  // A weak enough character has no range to draw from.
  if (range <= 0) return 0;
  return drawRandomMod(range, 0);
}

// The random part is drawn and stored before the chain check, so a repositioning press still
// spends a draw.
void useAttack1a() {
  const double r = drawAttackRandom();
  attackRandomPart = r;
  if (chainStarterUsed1 == 1) {
    useReposition();
    return;
  }
  wrongKeyCount = 0;
  startAttack();
  playAttackSound("Atk1a", "BAtk1a");
  attackedThisTurn = 1;
  // The Druid drains 4 per turn number before the hit, 12 on turn 3. The Barbarian drops its
  // snare, and the Ranger cancels the enemy's charge.
  if (className == "Druid") takeFromEnemy(4 * turnNumber);
  if (className == "Barbarian") playerSnared = 0;
  if (className == "Ranger") enemyChargeStage = enemyChargeFlag = 0;
  chainStarterUsed1 = 1;

  const bool critical = criticalHit == 1;
  // With S 40, r 4 and C 15, a normal hit is trunc(59 × 0.5) = 29. A critical triples r, giving 27
  // here, and deals 2 × trunc(67 × 0.5) = 66.
  attackRandomPart = (critical ? 3 * r : r) + classTerm();
  if (className == "Wizard") {
    if (critical) {
      attackRandomPart += rageMeter;
      shatterFreeze();
    }
    gainMpCapped(10);
  }
  const double s = attackSum();
  // finisherBonus and smashBonus here are whatever earlier presses left in state; they feed only
  // the linker term, not d.
  linkerBonus = linkerTerm(s + attackRandomPart + finisherBonus + smashBonus);
  const double d = truncated((s + attackRandomPart + linkerBonus) * 0.5);
  if (critical) {
    printCriticalHit("! You have HIT " + enemyName + " for " + number(2 * d) + " damage.");
    landHit(2 * d);
  } else {
    printHit("You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  }
  handOver();
}

// The Linker. Its finisher bonus is a fifth of V only if key 1 already started this skillset's
// chain.
void useAttack2a() {
  if (chainLinkerUsed1 == 1) {
    useReposition();
    return;
  }
  const double f = attackFifth();
  attackRandomPart = f;
  finisherBonus = chainStarterUsed1 == 1 ? 0.2 * moveBase() : 0;
  // The smash's second hit gets its own random part: F plus 0..7.
  smashFollowRandomPart = f + drawRandomMod(8, 0);
  startAttack();
  chainLinkerUsed1 = 1;
  if (className == "Barbarian" || className == "Assassin" || className == "Wizard" ||
      className == "Ranger" || className == "Druid") {
    gainMpCapped(10);
  }
  // A guarding enemy is broken with a 1-in-2 chance here, and a non-critical hit gives the
  // Barbarian a further 1-in-3 try.
  if (className == "Barbarian" && enemyGuarding == 1 && drawDiceUniform(1, 2) == 2) {
    enemyGuarding = 0;
  }
  if (className == "Druid" && enemyMark < 3) markEnemy();
  playAttackSound("Atk2a", "BAtk2a");
  // The tutorial's smash costs nothing and leaves the turn unmarked.
  if (!tutorialFight()) {
    attackedThisTurn = 1;
    if (className == "Wizard" && drawDiceUniform(1, 4) == 2) applyShockInterrupt();
    // Outside the tutorial, the six classes pay 5% of their current HP for the smash.
    if (isOneOfTheSixClasses()) playerHp *= 0.95;
  }

  const double s = attackSum();
  const double fb = finisherBonus;
  // A critical smash deals two hits. The first is 2 × (S + 6F + smashBonus + linker) and the
  // second adds its own follow bonus. finisherBonus is then spent and zeroed.
  if (criticalHit == 1) {
    smashBonus = 0.2 * (s + f + fb);
    smashFollowBonus = 0.2 * (fb + s + smashFollowRandomPart);
    attackRandomPart = 6 * f;
    finisherBonus = 0;
    linkerBonus = linkerTerm(s + 6 * f + smashBonus);
    const double first = 2 * truncated(s + 6 * f + smashBonus + linkerBonus);
    const double second = truncated(s + smashFollowRandomPart + smashFollowBonus);
    printCriticalHit("! You have SMASHED " + enemyName + " for " + number(first) + " and " +
                     number(second) + " damage.");
    landHit(first + second);
  } else {
    if (className == "Barbarian" && enemyGuarding == 1 && drawRandomMod(3, 1) == 3) {
      enemyGuarding = 0;
    }
    linkerBonus = linkerTerm(s + f + fb);
    const double d = truncated(s + f + fb + linkerBonus);
    // With S 40, F 6 and no starter, the graze deals 46 plus any linker term.
    printHit("Grazed! You have HIT " + enemyName + " for only " + number(d) + " damage.");
    landHit(d);
  }
  handOver();
}

// The d10 is rolled before the MP gate, so a failed press still consumes a die.
void useAttack3a() {
  const double t = rollCombatDie(10);
  if (!passesMpGate(chainFinisherUsed1 == 1)) return;
  const Role role = keyThreeRole(chainFinisherUsed1, chainStarterUsed1, chainLinkerUsed1);
  startAttack();
  playAttackSound(roleSuffix(role, true), "BAtk3af");
  attackedThisTurn = 1;
  if (role == Role::Finisher) {
    attackSkillset = 2;
    finisherBonus = 0;
    chainLinkerUsed1 = chainStarterUsed1 = 0;
    spendMp(20);
  } else {
    spendMp(10);
  }

  // A Finisher always counts as critical and sets criticalHit. With damageRoll 20 and t 7, the
  // Finisher deals 67, the Linker trunc(30) + 7 = 37 and the Starter 4 + 7 = 11.
  if (role == Role::Finisher || criticalHit == 1) {
    const double d = truncated(3 * damageRoll) + t;
    printCriticalHit("! You have HIT " + enemyName + " with " + number(d) + " damage!");
    criticalHit = 1;
    landHit(d);
  } else {
    const double k = role == Role::Linker ? 1.5 : 0.2;
    const double d = truncated(k * damageRoll) + t;
    printHit("You have HIT " + enemyName + " with " + number(d) + " damage!");
    landHit(d);
  }
  // Any non-Finisher press arms the Finisher, so the next key-3 press fires it; firing disarms it.
  chainFinisherUsed1 = role == Role::Finisher ? 0 : 1;
  handOver();
}

// The second skillset's starter heals before hitting. A repeated press repositions but still
// weakens later heals through healCount.
void useAttack1b() {
  if (chainStarterUsed2 == 1) {
    useReposition();
    healCount += 0.08;
    return;
  }
  startAttack();
  playAttackSound("Atk1b", "BAtk1a");
  attackedThisTurn = 1;
  const double h = healBase();
  playerHp = std::min(playerMaxHp, playerHp + h + intelligence * h / 100);
  const double f = attackFifth();
  attackRandomPart = f;
  // A negative bonus weakens this hit. With V 36 it is -18, or -14.4 once the linker was used, so
  // S 40 and F 6 give 40 + 6 - 18 = 28.
  finisherBonus = chainLinkerUsed2 == 1 ? -0.4 * moveBase() : -0.5 * moveBase();
  chainStarterUsed2 = 1;

  const double s = attackSum();
  const double fb = finisherBonus;
  if (criticalHit == 1) {
    attackRandomPart = 3 * f;
    linkerBonus = linkerTerm(3 * f + s + fb);
    const double d = 2 * truncated(s + 3 * f + fb + linkerBonus);
    printCriticalHit("! You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  } else {
    linkerBonus = linkerTerm(f + s + fb);
    // Only the normal hit uses up the linker empowerment; a critical keeps it for the next press.
    linkerEmpowered = 0;
    const double d = truncated(f + s + fb + linkerBonus);
    printHit("You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  }
  handOver();
  healCount += 0.08;
}

// Empowers the linker term and draws the random part before the chain check, so a repositioning
// press still does both.
void useAttack2b() {
  linkerEmpowered = 1;
  attackRandomPart = drawAttackRandom() + 1;
  if (chainLinkerUsed2 == 1) {
    useReposition();
    return;
  }
  startAttack();
  playAttackSound("Atk2b", "BAtk2a");
  attackedThisTurn = 1;
  if (className == "Paladin") {
    double* const cures[] = {&playerBleed, &playerCursed, &playerWounded, &playerPoison,
                             &playerSlowed};
    const int roll = drawDiceUniform(1, 10);
    // A d10 of 1..5 cures bleed, curse, wounds, poison or slow in that order; 6..10 cures nothing.
    if (roll <= 5) *cures[roll - 1] = 0;
  }
  if (className == "Wizard") {
    shatterFreeze();
    if (drawDiceUniform(1, 20) == 10) enemyBurn = 3;
  }
  if (className == "Ranger" && drawDiceUniform(1, 4) == 4) enemyConfuse += 2;
  // The Assassin's MP may pass the maximum until the next clamp.
  if (className == "Assassin" && drawDiceUniform(1, 2) == 2) playerMp += 5;
  chainLinkerUsed2 = 1;

  const double s = attackSum();
  const double a = attackRandomPart;
  if (criticalHit == 1) {
    attackRandomPart = 3 * a;
    // With S 40 and a 5, a normal hit is trunc(45 × 0.8) = 36. A critical is 2 × trunc(55 × 0.8) =
    // 88.
    const double d = 2 * truncated((s + 3 * a) * 0.8);
    printCriticalHit("! You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  } else {
    const double d = truncated((s + a) * 0.8);
    printHit("You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  }
  handOver();
}

void useAttack3b() {
  if (!passesMpGate(chainFinisherUsed2 == 1)) return;
  const Role role = keyThreeRole(chainFinisherUsed2, chainStarterUsed2, chainLinkerUsed2);
  startAttack();
  playAttackSound(roleSuffix(role, false), "BAtk3af");
  attackedThisTurn = 1;
  const double f = attackFifth();
  attackRandomPart = f;
  // The Finisher switches back to skillset 1 and clears all three flags. Its bonus of 5V stays in
  // finisherBonus afterwards, where key 1a's linker term reads it.
  if (role == Role::Finisher) {
    attackSkillset = 1;
    finisherBonus = 5 * moveBase();
    chainFinisherUsed2 = chainLinkerUsed2 = chainStarterUsed2 = 0;
    spendMp(20);
    const double h = healBase();
    const double tenth = 0.1 * playerMaxHp / healCount;
    // Barbarian and Druid scale their intelligence share from a tenth of max HP over healCount;
    // other classes scale it from the heal itself.
    const double heal = className == "Barbarian" || className == "Druid"
                            ? h + tenth * intelligence / 100
                            : h + h * intelligence / 100;
    playerHp = std::min(playerMaxHp, playerHp + heal);
    healCount += 0.08;
  } else {
    const int used = (chainLinkerUsed2 == 1) + (chainStarterUsed2 == 1);
    // Both flags give V, one gives V/4, none gives 0, so with V 36 the bonus is 36, 9 or 0.
    finisherBonus = used == 2 ? moveBase() : used == 1 ? 0.25 * moveBase() : 0;
    chainFinisherUsed2 = 1;
    spendMp(10);
  }

  const double s = attackSum();
  const double fb = finisherBonus;
  if (criticalHit == 1) {
    attackRandomPart = 3 * f;
    linkerBonus = linkerTerm(3 * f + s + fb);
    // With S 40, F 6 and a Finisher bonus of 180, a normal hit is trunc(226 × 0.75) = 169, before
    // any linker term.
    const double d = 2 * truncated((s + 3 * f + fb + linkerBonus) * 0.75);
    printCriticalHit("! You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  } else {
    linkerBonus = linkerTerm(f + s + fb);
    const double d = truncated((s + f + fb + linkerBonus) * 0.75);
    printHit("You have HIT " + enemyName + " for " + number(d) + " damage.");
    landHit(d);
  }
  handOver();
}
