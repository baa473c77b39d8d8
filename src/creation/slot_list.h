#pragma once

// The character slot list, one row per class; the slot screen prints it every time it shows.
// Page ONE lists the slot-1 records, page TWO the slot-2 records. Both set bodyType to
// "Medium" for the figure at the top.
void printSlotListPageOne();
void printSlotListPageTwo();
