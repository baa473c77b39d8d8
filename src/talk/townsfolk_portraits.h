#pragma once

// The Blacksmith's face on the forge screen and in his story scenes.
void drawBlacksmithPortrait();
void drawGladiusPortrait();
