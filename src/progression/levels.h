#pragma once

// Raises the level while the experience reaches the next threshold.
void checkLevelUp();
