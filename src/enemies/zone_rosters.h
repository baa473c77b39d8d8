#pragma once

#include <string>

// Each zone of acts 1 to 3 has a plain roster (the enemy is spotted) and an ambush roster
// (close range, mostly ambush sentences, often one Empowered outcome). A roster picks the
// creature, reshapes the set-up's attack and HP for it, names it and shows the encounter
// screen up to its key.
void rollZone1Enemy();
void rollZone2Enemy();
void rollZone3Enemy();
void rollZone4Enemy();
void rollZone7Enemy();
void rollZone8Enemy();
void rollZone9Enemy();
void rollZone10Enemy();
void rollZone11EnemyB();
void rollZone13Enemy();
void rollZone14Enemy();
void rollZone15Enemy();
void rollZone16Enemy();
void rollZone17EnemyB();

void rollZone1EmpoweredEnemy();
void rollZone2EmpoweredEnemy();
void rollZone3EmpoweredEnemy();
void rollZone4EmpoweredEnemy();
void rollZone7EmpoweredEnemy();
void rollZone8EmpoweredEnemy();
void rollZone9EmpoweredEnemy();
void rollZone10EmpoweredEnemy();
void rollZone11EnemyA();
void rollZone13EmpoweredEnemy();
void rollZone14EmpoweredEnemy();
void rollZone15EmpoweredEnemy();
void rollZone16EmpoweredEnemy();
void rollZone17EnemyA();

// "[Empowered] " and a fresh name for the current monsterKind.
std::string makeEmpoweredName();
