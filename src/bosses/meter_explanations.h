#pragma once

// The four boss-meter boxes: a green title with a sample bar, then three white rules. Each
// prints four rows at the cursor and leaves colour 15.
void explainTranslocationMeter();
void explainDivinationMeter();
void explainDecimationMeter();
void explainLacerationMeter();
