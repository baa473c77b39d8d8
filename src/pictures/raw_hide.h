#pragma once

// The raw animal hide in outline: twelve rows in columns 17 to 62, printed at the cursor
// in the colour in force. The loot panel and the credits' last page both show it.
void printRawHideRows();
