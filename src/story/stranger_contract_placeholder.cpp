// Stand-in until the Stranger's contract lands: the Stranger does not show up.
#include "story/stranger_contract.h"

void runStrangerContract() {}
