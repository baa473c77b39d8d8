#pragma once

// Octavius, the librarian: his talk tree, which returns once the player chooses "[A] Back".
void talkToOctavius();
