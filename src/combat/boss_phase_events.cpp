/*
 * Runs the HP-threshold events of named bosses, together with the per-call rules of the tutorial
 * slime and the training dummy. Each event fires once, when enemy HP drops below its fraction of
 * max HP. runEvent sets the event's done flag, shows a cleared screen with the enemy banner, the
 * boss portrait and the taunt, waits for a key, then applies the change and prints the message it
 * returns. After the events, a boss's lasting function re-applies per-call effects keyed on those
 * same done flags. The flags are globals shared by every boss, so whatever sets them back to 0
 * between fights decides whether events can fire again.
 */
#include "combat/boss_phase_events.h"

#include <algorithm>
#include <array>
#include <string>

#include "bosses/act1_bosses.h"
#include "bosses/boss_pictures.h"
#include "bosses/matron_pictures.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"
#include "state/settings.h"

// Both are reference aliases. Writing bossPhase25Done changes bossPhaseDamage, and writing
// tutorialHpDropPending changes tutorialCoachState.
double& bossPhase25Done = bossPhaseDamage;
double& tutorialHpDropPending = tutorialCoachState;

namespace {

// One event: the HP fraction it fires below, its mark, the boss's words, and the change it
// makes, which returns the message shown after the screen.
struct PhaseEvent {
  double fraction;
  // Shared flags, not per-boss ones. A boss's first event always uses bossPhase66Done, even when
  // its fraction is 0.5 or 0.75.
  double* done;
  const char* taunt;
  std::string (*effect)();
};

struct BossPhases {
  const char* name;
  void (*portrait)();
  std::array<PhaseEvent, 2> events;
  // How many entries of events are used: 1 or 2. For single-event bosses the second slot is left
  // empty and is never read.
  int eventCount;
  // Runs on every call after the events, whether or not one fired; nullptr means the boss has
  // none.
  void (*lasting)();
};

std::string whole(double value) {
  return wholeText(truncated(value));
}

void keepPoisoned() {
  // Poison rises to 1 only from 0, so a higher level already in place stays.
  if (playerPoison == 0) playerPoison = 1;
}

void clearEnemyStatuses() {
  // Runs on every call once the barrier is up. Any status put on the boss is wiped at the next
  // call.
  for (double* status : {&enemyBurn, &enemyEnraged, &enemyBleed, &enemyConfuse, &enemyFreeze,
                         &enemyShock, &enemyStun, &enemyMark}) {
    *status = 0;
  }
}

double doubled(double value) {
  return value * 2;
}

const BossPhases kBosses[] = {
    {"The Terminal",
     drawTerminalBossPortrait,
     {{{0.66, &bossPhase66Done,
        "> Only 1 instance(s) of master race detected. Lock-on speed upgraded.",
        [] {
          return std::string("> The Terminal has UPGRADED its MISSILE launching application!");
        }},
       {0.33, &bossPhase33Done, "> Beep boop. My internal circuits are on fire. Woe is me.",
        [] {
          enemyAffix1 = "";
          enemyHpHidden = 0;
          return std::string("> The Terminal has been set ABLAZE!");
        }}}},
     2,
     [] {
       if (bossPhase66Done == 1) translocationMeter += 1;
       if (bossPhase33Done == 1) enemyBurn = 1;
     }},
    {"The Doctor",
     drawDoctorPortrait,
     {{{0.66, &bossPhase66Done, "> Minions! I need more scalpels!",
        [] {
          // The attack grows by a truncated quarter: 37 gains 9 and becomes 46.
          const double gain = truncated(0.25 * enemyAttack);
          enemyAttack += gain;
          return "> The Doctor has EQUIPPED a scalpel, GAINING " + whole(gain) + " attack!";
        }},
       {0.33, &bossPhase33Done, "> Minions! Come quickly, I need your help!",
        [] {
          // Max HP doubles and the old maximum is added to current HP. With max 500 and HP 160,
          // the result is max 1000 and HP 660.
          const double gain = truncated(enemyMaxHp);
          enemyMaxHp = doubled(enemyMaxHp);
          enemyHp += gain;
          return "> The Doctor has SUMMONED his minions, GAINING " + whole(gain) + " health!";
        }}}},
     2,
     nullptr},
    {"The Reaper",
     drawReaperPortrait,
     {{{0.66, &bossPhase66Done, "> ...",
        [] {
          playerPoison = 4;
          return std::string("> Part of The Reaper's MACE chips off and SMASHES you in the face!");
        }},
       {0.33, &bossPhase33Done, "> ...",
        [] {
          return std::string("> The Reaper is SPEWING TOXIC BLOOD out of it's gaping wounds!");
        }}}},
     2,
     [] {
       if (bossPhase33Done != 1) return;
       keepPoisoned();
       // A bleed of 110 shows in the status line as [[BLEED]].
       enemyBleed = 110;
     }},
    {"The Fallen",
     drawFallenPortrait,
     {{{0.66, &bossPhase66Done, "> By the power of The Matron, be healed!",
        [] {
          enemyHp = enemyMaxHp;
          return std::string("> The Fallen has FULLY HEALED herself!");
        }},
       {0.33, &bossPhase33Done, "> By the power of The Matron, you shall be cursed!",
        [] { return std::string("> The Fallen has set an ONGOING CURSE you!"); }}}},
     2,
     [] {
       if (bossPhase33Done == 1) setCursedUnlessSestarne();
     }},
    {"A.D.A.M.",
     drawAdamPortrait,
     {{{0.5, &bossPhase66Done, "> As... long... as... it... takes...",
        [] { return std::string("> A.D.A.M. has SET the entire room ABLAZE!"); }}}},
     1,
     [] {
       if (bossPhase66Done != 1) return;
       enemyBurn = 1;
       playerBleed = 110;
     }},
    {"The Seeker",
     drawSeekerPortrait,
     {{{0.5, &bossPhase66Done, "> Engaging Hyperdrive.",
        [] {
          return std::string("> The Seeker has ACTIVATED its HYPER BOOSTERS, gaining speed!");
        }}}},
     1,
     [] {
       if (bossPhase66Done != 1) return;
       rollD3();
       // rollD3 leaves its result in lastRoll. A 2 slows the player on that call.
       if (lastRoll == 2) playerSlowed = 1;
     }},
    {"The Crusher",
     drawCrusherPortrait,
     {{{0.5, &bossPhase66Done, "> My arm!! Not my precious arm!!",
        [] {
          return std::string("> The Crusher is now LEAKING POISONOUS GAS from its MISSING ARM!");
        }}}},
     1,
     [] {
       if (bossPhase66Done == 1) keepPoisoned();
     }},
    {"The Machinist",
     drawMachinistPortrait,
     {{{0.66, &bossPhase66Done, "> You'll never get through my nanomachines!",
        [] {
          enemyAttack = doubled(enemyAttack);
          enemyHp = enemyMaxHp;
          return std::string(
              "> DEUS EX MACHINA! FULL HEAL! The Machinist's Attack has been DOUBLED!");
        }},
       {0.33, &bossPhase33Done, "> More nanomachines! Unit seven, where are you? UNIT SEVEN!",
        [] {
          return std::string(
              "> The Machinist's nanomachines have betrayed him! He's BLEEDING out!");
        }}}},
     2,
     [] {
       if (bossPhase33Done == 1) enemyBleed = 110;
     }},
    {"C.Y.N.",
     drawCynPortrait,
     {{{0.66, &bossPhase66Done, "> This will be a most virtuous mission.",
        [] {
          const double gain = truncated(0.5 * enemyAttack);
          enemyAttack += gain;
          return "> Uh oh, C.Y.N.'s attack has just INCREASED by " + whole(gain) + "!";
        }},
       {0.33, &bossPhase33Done, "> This pain is simply a phantom of my past.",
        [] {
          return std::string(
              "> C.Y.N. is now IMMUNE to BLEED, and will REFLECT bleeds back on you!");
        }}}},
     2,
     [] {
       if (bossPhase33Done == 1 && enemyBleed > 0) {
         // Every call moves all of the enemy's bleed onto the player.
         playerBleed += enemyBleed;
         enemyBleed = 0;
       }
     }},
    {"The Keeper",
     drawKeeperPortrait,
     {{{0.66, &bossPhase66Done,
        "> My nanomachines will make me stronger! The Machinist told me so!",
        [] {
          enemyAttack = doubled(enemyAttack);
          return std::string("> The Keeper's attack has DOUBLED!");
        }},
       {0.33, &bossPhase33Done,
        "> Nanomachines are filling all of my innertubers! You cannot stop them!",
        [] {
          enemyAttack = doubled(enemyAttack);
          return std::string("> The Keeper's attack has DOUBLED yet again!");
        }}}},
     2,
     nullptr},
    {"A.D.A.M. 2.0",
     drawAdam2Portrait,
     {{{0.5, &bossPhase66Done, "> As... long... as... it... takes... KA POW!",
        [] {
          playerWounded = 1;
          return std::string("> A.D.A.M. has SET the entire room ABLAZE! He has also PUNCHED you!");
        }}}},
     1,
     [] {
       if (bossPhase66Done != 1) return;
       enemyBurn = 1;
       playerBleed = 110;
     }},
    {"The Penitent",
     drawPenitentPortrait,
     {{{0.5, &bossPhase66Done, "> I shall feast on your blood.",
        [] {
          playerBleed += 7;
          return std::string(
              "> The Penitent has activated SPIKES in the room, BLEEDING you frequently!");
        }}}},
     1,
     [] {
       if (bossPhase66Done != 1) return;
       rollD3();
       if (lastRoll == 2) playerBleed += 7;
     }},
    {"The Tribunal",
     drawTribunalPortrait,
     {{{0.5, &bossPhase66Done,
        "> Our amputated limbs... they're growing... and they're... stronger!",
        [] {
          // Max HP triples first, so the refill reaches the new maximum.
          enemyMaxHp *= 3;
          enemyHp = enemyMaxHp;
          enemyAttack *= 3;
          return std::string("> The Tribunal's attack and health has been TRIPLED!");
        }}}},
     1,
     nullptr},
    {"The Megalith",
     drawMegalithPortrait,
     {{{0.66, &bossPhase66Done, "> Time to activate my barrier!",
        [] { return std::string("> The Megalith is now IMMUNE to ALL status effects!"); }},
       {0.33, &bossPhase33Done, "> My eyes can now shoot lasers at you! How... splendid!",
        [] {
          enemyAttack = doubled(enemyAttack);
          return std::string("> The Megalith's ATTACK has been DOUBLED!");
        }}}},
     2,
     [] {
       if (bossPhase66Done == 1) clearEnemyStatuses();
       if (bossPhase33Done == 1) setCursedUnlessSestarne();
     }},
    {"The Revenant",
     drawRevenantPortrait,
     {{{0.66, &bossPhase66Done, "> Through the fire and the flames!",
        [] { return std::string("> The Revenant has set the battlefield on FIRE!"); }},
       {0.33, &bossPhase33Done, "> The symphony of the night awaits you!",
        [] {
          playerBlinded = 1;
          return std::string("> The Revenant has BLINDED you!");
        }}}},
     2,
     [] {
       if (bossPhase66Done != 1) return;
       enemyBleed = 110;
       playerBleed = 110;
     }},
};

// The Matron's three events each show a picture of their own in red, and her last one waits
// for the key at once.
struct MatronEvent {
  PhaseEvent event;
  void (*picture)();
  bool pauseFirst;
};

const std::array<MatronEvent, 3> kMatronEvents = {{
    {{0.75, &bossPhase66Done, "> Who are you to oppose me?! This ends here.",
      [] {
        return std::string("> The Matron has completely COATED your skin in POISONOUS BILE!");
      }},
     [] { drawMatronRows(kMatronEncounterPicture, 12); },
     true},
    {{0.5, &bossPhase33Done, "> None shall survive.",
      [] {
        enemyHp = enemyMaxHp;
        playerWounded = 1;
        return std::string("> The Matron has KNOCKED you back, WOUNDING you!");
      }},
     drawMatronPortrait,
     true},
    {{0.25, &bossPhase25Done, "> Puny mortal... this is the end.",
      [] {
        enemyHp = enemyMaxHp;
        return std::string("> You have been deeply GASHED and are BLEEDING out!");
      }},
     [] { drawMatronRows(kMatronFallPicture, 12); },
     false},
}};

// The last act's Guardian answers to either name and has three events.
const std::array<PhaseEvent, 3> kGuardianEvents = {{
    {0.75, &bossPhase66Done, "> Bwahahahaha! Time to activate my barrier!",
     [] { return std::string("> The Guardian is now IMMUNE to ALL status effects!"); }},
    {0.5, &bossPhase33Done,
     "> My eyes can once again shoot lasers at you! How... absolutely wonderful!",
     [] {
       // Adding four times the attack leaves it at five times its old value.
       enemyAttack += 4 * enemyAttack;
       return std::string("> The Guardian's TRUE ATTACK POWER has been UNLEASHED!");
     }},
    {0.25, &bossPhase25Done, "> Puny mortal... this is the end! I really mean it this time!",
     [] {
       return std::string("> The Guardian really means it! You are BLINDED and BLEEDING out!");
     }},
}};

void runEvent(const PhaseEvent& event, void (*portrait)(), bool pauseFirst = true) {
  // Fires only while HP is strictly below the fraction and the flag is still 0. With max 900 and
  // 0.66, HP 594 does not fire but 593 does. A single hit that passes two thresholds fires both
  // events in the same call, in table order.
  if (!(enemyMaxHp * event.fraction > enemyHp) || *event.done != 0) return;
  *event.done = 1;
  showAlertScreen();
  runConsoleCommand("CLS");
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  portrait();
  setTextColor(15);
  printFrameLine();
  out() << event.taunt << "\n";
  printFrameLine();
  // With pauseFirst the screen holds for 500 ms before the key wait; the Matron's last event waits
  // for the key at once.
  if (pauseFirst) delay(500);
  pauseForKey();
  runConsoleCommand("CLS");
  // The change happens only after the key and a cleared screen, and its message is printed on that
  // fresh screen.
  const std::string message = event.effect();
  out() << "\n" << message << "\n\n";
}

void runBlueSlimeRules() {
  if (enemyName != "Blue Slime") return;
  if (tutorialOn != 1) {
    // Outside the tutorial, the slime loses 5% of its max HP on every call and bleeds for good.
    enemyHp -= 0.05 * enemyMaxHp;
    enemyBleed = 110;
    return;
  }
  if (blueSlimeFight == 1) {
    double base = playerHp;
    // A pending tutorial drop resets HP to 20% of max before the usual 5% gain. With max 200 this
    // gives 40 + 10 = 50 HP; otherwise HP gains 10, up to the maximum.
    if (tutorialHpDropPending == 1) {
      tutorialHpDropPending = 0;
      base = 0.20 * playerMaxHp;
    }
    playerHp = std::min(playerMaxHp, base + 0.05 * playerMaxHp);
    // MP gains 10 per call, capped at max MP.
    playerMp += 10;
    if (playerMp > playerMaxMp) playerMp = playerMaxMp;
  }
  // The slime shrugs off every hindrance, and bleeds only once the lessons are over.
  enemyBleed = turnNumber > 27 ? 110 : 0;
  enemyConfuse = enemyFreeze = enemyShock = enemyStun = enemyMark = 0;
}

void runMatronEvents() {
  if (enemyName != "The Matron") return;
  for (const MatronEvent& phase : kMatronEvents) {
    runEvent(phase.event, phase.picture, phase.pauseFirst);
  }
  // After her first event the poison never falls below 1, and after her last the player's bleed is
  // held at 110 on every call.
  if (bossPhase66Done == 1) keepPoisoned();
  if (bossPhase25Done == 1) playerBleed = 110;
}

void runGuardianEvents() {
  if (enemyName != "Eternal Guardian" && enemyName != "Infernal Guardian") return;
  // Both names use the Infernal Guardian portrait.
  for (const PhaseEvent& event : kGuardianEvents) runEvent(event, drawInfernalGuardianPortrait);
  if (bossPhase66Done == 1) clearEnemyStatuses();
  if (bossPhase25Done == 1) {
    playerBlinded = 1;
    playerBleed = 110;
  }
}

}  // namespace

void runBossPhaseEvents() {
  // The training dummy adds a full max HP, capped at the maximum, so the player is back to full on
  // every call.
  if (enemyName == "Virtual Machine") playerHp = std::min(playerMaxHp, playerHp + playerMaxHp);
  runBlueSlimeRules();
  for (const BossPhases& boss : kBosses) {
    if (enemyName != boss.name) continue;
    // Name lookup picks the boss; every one of its events is checked on each call.
    for (int i = 0; i < boss.eventCount; ++i) runEvent(boss.events[i], boss.portrait);
    if (boss.lasting) boss.lasting();
  }
  runMatronEvents();
  runGuardianEvents();
}
