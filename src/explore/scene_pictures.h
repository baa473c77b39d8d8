#pragma once

// Fixed pictures for scenes owned elsewhere; each prints at the cursor and returns.

// Twenty rows: an open book, for the act-end screens.
void drawOpenBookArt();
// Ten rows: the keystone portal room; the portal glows green while a portal is open, stands
// unlit while one can be activated, and is absent otherwise.
void drawPortalRoomArt();
// Twelve rows: a syringe lying across the screen, needle to the left.
void drawSyringeArt();
