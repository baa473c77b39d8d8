#pragma once

// The first meeting with the Blacksmith: opens the forge and the Ultimate; ends at the hub.
[[noreturn]] void runBlacksmithIntro();
// After The Terminal falls: its closing text, the town opened, the Blacksmith's camp tour
// (with the tutorial on), the Rose quest and a first soul shard. Returns to its caller.
void runAct1Aftermath();
