#pragma once

// The tutorial boss that blocks the first walk into zone 1.
[[noreturn]] void startBlueSlimeBattle();
