#pragma once

// The guild hall behind the library's bookcase: Lycan's talk, the turncoat quest's start and,
// once three Wulf Essences are in, the Wulfbane ritual that unlocks Ravage. Back opens the
// library afresh.
void showGuildHall();
