#pragma once

// Unlocks one of the four wardrobe pieces with its notice.
void unlockRandomWardrobe();
