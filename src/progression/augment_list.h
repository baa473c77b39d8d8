#pragma once

// The campground's augment screen: carry Old Potato or an unlocked augment; returns to the
// campground after a choice or on "A".
void showAugmentList();
