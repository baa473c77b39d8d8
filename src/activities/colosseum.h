#pragma once

// The colosseum menu; sets inColosseum on entry.
void showColosseum();
