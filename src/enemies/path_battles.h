#pragma once

// The ordinary fight of an act-4 path. The hub has written the path's zone id (19 to 24) into
// zoneId and zoneTier and started the battle music. One of eleven kinds, much wider numbers
// than the earlier zones, and the path's own affix in the first slot. Never returns.
[[noreturn]] void startPathBattle();
