#pragma once

// The portal animations: frames of the ornate arch filling with a swirl, 500 ms each, from
// a cleared screen to a cleared screen, with the "GIPortal" effect. No game state changes.
void playPortalOpening();      // dense, thinning, empty
void playLongPortalOpening();  // dense, thinning, dense, thinning, dense
// The empty arch, 20 rows at the cursor in the current colour.
void drawPortalFrame();
