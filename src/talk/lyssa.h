#pragma once

// Lyssa, keeper of the tavern: her talk tree, which returns on "a" or "A" at its greeting
// screen. The tavern calls it on "t" or "T" while she still keeps the place.
void talkToLyssa();
