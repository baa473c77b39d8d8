#pragma once

// Sets up the next arena fight and runs it; never returns to its caller.
[[noreturn]] void startArenaBattle();
