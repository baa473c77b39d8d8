#pragma once

// The trials check of a hub pass: a trial newly met is announced, marked and saved, its page
// shown, and the player lands in the hub; otherwise it returns.
void checkTrials();
