#pragma once

// The one-row warning before the long page on the Ultimate and rage meters, then that page.
void showWallOfTextNotice();
