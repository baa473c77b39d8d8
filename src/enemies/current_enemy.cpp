#include "enemies/current_enemy.h"

std::string enemyName = "Enemy Soldier";
std::string rolledAffix;
std::string affixDescription = "null";
std::string encounterSightedLine = " ";
std::string encounterAmbushLine = " ";
std::string encounterReadyLine = " ";
std::string encounterThreatLine = " ";
std::string encounterAmbushedLine = " ";
std::string killWord = " ";

double enemyBaseHp = 0;
double enemyBaseAttack = 0;
double enemyStartAttack = 0;

double enemyLevel = 0;
double enemyLevelBonus = 0;
