#pragma once

// The keystone portals screen; resets the battle state, then sets inKeystonePortals.
void showKeystonePortals();
