#pragma once

// Empty frames that hold the place of a picture of the labelled height, with
// "PLACEHOLDER" in the lower right corner; layout templates beside the pictures.
void drawPlaceholder7Lines();
void drawPlaceholder9Lines();
void drawPlaceholder10LinesNarrow();
void drawPlaceholder10LinesWide();
void drawPlaceholder12Lines();
void drawPlaceholder13Lines();
void drawPlaceholder14Lines();
void drawPlaceholder15Lines();
void drawPlaceholder18Lines();
void drawPlaceholder20Lines();
void drawPlaceholder22Lines();

// Kept with the frames though nothing calls them: a second name for the 18-line
// frame, two empty hooks and a number that passes through unchanged.
void drawPlaceholderTall();
void placeholderHookA();
void placeholderHookB();
double placeholderPassThrough(double value);
