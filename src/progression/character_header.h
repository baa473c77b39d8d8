#pragma once
void printCharacterHeader();
void showCharacterSheet();
