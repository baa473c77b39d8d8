#pragma once

// The Guardian's fixed 12-row picture at the cursor, in the current colour.
void drawGuardianPortrait();
