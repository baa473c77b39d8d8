/*
 * Prints enemy message blocks in a fixed order: beginEnemyMessage starts a new line with "> " and
 * the enemy's name, the white and key-word pieces follow, and endEnemyMessage ends with two line
 * feeds. printEnemyMessage runs that whole order for the text, key word, text shape.
 */
#include "combat/enemy_messages.h"

#include "enemies/current_enemy.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/conversions.h"

void beginEnemyMessage() {
  setTextColor(15);
  out() << "\n> " << enemyName;
}

void printWhite(const std::string& text) {
  setTextColor(15);
  out() << text;
}

void printKeyWord(const std::string& word, int color) {
  setTextColor(color);
  out() << word;
  // Colour goes back to 15 so the white text after the key word needs no reset by the caller.
  setTextColor(15);
}

void endEnemyMessage() {
  setTextColor(15);
  out() << "\n\n";
}

void printEnemyMessage(const std::string& before, const std::string& word, int color,
                       const std::string& after) {
  beginEnemyMessage();
  printWhite(before);
  printKeyWord(word, color);
  printWhite(after);
  endEnemyMessage();
}

std::string damageText(double damage) {
  return " you for " + wholeText(damage) + " damage.";
}
