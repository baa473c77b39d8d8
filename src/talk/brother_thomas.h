#pragma once

// Brother Thomas, the temple's priest: his talk tree, which returns on "a" or "A" at its
// greeting screen.
void talkToBrotherThomas();
