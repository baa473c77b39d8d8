#pragma once

// Brings everything of one fight, one visit or one item screen back to its start values,
// location flags included; runs on every hub pass and before every return to a location.
void resetBattleState();
// Gives the character in play the values of a freshly begun character, before the creation
// screens fill in the class values; ends with resetStoryProgress.
void resetNewCharacter();
// Clears the story: act, boss and path flags, zone victories and a few quest values.
void resetStoryProgress();
