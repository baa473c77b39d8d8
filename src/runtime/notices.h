#pragma once

#include <string>

// Whole-screen notices: frame on row 0, body on rows 1-22, frame on row 23, pause on row 24.
void showNotice(const std::string& message);
void showGreenNotice(const std::string& message);
// Reads the main save back and says on screen what was done when it was missing or damaged.
void loadMainFileAndSay(bool atStart = false);
// The good-outcome panel of the one-screen events; shows eventMessage.
void showEventHeader();
void showAlertScreen();
[[noreturn]] void showMercenarySpottedNotice();
void showMarketingVoucherNotice();
void showCommodityCouponNotice();
[[noreturn]] void showWulfEssenceNotice();
void showArenaRankNotice();
void announceModeUnlocks();
