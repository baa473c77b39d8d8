#pragma once

// Talking to the Blacksmith at his forge; returns on "a" or "A" at the greeting screen.
void talkToBlacksmith();
