#pragma once

// The intro cinematic: preface, opening, the sword legend, closing, a key wait and a clear.
// It starts the intro track once and leaves it playing when it returns.
void playIntroCinematic();
// The legend of the great sword, the cinematic's middle part.
void playSwordLegend();
