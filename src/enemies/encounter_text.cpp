/*
 * Rolls the random text of an encounter, plus the elite title and boss-meter flags.
 * rollEncounterLines draws one kEnemySentences row for the sighted and ambush sentences together,
 * three independent kOpeningSentences rows for the ready, threat and ambushed sentences, then a
 * kill word. The results land in globals that the encounter screen and the battle messages read.
 * rollEnemyTitle and rollEnemyMeter set one of four flags to 1 through pointer tables and never
 * clear the other three, so flags from an earlier fight stay set unless other code clears them.
 */
#include "enemies/encounter_text.h"

#include <iterator>

#include "enemies/current_enemy.h"
#include "runtime/random.h"
#include "state/battle_state.h"

namespace {

// Both sentences of a row are always used together.
struct EnemySentences {
  const char* sighted;
  const char* ambush;
};

// One roll picks both of the enemy's header sentences.
// clang-format off
constexpr EnemySentences kEnemySentences[] = {
    {"is in your sights.", "has ambushed you!"},
    {"is up ahead.", "has pounced on you!"},
    {"is ready for battle.", "has slashed you!"},
    {"is in position.", "has mauled you!"},
    {"is eagerly waiting.", "has attacked you!"},
    {"is ahead.", "has scratched you!"},
    {"is preparing for combat.", "has tackled you!"},
    {"is directly in front of you!", "has impaled you!"},
    {"is in the distance.", "has eviscerated you!"},
    {"is standing ahead.", "has grazed you!"},
    {"is looking up at the sky.", "has slapped you!"},
    {"is glaring at you from a distance.", "has kicked you in the shin!"},
    {"is unaware of its surroundings.", "has mangled you!"},
    {"is ahead with its mouth wide open.", "has trampled on your left foot!"},
    {"is resting in the shade.", "has fallen onto you from a tree."},
    {"is in the distance, unawares.", "has slapped you in the face!"},
    {"is dozing off.", "has bitten your left knee!"},
    {"is ahead on the road.", "has attacked your shins!"},
    {"is softly caressing a wizorb.", "has lept onto you!"},
    {"is rudely gesturing at you.", "has bitten your crotch!"},
    {"is standing still.", "has attempted to decapitate you!"},
    {"is standing next to a boulder.", "has grazed your eyebrows!"},
    {"is humming an inaudible sound.", "has hexed you!"},
    {"is prepared to fight.", "has trampled you with its legs."},
    {"is ready to lunge at you.", "has spat fire in your face!"},
    {"is holding a potato.", "has landed on you with its behind!"},
    {"is standing with its legs spread.", "has thrown a potato at your head!"},
    {"is ready to attack.", "has vomited on you!"},
    {"taunts you as you walk towards it.", "crashes into you, sending you flying."},
    {"is standing erect.", "has slammed into your crotch!"},
    {"is in the distance, growling.", "has bitten your face!"},
    {"is in the distance, glimmering.", "has bonked you in the head."},
    {"is crouching cautiously.", "has shot a projectile into your knee."},
    {"is dashing towards you.", "has kicked you in the genitalia!"},
    {"is relaxing on a rock.", "has trampled you!"},
    {"is eating some potatoes.", "has thrown a rotten potato at you!"},
    {"is resting ahead.", "has punched you in the face!"},
    {"is attempting a backflip.", "has fallen onto you from above!"},
    {"is attempting to stand up.", "has bodyslammed you!"},
    {"is solemnly staring at you.", "has taken a bite out of you!"},
};
// clang-format on
static_assert(std::size(kEnemySentences) == 40);

// A row here only stores text; ready, threat and ambushed each come from a separate draw.
struct OpeningSentences {
  const char* ready;
  const char* threat;
  const char* ambushed;
};

// Each column has its own roll; a row only lines the three lists up.
// clang-format off
constexpr OpeningSentences kOpeningSentences[] = {
    {"You are ready for combat.", "is currently blocking your path.", "You have been caught off guard!"},
    {"You are ready to fight.", "is glaring menacingly at you.", "You have been ambushed!"},
    {"You are mentally prepared.", "seems like it wants to fight.", "You have been caught unawares!"},
    {"You are ready for battle.", "probably wants you dead.", "You have been tackled!"},
    {"You stretch your arms. Here we go again...", "prepares to maul you.", "You have been snuck up on!"},
    {"You're itching for another fight.", "lets out a ferocious yell.", "You have been dizzied!"},
    {"One more monster to meet its maker.", "wants your head on a spike.", "Your path has been blocked!"},
    {"You give your armor straps a tug.", "laughs at your measly weapon.", "You have been cut!"},
    {"You draw your weapon.", "starts heading towards you.", "You have been slapped!"},
    {"You ready your weapon.", "is primed to kill.", "You have been pummeled!"},
    {"You unsheath your weapon.", "is ready to destroy you.", "You have been nicked!"},
    {"You stare unwaveringly ahead.", "is up ahead.", "You have been tripped!"},
    {"Another day, another battle.", "is preparing to attack.", "You have been blown back!"},
    {"You're ready to smash.", "is glaring at you.", "You have been bashed!"},
    {"You're ready to rumble.", "is ready to fight.", "You have been pounded!"},
    {"You're ready to use your weapon.", "is ready to rumble.", "You have been hit!"},
    {"You're ready to smash face.", "is ready to bring the hurt.", "You have been sideswiped!"},
    {"You're ready to fight.", "is ready to attack.", "You have been taken by surprise!"},
    {"You're ready to move in.", "is ready to brawl.", "You have been pounced on!"},
    {"You're ready to engage.", "is ready to engage.", "You have been grazed!"},
};
// clang-format on
static_assert(std::size(kOpeningSentences) == 20);

// SLAUGHTERED stands twice.
constexpr const char* kKillWords[] = {
    "SLAIN",       "DESTROYED",   "CONQUERED",   "DEFEATED",    "VANQUISHED", "STOMPED",
    "ERADICATED",  "SQUASHED",    "TROUNCED",    "PUMMELED",    "BESTED",     "MASSACRED",
    "THRASHED",    "SLAUGHTERED", "ANNIHILATED", "VAPORIZED",   "LIQUEFIED",  "WIPED",
    "OBLITERATED", "KILLED",      "ROLLED",      "SLAUGHTERED", "DEMOLISHED", "MURDERED",
    "ERASED",      "SPLATTERED",  "DISMEMBERED", "SHATTERED",   "LIQUIDATED", "ELIMINATED",
};
// With 30 entries, SLAUGHTERED comes up 2 times in 30, or 1 in 15.
static_assert(std::size(kKillWords) == 30);

// flag points at the global that is set to 1 when this title is drawn.
struct EnemyTitle {
  const char* tag;
  double* flag;
};

const EnemyTitle kEnemyTitles[] = {
    {"[DOOMCASTER] ", &doomcasterEnemy},
    {"[CHARGELOT] ", &chargelotEnemy},
    {"[THORNGUARD] ", &thornguardEnemy},
    {"[MANATHRESH] ", &manathreshEnemy},
};
static_assert(std::size(kEnemyTitles) == 4);

// Order matches the 1-to-4 draw in rollEnemyMeter: decimation, translocation, laceration,
// divination.
double* const kMeterFlags[] = {&decimationMeterOn, &translocationMeterOn, &lacerationMeterOn,
                               &divinationMeterOn};
static_assert(std::size(kMeterFlags) == 4);

}  // namespace

void rollEncounterLines() {
  // The 1-based draw minus one indexes the 40 rows.
  const EnemySentences& pair = kEnemySentences[uniformInt(diceEngine, 1, 40) - 1];
  encounterSightedLine = pair.sighted;
  encounterAmbushLine = pair.ambush;
  // Three separate draws, so ready might come from row 2 and threat from row 17.
  encounterReadyLine = kOpeningSentences[uniformInt(diceEngine, 1, 20) - 1].ready;
  encounterThreatLine = kOpeningSentences[uniformInt(diceEngine, 1, 20) - 1].threat;
  encounterAmbushedLine = kOpeningSentences[uniformInt(diceEngine, 1, 20) - 1].ambushed;
  // Every encounter also gets a fresh kill word.
  rollKillWord();
}

void rollKillWord() {
  // The result minus one indexes the table, so it must stay within 1 to 30.
  killWord = kKillWords[randomMod(30, 1) - 1];
}

void rollEnemyTitle() {
  // rollDie(4) gives 1 to 4, which indexes the four titles.
  const EnemyTitle& title = kEnemyTitles[rollDie(4) - 1];
  enemyTitle = title.tag;
  *title.flag = 1;
}

void rollEnemyMeter() {
  // A filled third slot means no meter. A third tag cleared as a repeat leaves the slot empty, so
  // that enemy can still get one.
  if (!enemyAffix3.empty()) return;
  *kMeterFlags[uniformInt(diceEngine, 1, 4) - 1] = 1;
}
