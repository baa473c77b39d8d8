#pragma once

// The Blue Slime tutorial's coaching by turn number while the tutorial is on, then the
// scripted boss phase events. Runs once in every upkeep pass of every fight and returns.
void runTutorialCoach();

// The tutorial's move panel, in place of the skill menu while the tutorial is on against
// the Blue Slime: one generic chain per skillset with the expected key marked and a hint,
// the heal row naming the ailment to cure, and run (or break free). Ends after the ">".
void showTutorialChainPanel();
