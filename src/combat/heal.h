#pragma once

// The d100 of the latest heal; 98 or more is a Silian's critical heal.
extern double healRoll;

// The Heal of key 4: costs 20 MP, heals less with every heal of the fight, cleanses most
// ailments and breaks the chain. Prints its result line and returns; the caller ends the
// action.
void useHeal();
// One heal sound, each successive heal a step lower in pitch.
void playHealSound();
