#pragma once

// The manual page on the five body types and their attribute shifts. Ends with a key and a
// clear, so the caller can draw its next screen at once.
void showBodyTypesPage();
// The manual page on augments: clears, shows how augments are found, waits and clears.
void showAugmentsPage();
