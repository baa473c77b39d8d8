#pragma once

// Johanna's talk tree at the campground; returns on "a" or "A" at its greeting screen.
void talkToJohanna();
