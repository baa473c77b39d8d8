#pragma once

#include "state/account.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"

// A fresh Softcore Barbarian in slot 1 for a road test, with the given name, level, strength
// and vitality, the same minor attributes in every road, full HP and 200 MP. The road adds its
// own story state and saves.
inline void startRoadHero(const char* name, double level, double str, double vit) {
  resetNewCharacter();
  characterInPlay = 1;
  currentSlot = 1;
  characterName = name;
  className = disciplineName = "Barbarian";
  raceName = "Human";
  gameModeCode = "1";
  playerLevel = level;
  strength = str;
  vitality = vit;
  dexterity = 60;
  intelligence = 10;
  wisdom = 40;
  attackPerStrength = 1.5;
  healthPerVitality = 22;
  recomputeMaxHp();
  playerHp = playerMaxHp;
  playerMaxMp = playerMp = 200;
}
