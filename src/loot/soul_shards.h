#pragma once

// The soul shard LOOT screens: the counter raised first, the jingle, the orange shard, a key,
// then both files saved. The one-shard screen shows where shards are found once per character.
void giveSoulShard();
void giveThreeSoulShards();
void giveSixSoulShards();
// The 20-row orange shard picture at the cursor; leaves colour 15.
void drawSoulShardArt();
