#pragma once

// Zone key k (1..6) of the current act.
void runZoneKey(int key);
