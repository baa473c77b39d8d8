#pragma once

// The highest level a character can reach.
inline constexpr double kMaxLevel = 300;

// The cumulative threshold after leaving level `level` whose threshold was `threshold`,
// before truncation to a whole 32-bit number.
double nextLevelThreshold(double threshold, double level);

// One level-up when the experience has reached the threshold (never past level 300 and
// never with a threshold of 0); enough experience for several levels still gives one.
void checkLevelUp();
// One level-up with its screen, sounds, grants and the two point screens that follow.
void levelUp();
