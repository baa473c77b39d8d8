#include "runtime/print_stream.h"

// Interim face until the picture generators land.
void drawStrangerFace() {
  for (int i = 0; i < 12; ++i) out() << "                                    (  ?  )\n";
}
