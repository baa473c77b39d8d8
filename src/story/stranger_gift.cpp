/*
 * Plays a new character's opening scene. Unless dialogue is switched off or survival mode is on,
 * three Stranger pages are shown, and each line is picked at random from its own table of fifteen.
 * The scene then resets three story flags and grants starting gold outside survival mode. It ends
 * with a weapon drop, and each grant is announced by the same item sound. The three tables are
 * read only through showStrangerPage, which relies on the shared lastRoll left by its own roll.
 */
#include "story/stranger_gift.h"

#include <string>

#include "items/weapon_drop.h"
#include "loot/gold_crate.h"
#include "pictures/face_presets.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/town.h"
#include "talk/speech_tracks.h"

namespace {

// Greeting lines for the first page. Each of the three tables holds exactly fifteen entries, one
// for each face of the d15 roll that indexes it.
const char* const kGreetings[15] = {"> Brave adventurer!",
                                    "> Hey there! I didn't mean to startle you!",
                                    "> Listen, this is not what it seems.",
                                    "> I'm so sorry! I did not see you there.",
                                    "> Oh my! I didn't see you there!",
                                    "> What the... you're alive?",
                                    "> I *knew* you were alive!",
                                    "> You may be experiencing some discomfort.",
                                    "> Wanderer, I feel your pain...",
                                    "> Here, let me help you up...",
                                    "> You there... you milked that ghost!",
                                    "> It cannot be! You have returned!",
                                    "> You must be in a lot of pain.",
                                    "> Do you know why I'm here?",
                                    "> I've been looking for you."};

// Lines for the second page, where the Stranger hands over the items. The pick is rolled
// separately from the greeting, so any greeting can pair with any gift line.
const char* const kGifts[15] = {
    "> Please, take these items, you'll need them for the journey ahead.",
    "> Take these items. I'm not sure who gave them to me, but they're items.",
    "> These items are yours for the taking. Go on, don't be shy...",
    "> Here, take some of these items. They should prove useful in your travels.",
    "> I beg of you, take these items! It's the least I could do.",
    "> You look like a sack of potatoes. Here, take these items for yourself.",
    "> Poor you! Please take these items and get yourself tidied up.",
    "> Why are you completely naked? Oh well, here, have some items.",
    "> Please, put on some clothes! Take these items and go buy some!",
    "> Why on earth are you naked? Here, have some of these items...",
    "> Here, have some of these items to keep you company.",
    "> I found a few of these in my pack. Please, it's all yours.",
    "> A traveler like you could use some items. Here, take these.",
    "> Go ahead and take these items. You can return the favor later.",
    "> What in the world? Why are you naked? Here, have some items!"};

// Lines for the third page. Every one points to Gate 16, the name the first zone menu row shows
// while blueSlimeDefeated is 0.
const char* const kGateLines[15] = {"> Hurry and head to Gate 16 before it's too late.",
                                    "> Onward now, you must make it to Gate 16.",
                                    "> There's a path ahead that leads straight to Gate 16. Run.",
                                    "> Gate 16 isn't too far from here. Hurry, you must go.",
                                    "> Head towards Gate 16 before it's too late.",
                                    "> You should be able to get to Gate 16 safely.",
                                    "> Something tells me trouble is near. Head to Gate 16, hurry!",
                                    "> Gate 16 is calling your name. Hurry, run!",
                                    "> Head to the gate! Yes, the gate over there. Gate 16.",
                                    "> Do listen, go to Gate 16, you may find solace there.",
                                    "> Now stop munching on that potato, and head to Gate 16.",
                                    "> Run to Gate 16 before the rats come to steal your potatoes.",
                                    "> Hurry up and get to Gate 16, your sanity depends on it.",
                                    "> Gate 16 is up ahead, hurry now before it's too late.",
                                    "> Quickly! You must head to Gate 16!"};

// Draws one page with a fresh roll. lastRoll is read right after rollD15, and the index lastRoll -
// 1 maps a roll of 1 to entry 0 and a roll of 15 to entry 14. Only the first page pauses 500 ms
// before the key wait; the later pages wait for the key at once.
void showStrangerPage(const char* const (&lines)[15], bool first) {
  rollD15();
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(31, ' ') << "Unknown Stranger"
        << "\n";
  printFrameLine();
  out() << "\n";
  drawDianeFace();
  printFrameLine();
  setTextColor(15);
  out() << lines[static_cast<int>(lastRoll) - 1] << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  if (first) delay(500);
  pauseForKey();
}

}  // namespace

void showStrangerGift() {
  // Both switches skip only the talk; the flag resets, the sounds and the weapon below still
  // happen.
  if (dialogueDisabled == 0 && survivalModeActive == 0) {
    playSpeechTrack();
    showStrangerPage(kGreetings, true);
    showStrangerPage(kGifts, false);
    showStrangerPage(kGateLines, false);
  }
  // These three flags are written on every call, whatever the dialogue and survival settings.
  portal1Active = 0;
  portal1KeystoneHeld = 2;
  guardianOwned = 0;
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  if (survivalModeActive == 0) {
    // Gold is set, not added, so any gold held before is replaced: a d100 roll of 37 leaves
    // exactly 3037. In survival mode gold is left as it was and no crate is shown.
    gold = 3000;
    rollD100();
    gold += lastRoll;
    showGoldCrate();
  }
  // The weapon drop runs with inBlacksmith set to 1, and this function leaves it set afterwards.
  inBlacksmith = 1;
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  rollWeaponDrop();
}
