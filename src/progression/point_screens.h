#pragma once

// The point-spending screens that follow a level-up. Each ends by writing both save files.
void assignStatPoints();
void assignPassivePoints();
