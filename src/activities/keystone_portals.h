#pragma once

#include <string>

// The name just drawn for a portal being opened.
extern std::string generatedPortalName;

// The keystone portals screen: four portal slots, their fights and the chests of their keys.
// Leaves into a fight (never to return) or, with "A", to the colosseum (the running one when
// there is one); returns only when a colosseum visit it started returns. Called while it
// runs, it unwinds to the running copy for a fresh visit.
void showKeystonePortals();

// Open a closed slot: a dungeon name and 2 to 6 enemies (doubled on Inferno, doubled again
// with Inferno+). An open slot is left as it is.
void fillPortalSlot1();
void fillPortalSlot2();
void fillPortalSlot3();
void fillPortalSlot4();
void buildPortalName();
void pickPortalDungeonName();
// Marks the coming keystone fight as its slot's boss room when one enemy is left there.
void flagLastPortalEnemy();
