#pragma once

// The four-digit PIN that opens the bookcase's locked door.
inline constexpr const char* kLibraryDoorPin = "2604";

// The library: selling pamphlets, reading and binding books, research by day, Octavius,
// the talents page and the bookcase door. Leaves only by the hub jump.
void showLibrary();
