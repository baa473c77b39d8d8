#include "progression/wardrobe.h"

// Until the wardrobe is built it hands straight back to the campground.
void showWardrobe() {}
