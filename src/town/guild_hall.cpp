/*
 * Runs the Guild Hall screen around the Lycan quest held in lycanQuestState: 0 offers the quest, 1
 * and 2 show it as active, 3 offers the ritual and 4 follows the ritual. Each pass redraws the
 * whole screen, reads one word and acts on it. "1" takes the quest or performs the ritual
 * depending on the state, T talks to Lycan, and A opens the library and leaves.
 */
#include "town/guild_hall.h"

#include <string>

#include "combat/player_battle_state.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character_file.h"
#include "state/settings.h"
#include "state/story.h"
#include "talk/lycan.h"
#include "town/hub_loop.h"
#include "town/library.h"

namespace {

// The colour stays set after the text is written, which is why printQuestLine ends by going back
// to 15.
void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printLocationLine() {
  printColored("| GUILD HALL:" + std::string(52, ' ') + "[", 15);
  printColored("T", 11);
  printColored("] to Talk  |\n", 15);
}

void printQuestLine() {
  // State 4 and any other unlisted value fall to the default case and print only a newline.
  switch (lycanQuestState) {
    case 0:
      printColored(" [", 15);
      printColored("1", 11);
      printColored("] Activate Quest            \n", 15);
      break;
    case 1:
    case 2:
      printColored(" [", 15);
      printColored("1", 7);
      printColored("] ", 15);
      printColored("Quest Active: Eliminate the turncoats, and retrieve THREE essences.\n", 16);
      break;
    case 3:
      printColored(" [", 15);
      printColored("1", 10);
      printColored("] ", 15);
      printColored("Quest Complete: Approach Lycan.\n", 10);
      break;
    default:
      out() << "\n";
      break;
  }
  setTextColor(15);
}

void drawGuildHallPass() {
  // The music is started again on every pass, which also brings it back after performRitual stops
  // it.
  musicChannel.playMusic("Audio/108_Guild.ogg", true, musicOff);
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printLocationLine();
  printFrameLine();
  printQuestLine();
  // Four padding rows of 36 spaces sit between the quest line and the Back option.
  for (int i = 0; i < 4; ++i) out() << std::string(36, ' ') << "\n";
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

void activateQuest() {
  showNotice("Lycan hands you a small piece of parchment. It contains scribbled ink.");
  showNotice("\"Eliminate the Turncoat Trio. Filthy traitors must be destroyed.\"");
  showNotice("You nod solemnly, debating whether to heed the call.");
  // Taking the quest is kept with the character's next save.
  lycanQuestState = 1;
}

void showRavageScreen(const char* description, bool firstScreen) {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  printCentered("You have unlocked a new ability: Ravage!");
  setTextColor(15);
  printFrameLine();
  drawScrollBanner();
  printFrameLine();
  setTextColor(7);
  printCentered(description);
  setTextColor(15);
  printFrameLine();
  // Only the first Ravage screen adds a blank line and a delay(500) before it waits for a key.
  if (firstScreen) {
    out() << "\n";
    delay(500);
  }
  pauseForKey();
}

void performRitual() {
  showNotice("Slowly, you approach Lycan. He grabs your hands.");
  showNotice("He starts vibrating. You reluctantly join, vibrating alongside him.");
  showNotice("The vibration grows stronger and stronger... until... uh oh...");
  showNotice("...Lycan lets out a shrill howl. The essences, they're...");
  showNotice("The Wulf essences fuse tightly with your skin, transforming your flesh.");
  showNotice("Lycan whispers softly, \"You've been imbued with Wulfbane.\"");
  stopAndForgetMusic();
  showRavageScreen("Tear enemies apart using immense power when delivering this attack.", true);
  showRavageScreen("Ravage has a 33% chance to MARK. All MARKED enemies take 2x BLEED damage.",
                   false);
  // The result is saved at once, unlike taking the quest, so the spent essences and the new
  // ability reach the file together.
  lycanQuestState = 4;
  ravageUnlocked = 1;
  wulfEssences = 0;
  saveCharacterFile();
}

}  // namespace

void showGuildHall() {
  locationInput = "";
  for (;;) {
    drawGuildHallPass();
    locationInput = readFirstWord();
    const std::string& word = locationInput;
    if (word == "1") {
      // "1" in state 1, 2 or 4 matches no branch, and the loop just redraws the screen.
      if (lycanQuestState == 0) {
        activateQuest();
      } else if (lycanQuestState == 3) {
        performRitual();
      }
    } else if (word == "t" || word == "T") {
      talkToLycan();
    } else if (word == "a" || word == "A") {
      // A hands over to the library; this function returns only after showLibrary comes back,
      // which ends the loop.
      showLibrary();
      return;
    }
  }
}
