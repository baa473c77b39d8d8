#include "talk/johanna.h"

// Until her talk tree is written Johanna has nothing to say.
void talkToJohanna() {}
