#pragma once

// After the Blue Slime: healing opens in the hub and Diane introduces herself.
void runDianeIntroduction();
