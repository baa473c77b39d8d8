#pragma once

// Talking to the Blacksmith at his forge; returns when the player says goodbye ("a"/"A").
void talkToBlacksmith();
