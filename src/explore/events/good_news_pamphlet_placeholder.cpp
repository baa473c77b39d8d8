// Stand-in until the pamphlet events land: nothing is handed over.
#include "explore/events/good_news_pamphlet.h"

void runGoodNewsPamphletEvent() {}
