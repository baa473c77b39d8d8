#pragma once

// The first meeting with the Blacksmith: opens the forge and the Ultimate; ends at the hub.
[[noreturn]] void runBlacksmithIntro();
