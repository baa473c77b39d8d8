/*
 * Plays music and effects on the shared audio channels, passing the musicOff and soundEffectsOff
 * settings with every play call. playScreenTransition works on the same music volume the rest of
 * the program sets: it fades that volume over nine blank frames, then stops the music and restores
 * the volume.
 */
#include "runtime/sound_cues.h"

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "state/settings.h"
#include "text_lists/random_text.h"

void stopAndForgetMusic() {
  musicChannel.stopMusic();
  // After the stop, the channel's track name is set to the text "NULL".
  musicChannel.currentTrack = "NULL";
}

void stopAllEffects() {
  effectChannel.stopEffect();
  monsterEffectChannel.stopEffect();
  menuEffectChannel.stopEffect();
}

void playRandomCombatMusic() {
  const std::string track = randomText.pickCombatTrack();
  musicChannel.playMusic(track, true, musicOff);
}

void playSelectionEffect() {
  static const char* const kIds[] = {"GISelectionA", "GISelectionB", "GISelectionC", "GISelectionD",
                                     "GISelectionE", "GISelectionF", "GISelectionG"};
  // rollD7 leaves a face 1..7 in lastRoll, which, less one, indexes the seven ids.
  rollD7();
  menuEffectChannel.playEffect(kIds[static_cast<int>(lastRoll) - 1], soundEffectsOff);
}

void playGameOverMusic() {
  musicChannel.playMusic("Audio/998_GameOver.ogg", true, musicOff);
}
void playCreationMusic() {
  musicChannel.playMusic("Audio/103_Creation.ogg", true, musicOff);
}
void playOptionalBossMusic() {
  musicChannel.playMusic("Audio/000_OptionalBoss.ogg", true, musicOff);
}
void playMiniBossMusic() {
  musicChannel.playMusic("Audio/901_MiniBoss.ogg", true, musicOff);
}
void playActBossMusic() {
  musicChannel.playMusic("Audio/902_ActBoss.ogg", true, musicOff);
}
void playFinalBossIntroMusic() {
  musicChannel.playMusic("Audio/903_FinalBossIntro.ogg", false, musicOff);
}
void playStopEffect() {
  effectChannel.playEffect("Stop", soundEffectsOff);
}
void playButtonBackEffect() {
  menuEffectChannel.playEffect("ButtonBack", soundEffectsOff);
}
void playButtonForwardEffect() {
  menuEffectChannel.playEffect("ButtonForward", soundEffectsOff);
}
void playFlourishEffect() {
  menuEffectChannel.playEffect("Flourish", soundEffectsOff);
}

void playScreenTransition() {
  // With music off the transition is skipped entirely, whoosh and pause included.
  if (musicOff != 0) return;
  effectChannel.playEffect("GITransition", soundEffectsOff);
  // Fade from the volume the channel stands at and give back exactly what was taken,
  // so repeated transitions never creep the volume upward.
  const int startVolume = musicChannel.volume;
  for (int frame = 1; frame <= 9; ++frame) {
    runConsoleCommand("CLS");
    for (int line = 0; line < 25; ++line) out() << std::string(80, ' ') << "\n";
    delay(100);
    // The last frame lowers nothing, so eight drops of 9 are taken; from a volume of 80 that would
    // leave 8.
    if (frame < 9) musicChannel.lowerVolume(9);
  }
  stopAndForgetMusic();
  // The raise equals whatever the drops removed, 72 in that example.
  musicChannel.raiseVolume(startVolume - musicChannel.volume);
}
