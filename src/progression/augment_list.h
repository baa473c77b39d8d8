#pragma once

// The campground's augment screen; returns to the campground after a choice.
void showAugmentList();
