#pragma once

// Starts one of the looping speech tracks, chosen by a d6 (a dark voice on 4 to 6, picked by a
// further d3); nothing starts while music is off, but the dice still roll.
void playSpeechTrack();
// Starts one of the three dark speech tracks, chosen by a d3.
void playDarkSpeechTrack();
