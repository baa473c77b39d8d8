#include "progression/augment_list.h"

// Until the augment list is built it hands straight back to the campground.
void showAugmentList() {}
