/*
 * Defines the six act-2 story bosses as constant StoryBossRow values, each built by laterBossRow
 * from one field list, an intro-portrait drawer and a ten-line taunt pool. Each public start
 * function passes its row to startStoryBoss, which does the set-up and runs the fight. The rows
 * are visible only in this file, so a boss is changed by editing its row. Fight ids run 2001 to
 * 2006 in the same order as the start functions.
 */
#include "bosses/act2_bosses.h"

#include <iterator>

#include "bosses/boss_pictures.h"
#include "bosses/later_boss_rows.h"
#include "bosses/story_boss_setup.h"

namespace {

// Each taunt holds its own "  BOSS: " prefix inside the string. The Megalith's pool in act 3 adds
// that prefix in code before the row gets it, which shows that rows are given lines that already
// carry it.
const char* const kAdamTaunts[] = {
    "  BOSS: Hello again, World.",
    "  BOSS: ERROR 404: MERCY NOT FOUND.",
    "  BOSS: Your warranty has expired. So will you.",
    "  BOSS: I have been patched since our last meeting. You have not.",
    "  BOSS: Rebooting hostility... hostility at 100%.",
    "  BOSS: Please wait while I install your defeat.",
    "  BOSS: Syntax error on line 1: human detected.",
    "  BOSS: I compute, therefor I am.",
    "  BOSS: My brother crashed. I keep backups.",
    "  BOSS: Ctrl, Alt, Delete. You are the Delete.",
};

const char* const kSeekerTaunts[] = {
    "  BOSS: Lifeform detected. Destroy target lifeform.",
    "  BOSS: Target locked. Firing solution confirmed.",
    "  BOSS: Scanning sector. One hostile. Soon zero.",
    "  BOSS: Perimeter breach. Initiating countermeasures.",
    "  BOSS: Range closing. Weapons free.",
    "  BOSS: Thermal signature acquired. You cannot hide.",
    "  BOSS: Seek. Find. Eliminate. Repeat.",
    "  BOSS: Objective acquired: Kill target.",
    "  BOSS: Tracking target. Evasion probability: nil.",
    "  BOSS: Hostile marked. Awaiting confirmation. Confirmation received.",
};

const char* const kCrusherTaunts[] = {
    "  BOSS: DISPENSING HUGS.",
    "  BOSS: COME HERE, SMALL FRIEND! I ONLY WANT TO SQUEEZE!",
    "  BOSS: HUG PROTOCOL ENGAGED. RESISTANCE IS ADORABLE.",
    "  BOSS: MY CLAW IS OPEN. MY HEART IS OPEN. YOUR RIBS WILL BE OPEN.",
    "  BOSS: WHO WANTS A BEAR HUG? I AM THE BEAR.",
    "  BOSS: FRIENDSHIP IS MAGIC. CRUSHING IS MECHANICAL.",
    "  BOSS: HOLD STILL! HUGS WORK BEST AT ZERO DISTANCE!",
    "  BOSS: TAG! You're it!",
    "  BOSS: I SQUEEZE BECAUSE I CARE.",
    "  BOSS: YAY! A NEW FRIEND TO FLATTEN!",
};

const char* const kMachinistTaunts[] = {
    "  BOSS: Oh, excellent! One that bleeds!",
    "  BOSS: Hold this wrench. No, with your face.",
    "  BOSS: Where did I leave my screwdriver? Ah. In the last visitor.",
    "  BOSS: Hmm? Oh, a fight. Yes, yes, one moment, the gears are cooling.",
    "  BOSS: The nanomachines are hungry today. Do be a dear and feed them.",
    "  BOSS: I was in the middle of something brilliant. You will do as a test.",
    "  BOSS: Fascinating. Your heart beats faster than my pistons.",
    "  BOSS: Have you seen her? No, no, no. you're useless.",
    "  BOSS: More parts! I always need more parts!",
    "  BOSS: Don't mind the sparks. Or the screaming. Mostly the screaming.",
};

const char* const kCynTaunts[] = {
    "  BOSS: Target confirmed, HQ. Moving to engage.",
    "  BOSS: HQ, this is C.Y.N. Hostile in the vault. Requesting clearance.",
    "  BOSS: Clearance granted. Weapons hot.",
    "  BOSS: Locking on. Stay still, this won't take long.",
    "  BOSS: Vault defence online. Intruder, drop your weapon.",
    "  BOSS: Father built me for this. I won't let him down.",
    "  BOSS: Shields at full. Cannons primed. Let's dance.",
    "  BOSS: I just got this baby retrofitted with a particle cannon. Enjoy!",
    "  BOSS: HQ, tell Father I'll be home for supper.",
    "  BOSS: Target painted. Danger close. Firing!",
};

const char* const kKeeperTaunts[] = {
    "  BOSS: Hostile detected. Engaging squish maneuvers.",
    "  BOSS: Authorised enforcement unit on duty. State your business.",
    "  BOSS: Souls in custody: many. Vacancies: one. Step inside.",
    "  BOSS: You are in violation of vault code 7. Penalty: flattening.",
    "  BOSS: Enforcement in progress. Please remain still for processing.",
    "  BOSS: Your soul has been flagged for confiscation.",
    "  BOSS: Warning. This unit is authorised to use excessive force.",
    "  BOSS: BEEP. BOOP. TARGET ACQUIRED.",
    "  BOSS: Resistance has been logged. Resistance will be crushed.",
    "  BOSS: Keep out. Keep quiet. Keep still. Forever.",
};

// Every pool must hold exactly ten lines, so adding or removing one stops the build here. This
// keeps these pools the same size as act 3's taunt pools and the defeat-line pools.
static_assert(std::size(kAdamTaunts) == 10 && std::size(kSeekerTaunts) == 10 &&
              std::size(kCrusherTaunts) == 10 && std::size(kMachinistTaunts) == 10 &&
              std::size(kCynTaunts) == 10 && std::size(kKeeperTaunts) == 10);

// Name, kind, zone id, fight id, HP, attack, gold and XP bases, XP level factor, MP, gate.
const StoryBossRow kAdam = laterBossRow({"A.D.A.M.", "Robot", 77, 2001, 20000, 200, 3500, 1500, 2,
                                         60, false, drawAdamIntroPortrait, kAdamTaunts});
// This is the first gated row. The boolean after MP is true for The Seeker, The Crusher, The
// Machinist and C.Y.N., and false for A.D.A.M. and The Keeper. HP goes from A.D.A.M.'s 20000 to
// 100000, and the XP level factor goes from 2 to 4.
const StoryBossRow kSeeker =
    laterBossRow({"The Seeker", "Giant Robot", 88, 2002, 100000, 300, 4000, 2000, 4, 60, true,
                  drawSeekerIntroPortrait, kSeekerTaunts});
// HP climbs to 150000 and attack to 350, the highest attack in the act before C.Y.N.'s 400.
const StoryBossRow kCrusher =
    laterBossRow({"The Crusher", "Giant Robot", 99, 2003, 150000, 350, 4500, 3000, 4, 60, true,
                  drawCrusherIntroPortrait, kCrusherTaunts});
// Same 150000 HP as The Crusher, with attack back at 300. Gold and XP bases rise in every row:
// gold goes from 3500 to 6500 and XP from 1500 to 6000.
const StoryBossRow kMachinist =
    laterBossRow({"The Machinist", "Robot", 1010, 2004, 150000, 300, 5000, 4000, 4, 60, true,
                  drawMachinistIntroPortrait, kMachinistTaunts});
// The act's strongest attack, 400, with 200000 HP; this is the last gated row.
const StoryBossRow kCyn = laterBossRow({"C.Y.N.", "Robot", 1111, 2005, 200000, 400, 5500, 5000, 4,
                                        60, true, drawCynIntroPortrait, kCynTaunts});
// The act's highest HP, 300000, with attack 250 and the gate flag false, like A.D.A.M.'s row.
const StoryBossRow kKeeper =
    laterBossRow({"The Keeper", "Giant Robot", 1212, 2006, 300000, 250, 6500, 6000, 4, 60, false,
                  drawKeeperIntroPortrait, kKeeperTaunts});

}  // namespace

// All six start functions only forward their row, so a new act-2 boss needs a row, a pool and a
// function like these.
void startAdamBattle() {
  startStoryBoss(kAdam);
}

void startSeekerBattle() {
  startStoryBoss(kSeeker);
}

void startCrusherBattle() {
  startStoryBoss(kCrusher);
}

void startMachinistBattle() {
  startStoryBoss(kMachinist);
}

void startCynBattle() {
  startStoryBoss(kCyn);
}

void startKeeperBattle() {
  startStoryBoss(kKeeper);
}
