#pragma once

// The Blue Slime tutorial's coaching by turn number while the tutorial is on, then the
// scripted boss phase events. Runs once in every upkeep pass of every fight and returns.
void runTutorialCoach();
