#pragma once

// The faction upkeep of a hub pass.
void runVisitUpkeep();
