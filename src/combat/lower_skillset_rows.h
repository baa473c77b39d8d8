#pragma once

// The move panel's rows of key D and of the keys Q, W and E of the active lower skillset.
// Drawing them also keeps the Barrier's counters in range: no stacks without turns left, and
// at most 10 turns.
void printLowerSkillsetRows();
