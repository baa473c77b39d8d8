#pragma once

// The four boss-meter explanation boxes: a green title with a sample of the meter's bar,
// then three rules in white. Four rows each, printed at the cursor; white is set after.
void explainTranslocationMeter();
void explainDivinationMeter();
void explainDecimationMeter();
void explainLacerationMeter();
