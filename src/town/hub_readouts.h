#pragma once

#include <cstdint>
#include <string>

// Plain full-screen readouts for the developer words; each ends with the usual key pause
// and changes no state.

// The day flag, the hour and the campground residence level.
void showClockReadout();
// One caption alone on a cleared screen.
void showCaptionCard(const std::string& caption);
// One number alone on a cleared screen.
void showNumberReadout(std::int32_t number);
