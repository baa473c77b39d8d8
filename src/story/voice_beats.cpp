/*
 * Runs the Voice's speech after story bosses. Each beat opens with the speech track and a short ">
 * ..." page, then shows its lines one cleared page at a time through showVoicePage. Beats that
 * grant something do so after their pages. The Doctor, heal perk and Matron beats save the
 * character file last, after their grant or choice. The Fallen beat hands over to the heal perk
 * beat, whose save also comes after the Fallen's shards.
 */
#include "story/voice_beats.h"

#include "cinematics/credits.h"
#include "cinematics/story_player.h"
#include "loot/soul_shards.h"
#include "progression/mantra_heal_perks.h"
#include "progression/personalities.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/story.h"
#include "story/voice_portrait.h"
#include "talk/speech_tracks.h"

namespace {

// Every beat opens with the speech track and the Voice clearing its throat.
void openBeat() {
  playSpeechTrack();
  // The opening page waits 250 ms before its key wait, shorter than the 500 ms the closing pages
  // use.
  showVoicePage("> ...", 250);
}

constexpr const char* kRightDecision = "> I trust that you've made the right decision.";

}  // namespace

void showVoicePage(std::string_view line, int waitMs) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawVoicePortrait();
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  // A wait of zero or less skips the delay, so those pages take a key press straight away.
  if (waitMs > 0) delay(waitMs);
  pauseForKey();
}

void runDoctorVoiceBeat() {
  openBeat();
  showVoicePage("> Buried beneath the sands are lost souls of a time long passed.", 0);
  showVoicePage("> Listen to their echoes, and may they grant you great power from within.", 0);
  // The confirmation page and the save come only after the personality choice returns.
  choosePersonality();
  showVoicePage(kRightDecision, 500);
  saveCharacterFile();
}

void runFallenVoiceBeat() {
  playStoryText("Terminal/Text/Act1/fallenpost.dat");
  openBeat();
  showVoicePage("> The Fallen has been defeated.", 0);
  showVoicePage("> Seek refuge in the cold city of Caldora, take down The Keeper of souls.", 500);
  giveThreeSoulShards();
  runHealPerkVoiceBeat();
}

void runHealPerkVoiceBeat() {
  openBeat();
  showVoicePage("> The sands of time are slowly swirling beneath your feet.", 0);
  showVoicePage("> Seek their wisdom. Listen to them. Hear their cries.", 0);
  showVoicePage("> Let them guide you to your ashes.", 0);
  showVoicePage("> Use them wisely.", 0);
  unlockHealPerk();
  showVoicePage(kRightDecision, 500);
  saveCharacterFile();
}

void runKeeperVoiceBeat() {
  playStoryText("Terminal/Text/Act2/keeperpost.dat");
  openBeat();
  showVoicePage("> The Keeper has fallen.", 0);
  showVoicePage("> Now go... find the Matron. Put an end to her madness.", 500);
  giveThreeSoulShards();
}

void runMatronVoiceBeat() {
  // A mode code other than 1, 2 or 4 plays no ending text but still gets the credits check, the
  // pages and the shards.
  if (gameModeCode == "1") {
    playStoryText("Terminal/Text/Act3/act3endsoftcore.dat");
  } else if (gameModeCode == "2" || gameModeCode == "4") {
    playStoryText("Terminal/Text/Act3/act3endclassic.dat");
  }
  // The credits close the story only on the first difficulty.
  if (difficultyTier == 0) showCredits();
  openBeat();
  showVoicePage("> The fight is not over.", 0);
  showVoicePage("> The Matron has been put to rest, but her legion still remains.", 0);
  showVoicePage("> You must destroy them in order to set us free.", 500);
  // Only the modes that played the classic ending set this flag.
  if (gameModeCode == "2" || gameModeCode == "4") matronDefeatedClassic = 1;
  giveSixSoulShards();
  saveCharacterFile();
}
