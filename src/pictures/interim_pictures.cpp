/*
 * Prints a labelled skyline: ten rows for "normal" mode, six otherwise.
 */
#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
void PictureGenerator::drawTitleSkyline(std::string mode) {
  out() << "\n";
  for (int i = 0; i < (mode == "normal" ? 10 : 6); ++i) out() << "   ^^^   skyline   ^^^\n";
}
