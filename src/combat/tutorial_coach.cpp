/*
 * Scripts the Blue Slime tutorial and its move panel. runTutorialCoach fires the lesson for turns
 * 4, 8, …, 24 while the tutorial is on against the slime: the lesson's battle change is applied,
 * then an alert, then each card on its own screen, then a closing line. It always ends by running
 * the boss phase events. showTutorialChainPanel draws the menu from the active skillset's
 * chain-used flags, marking the key expected next with a hint. Its heal row names the first
 * ailment to cure and can call off a pending slime blow.
 */
#include "combat/tutorial_coach.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/boss_phase_events.h"
#include "combat/combat_state.h"
#include "combat/run_away.h"
#include "enemies/current_enemy.h"
#include "pictures/face_presets.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

// The default colour restored after each coloured piece.
constexpr int kWhite = 15;

using Line = std::vector<ColoredPiece>;

// turn selects the lesson, apply changes the battle before the alert, each card is one screen, and
// closing is shown last.
struct Lesson {
  int turn;
  void (*apply)();
  std::vector<Line> cards;
  Line closing;
};

const Line kRepositionClosing{{"> You are prepared to use a REPOSITION ability."}};
const Line kHealClosing{{"> You are prepared to use your HEAL ability."}};

// Turns are multiples of 4 from 4 to 24. A turn with no entry shows nothing.
const Lesson kLessons[] = {
    {4,
     [] { enemyGuarding = 1; },
     {{{"> The slime is "},
       {"GUARDING", 11},
       {"! It's taking reduced damage! REPOSITION yourself!"}},
      {{"> Reposition will also swap between your two move sets if used TWICE in a row!"}},
      {{"> Pressing [1] or [2] should work!"}}},
     kRepositionClosing},
    {8,
     [] {
       // The wounding lesson first clamps the slime's HP to its max.
       if (enemyHp > enemyMaxHp) enemyHp = enemyMaxHp;
       tutorialHpDropPending = 1;
       playerWounded = 1;
     },
     {{{"> It managed to "}, {"WOUND", 13}, {" you! You'll take heavy damage upon repositioning!"}},
      {{"> Use your [4] Heal ability to cure the WOUND status effect!"}}},
     kHealClosing},
    {12,
     [] {
       enemyEnraged += 6;
       chargeArmed = 1;
     },
     {{{"> The slime is getting visibly "}, {"ENRAGED", 12}, {"! It's splooshing all over us!"}},
      {{"> It'll "},
       {"[CHARGE]", 14},
       {" much more often, and its attack power grows every turn!"}},
      {{"> Here he comes now! He's getting ready to "}, {"[CHARGE]", 14}, {" at you! "}},
      {{"> Reposition to dodge his "}, {"[CHARGE]", 14}, {" and reduce his ENRAGE!"}}},
     kRepositionClosing},
    {16,
     [] {
       tutorialHpDropPending = 1;
       playerCursed = 6;
     },
     {{{"> The slime has "}, {"CURSED", 8}, {" you! This will slowly drain ALL of your meters!"}},
      {{"> This CURSE also hides other ailments, and DISABLES your special attacks!"}},
      {{"> You should know how to cure all ailments by now, hurry and HEAL up!"}}},
     kHealClosing},
    {20,
     [] { playerSnared = 1; },
     {{{"> The slime has now "}, {"ENSNARED", 10}, {" you! You can't reposition or heal! "}},
      {{"> Activate your "}, {"BREAK FREE", 10}, {" ability to free yourself!"}}},
     {{"> You are prepared to use your "}, {"BREAK FREE", 10}, {" ability."}}},
    {24,
     [] {
       distance = 0;
       playerExpose += 1;
       // EXPOSE stops at 9.
       if (playerExpose > 9) playerExpose = 9;
     },
     {{{"> Uh oh! Looks like the naughty slime has managed to "}, {"EXPOSE", 14}, {" your goods!"}},
      {{"> Being EXPOSED will cause you to take 50% more damage from basic attacks!"}},
      {{"> Remember, enemies in very close proximity to you ["},
       {"@", 16},
       {"] will also EXPOSE you!"}},
      {{"> Reposition a few times to shake him off before he splooshes on you!"}},
      {{"> You can always [5] Run if the situation ever gets too out of hand!"}}},
     {{"> You are prepared to REPOSITION a few times."}}},
};

// The guide stays hidden behind question marks, with Diane's face.
void showCard(const Line& line, bool first) {
  // The title row is 34 spaces, ten question marks and 35 spaces: 79 columns.
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(34, ' ') << "??????????" << std::string(35, ' ') << "\n";
  printFrameLine();
  out() << "\n";
  drawDianeFace();
  printFrameLine();
  printColoredPieces(line);
  out() << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  // Only the first card waits 500 before asking for a key.
  if (first) delay(500);
  pauseForKey();
}

void runLesson(const Lesson& lesson) {
  lesson.apply();
  showAlertScreen();
  bool first = true;
  for (const Line& card : lesson.cards) {
    showCard(card, first);
    first = false;
  }
  runConsoleCommand("CLS");
  out() << "\n";
  printColoredPieces(lesson.closing);
  out() << "\n\n";
}

void runLessonOf(int turn) {
  for (const Lesson& lesson : kLessons) {
    // Every lesson with a matching turn runs, so duplicate turns would each play.
    if (lesson.turn == turn) runLesson(lesson);
  }
}

// The panel's move names, padded to 16 columns.
struct ChainNames {
  const char* starter;
  const char* linker;
  const char* secondLinker;
  const char* finisher;
};
// Row 0 is used for skillset 1 and row 1 for skillset 2.
const ChainNames kChains[] = {
    {"Light Jab       ", "Medium Punch    ", "Heavy Slam      ", "Final Uppercut  "},
    {"Heel Kick       ", "Slide Kick      ", "Heavy Knee      ", "Roundhouse Kick "},
};

// Brackets in colour 11, key and move in white, hint in colour 16, then back to white before the
// newline.
void printMarked(const char* open, char key, const char* close, const std::string& move,
                 const char* hint) {
  setTextColor(11);
  out() << open;
  setTextColor(kWhite);
  out() << key;
  setTextColor(11);
  out() << close;
  setTextColor(kWhite);
  out() << move;
  setTextColor(16);
  out() << hint;
  setTextColor(kWhite);
  out() << "\n";
}

void printPlain(const std::string& text) {
  setTextColor(kWhite);
  out() << text << "\n";
}

std::string move(const char* name, const char* slot) {
  // For example, "Light Jab       " with "(Starter---)" becomes " Light Jab        (Starter---) ".
  return std::string(" ") + name + " " + slot + " ";
}

void printHealRow() {
  const auto ailment = [](int bracket, const char* word) {
    setTextColor(bracket);
    out() << " [";
    setTextColor(kWhite);
    out() << "4";
    setTextColor(bracket);
    out() << "]";
    setTextColor(kWhite);
    out() << " Heal             (---Heal---)"
          << " (Use HEAL to cure " << word << "!)\n";
  };
  // Snare outranks bleed, wound and curse, and only the first ailment found is named.
  if (playerSnared > 0) {
    setTextColor(8);
    out() << " [4] "
          << "-Ensnared- "
          << "      (----------)";
    setTextColor(kWhite);
    out() << "\n";
  } else if (playerBleed > 0) {
    ailment(12, "BLEED");
  } else if (playerWounded > 0) {
    ailment(13, "WOUND");
  } else if (playerCursed > 0) {
    ailment(12, "CURSE");
  } else {
    printPlain(" [4] Heal             (---Heal---)");
    // Free of every ailment: a blow the slime has not landed yet is called off.
    tutorialHpDropPending = 0;
  }
}

void printRunRow() {
  if (playerSnared != 0) {
    setTextColor(kWhite);
    out() << " [X] ";
    setTextColor(8);
    out() << std::string(11, ' ');
    setTextColor(kWhite);
    out() << std::string(20, ' ');
    setTextColor(12);
    out() << "Oh no! You're ENSNARED! ->";
    setTextColor(kWhite);
    out() << " [";
    setTextColor(10);
    out() << "5";
    setTextColor(kWhite);
    out() << "] ";
    setTextColor(10);
    out() << "BREAK FREE";
    setTextColor(kWhite);
    out() << "\n";
    return;
  }
  // The label sits after 70 spaces and reads Cry once the slime has refused a run.
  printPlain(std::string(70, ' ') + (blueSlimeRunRefused == 1 ? "[5] Cry" : "[5] Run"));
}

}  // namespace

void runTutorialCoach() {
  const bool coaching = tutorialOn == 1 && enemyName == "Blue Slime";
  // Lessons 4 to 20 come through here; 24 is handled below.
  if (coaching && turnNumber >= 4 && turnNumber <= 20 && turnNumber % 4 == 0) {
    runLessonOf(turnNumber);
  }
  // The slime keeps its distance until it closes in for the last lesson.
  if (coaching && turnNumber <= 23) distance = 5;
  // The distance override stops at turn 23, so the last lesson's distance of 0 stays in place.
  if (coaching && turnNumber == 24) runLessonOf(24);
  runBossPhaseEvents();
}

void showTutorialChainPanel() {
  inBattle = 1;
  const bool second = attackSkillset == 2;
  const ChainNames& names = kChains[second ? 1 : 0];
  // Each flag is read from the active skillset's own chain record.
  const bool s = (second ? chainStarterUsed2 : chainStarterUsed1) == 1;
  const bool l = (second ? chainLinkerUsed2 : chainLinkerUsed1) == 1;
  const bool f = (second ? chainFinisherUsed2 : chainFinisherUsed1) == 1;
  const bool guarding = enemyGuarding == 1;
  const bool mp20 = playerMp >= 20;
  const std::string starter = move(names.starter, "(Starter---)");
  const std::string linker = move(names.linker, "(--Linker--)");
  const std::string secondLinker = move(names.secondLinker, "(--Linker--)");
  const std::string finisher = move(names.finisher, "(--Finisher)");
  const char* const linkerHint = "(Follow up with a LINKER to link attacks!)";

  setTextColor(kWhite);
  out() << "\n";
  printFrameLine();

  // Key 1.
  if (!s && !l) {
    // Priority on key 1: the starter before anything is used, then the linker, then a reposition
    // whose hint is chosen in order guard, exposure, enrage.
    printMarked(" [", '1', "]", starter, "(Start your chain with a STARTER attack!)");
  } else if (!s) {
    setTextColor(kWhite);
    out() << " >1<" << linker;
    if (!guarding) {
      setTextColor(16);
      out() << linkerHint;
    }
    setTextColor(kWhite);
    out() << "\n";
  } else if (guarding) {
    printPlain("  1  -Reposition-     -Restore MP- (This will BREAK the Opponent's Guard!)");
  } else if (playerExpose > 0) {
    printPlain("  1  -Reposition-     -Restore MP- (This will REDUCE your Exposure!)");
  } else if (enemyEnraged > 0) {
    printPlain("  1  -Reposition-     -Restore MP- (This will REDUCE the Opponent's Enrage!)");
  } else {
    printPlain("  1  -Reposition-     -Restore MP- ");
  }

  // Key 2.
  if (l) {
    // Key 2 turns into a reposition once a linker is used. Before the starter it shows the starter
    // unmarked.
    printPlain("  2  -Reposition-     -Restore MP-");
  } else if (!s) {
    printPlain(" [2]" + starter);
  } else if (!guarding) {
    printMarked(" >", '2', "<", linker, linkerHint);
  } else {
    printPlain(" >2<" + linker);
  }

  // Key 3.
  if (!f && s && l) {
    // The second linker is marked only with 20 MP and the enemy not guarding.
    if (mp20 && !guarding) {
      printMarked(" >", '3', "<", secondLinker, "(Follow up with yet another LINKER!)");
    } else {
      printPlain(" >3<" + secondLinker);
    }
  } else if (!f) {
    printPlain(" [3]" + std::string(18, ' ') + "(----------) ");
  } else {
    // After a full chain, the finisher needs 20 MP and no guard. Otherwise a Barbarian or 20 MP is
    // enough. The brackets are reversed as " ]3[".
    const bool marked = (s && l) ? (mp20 && !guarding) : (className == "Barbarian" || mp20);
    if (marked) {
      printMarked(" ]", '3', "[", finisher, "(Swap your move set with a FINISHER!)");
    } else {
      printPlain(" ]3[" + finisher);
    }
  }

  printHealRow();

  setTextColor(7);
  out() << " [X]\n";
  out() << "\n";
  // Three placeholder rows fill the panel before the run row.
  for (int i = 0; i < 3; ++i) out() << " [X]\n";
  setTextColor(kWhite);

  printRunRow();
  printFrameLine();
  setTextColor(kWhite);
  out() << ">";
}
