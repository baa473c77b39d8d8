#pragma once

// Footprints walk in and blink while the music fades; ends with the music stopped and
// forgotten and the last frame still on screen.
void playWalkingAnimation();
