#pragma once

#include <fstream>
#include <string>

#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/story.h"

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

// Forgets the hero, then reads its character file back as the slot list would. The two
// lifetime values a file must bring back are marked first, so that one it left out shows.
inline bool reloadRoadHero() {
  const std::string path = *currentCharacterFilePath();
  resetNewCharacter();
  className = "Barbarian";
  currentSlot = 1;
  characterInPlay = 1;
  difficultyTier = -1;
  lifetimeExp = -1;
  std::ifstream file(path);
  return loadCharacterFile(file);
}
