#pragma once

// Gift Boxes of the shared stash: the notice of a gift the tavern hands over and the page of
// a box being opened.

// The most Gift Boxes the stash holds.
inline constexpr double kStashGiftCapacity = 6;

// Adds a Gift Box while the stash holds fewer than six and says so, or says that the gift
// was lost to a full stash; then a key. A placed box is written to the main save at once.
void receiveStashGift();
// The opened box and "Gift Box Opened!", then a key. Changes nothing.
void showGiftBoxOpened();

// Twenty rows each, in the colour in force: the box with its lid on (columns 26 to 54) and
// with its lid raised (columns 22 to 58), their lower five drawing rows the same.
void drawClosedGiftBox();
void drawOpenGiftBox();
