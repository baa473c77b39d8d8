#include "combat/tutorial_coach.h"

// The coaching cards and the boss phase events come with the tutorial fight.
void runTutorialCoach() {}
