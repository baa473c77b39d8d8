#pragma once

// The whole part of the player's HP when a training fight starts; running from the training
// dummy gives it back. Not saved.
extern double trainingReturnHp;
