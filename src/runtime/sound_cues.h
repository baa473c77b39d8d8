#pragma once

void stopAndForgetMusic();
void stopAllEffects();
void playRandomCombatMusic();
void playSelectionEffect();
void playGameOverMusic();
void playCreationMusic();
void playOptionalBossMusic();
void playMiniBossMusic();
void playActBossMusic();
void playFinalBossIntroMusic();
void playStopEffect();
void playButtonBackEffect();
void playButtonForwardEffect();
void playFlourishEffect();

// A blank-screen pause with a whoosh while the music fades out and stops.
void playScreenTransition();
