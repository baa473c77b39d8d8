#pragma once

// The two pages of character slots: load, start, swap or empty a slot.
void showSlotSelect();
