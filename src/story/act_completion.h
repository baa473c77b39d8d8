#pragma once

// The "(ACT 4 COMPLETE)" screen: records the act and jumps to the hub.
[[noreturn]] void completeAct4();
