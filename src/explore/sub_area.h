#pragma once

// Offers a six-spot side area; ends with the jump to the hub.
void offerSubAreaExploration();
