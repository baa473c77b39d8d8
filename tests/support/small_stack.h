#pragma once

#include <cstddef>
#include <functional>

// The stack of a thread that plays a navigation run: small enough that screens calling their
// way back to a place already running overflow it within a few hundred round trips. The
// sanitizer build's frames are several times larger, so it gets more.
std::size_t smallStackBytes();

// Runs body on a thread with that stack and waits for it; an exception body lets out is
// thrown again here.
void runOnSmallStack(const std::function<void()>& body);
