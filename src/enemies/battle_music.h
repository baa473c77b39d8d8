#pragma once

// The music of an ordinary fight: colosseum, keystone portals, then by the act reached.
void playBattleMusic();
