#pragma once

// The wardrobe screen, opened from the campground and left only for it.
void showWardrobe();
