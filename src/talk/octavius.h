#pragma once

// Octavius, the librarian: his talk tree, which returns on "a" or "A" at its greeting screen.
// It is the one place that hints at the bookcase door's PIN.
void talkToOctavius();
