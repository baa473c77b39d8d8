#pragma once

// Johanna's talk tree at the campground; returns on "a" or "A" at its main prompt.
void talkToJohanna();
