#pragma once

// The class-by-class rows of the move panel: the attack keys 1 to 3 of both attack skillsets
// and the two forms of the ultimate. Each prints one whole row with its line end, or nothing
// for a class without these moves.

enum class ChainRole { Starter, Linker, Finisher };

// Keys 1 and 2 of attack skillset 1 or 2.
void printAttackKeyRow(int skillset, int key, ChainRole role);
// Key 3; `strongFinisher` asks for the 300% Finisher of skillset 1.
void printAttack3Row(int skillset, ChainRole role, bool strongFinisher);
// Key R once the meter is full: the Feral form at full RAGE, else the class's own.
void printUltimateRow(bool feral);
