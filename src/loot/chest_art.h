#pragma once

// An open treasure chest, 20 rows, in the colour in force.
void drawOpenChestArt();
