#pragma once

// A creation screen's back key abandons the character begun so far and shows the slot
// screen again. It unwinds to the slot screen's own loop instead of calling that screen
// anew, so going back and forth any number of times never deepens the stack.
struct BackToSlotSelect {};

// Thrown by the back keys; the slot screen catches it and starts over from its entry steps.
[[noreturn]] void returnToSlotSelect();
