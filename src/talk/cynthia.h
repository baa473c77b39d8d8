#pragma once

// Cynthia, the market keeper: her portrait rows at the cursor, and her talk tree, which
// returns once the player chooses "[A] Back".
void drawCynthiaPortrait();
void talkToCynthia();
