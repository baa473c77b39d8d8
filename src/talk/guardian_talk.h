#pragma once

// The Guardian's talk tree, offered by the Guardian mode screen; returns when the player
// leaves it.
void talkToGuardian();
