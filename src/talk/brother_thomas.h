#pragma once

// Brother Thomas, the temple's priest: his talk tree, which returns once the player
// chooses "[A] Back".
void talkToBrotherThomas();
