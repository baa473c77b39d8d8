/*
 * Reads and checks the new character's name, and asks before a save is overwritten.
 * enterCharacterName redraws the name screen, showing the last refusal message, until
 * characterNameError returns an empty string. A refused name is cleared, so a following empty line
 * only redraws. confirmOverwrite loops until "1" or a back key is typed.
 */
#include "creation/name_entry.h"

#include <string>
#include <string_view>

#include "creation/back_to_slots.h"
#include "creation/body_silhouettes.h"
#include "creation/class_texts.h"
#include "creation/screen_kit.h"
#include "front/build_info.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character.h"

// Printed beside the prompt. Nothing here clears it after a name is accepted, so it holds the last
// refusal.
std::string nameEntryError;

namespace {

constexpr const char* kLengthError = "(Must be between 2 and 10 letters)";
constexpr const char* kSymbolError = "(No / \\ : * ? \" < > | or unusual characters)";
constexpr const char* kReservedError = "(That name marks an empty slot)";

constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 10;

// Printable characters only, and none that a file name on any desktop refuses.
bool keepsInFileName(std::string_view name) {
  constexpr std::string_view kForbidden = "/\\:*?\"<>|";
  for (const char ch : name) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Only visible ASCII, 0x21 to 0x7e, passes; a space, a control byte or any byte above 0x7e is
    // refused.
    if (c < 0x21 || c > 0x7e) return false;
    if (kForbidden.find(ch) != std::string_view::npos) return false;
  }
  return true;
}

void drawNameScreen() {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawBodySilhouette();
  creation::printFrameLine();
  printStartingPerks();
  creation::printFrameLine();
  out() << "  Character Name? ";
  setTextColor(7);
  out() << nameEntryError << "\n";
  setTextColor(15);
  creation::printFrameLine();
  out() << ">";
}

void drawOverwritePrompt() {
  runConsoleCommand("CLS");
  setTextColor(15);
  out() << std::string(21, '\n');
  creation::printFrameLine();
  out() << "  Overwrite previous character?   [";
  creation::printKey("1");
  out() << "] Yes  [A] No "
        << "\n";
  creation::printFrameLine();
  out() << ">";
}

}  // namespace

std::string characterNameError(const std::string& name) {
  // The developer mode takes any word as a name, but never one a file name cannot hold.
  if (debugMode != 1 && (name.size() < kShortestName || name.size() > kLongestName)) {
    return kLengthError;
  }
  // Even in developer mode an empty name is refused, with the length message.
  if (name.empty()) return kLengthError;
  if (!keepsInFileName(name)) return kSymbolError;
  // Checked in every mode after length and symbols; "Dead" has a valid length, so it reaches this
  // check.
  if (name == "Dead") return kReservedError;
  return "";
}

void enterCharacterName() {
  for (;;) {
    drawNameScreen();
    // An empty line keeps the name as it stands: "Unnamed" at first, nothing after a refusal.
    const std::string word = creation::readWord();
    if (!word.empty()) characterName = word;
    if (characterName.empty()) continue;
    // Checked before validation, so outside developer mode "a" goes back rather than earning the
    // length message; in developer mode it is accepted as a name.
    if (debugMode != 1 && characterName == "a") returnToSlotSelect();
    const std::string error = characterNameError(characterName);
    if (error.empty()) return;
    characterName.clear();
    // For example, the eleven-letter "abcdefghijk" is cleared and the length message is shown on
    // the next drawing.
    nameEntryError = error;
  }
}

void confirmOverwrite() {
  for (;;) {
    drawOverwritePrompt();
    const std::string word = creation::readWord();
    if (word == "1") return;
    if (word == "a" || word == "A") returnToSlotSelect();
  }
}
