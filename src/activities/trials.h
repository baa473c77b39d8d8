#pragma once

// The trials check of a hub pass: a trial newly met is announced, marked and saved, its page
// shown, and the player lands in the hub; otherwise it returns.
void checkTrials();
// The Trials page: the six trials with their marks and progress, then a key.
void showTrialsList();
// A finished page that no command opens: a list of challenges never built.
void showChallengesPlaceholder();
