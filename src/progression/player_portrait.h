#pragma once

// The character's stored face, 12 rows at the cursor in the colour in force.
void drawPlayerPortrait();
