#pragma once

// A pamphlet handed over on the road, answered for one side; ends with the jump to the hub.
void runGoodNewsPamphletEvent();
