#pragma once

// Fills roster place 1 to 4 with a newly arrived mercenary (a name, a class and a level
// from hubLevel + 1 to twice hubLevel) when the place is free; true when it was taken.
bool hireArrivingMercenary(int place);
