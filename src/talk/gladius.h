#pragma once

// Gladius, the colosseum's volunteer guard: his talk tree, which returns on "a" or "A" at its
// greeting screen.
void talkToGladius();
