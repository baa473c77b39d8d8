#pragma once

// Lycan, master of the Guild Hall: his talk tree, which returns on "a" or "A" at its greeting
// screen. The Guild Hall calls it on "t" or "T".
void talkToLycan();
