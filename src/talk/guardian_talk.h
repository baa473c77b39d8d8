#pragma once

// The Guardian's talk tree, opened from the Guardian mode screen; returns on "a" or "A" at
// its greeting screen.
void talkToGuardian();
