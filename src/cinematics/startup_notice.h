#pragma once

#include <string>

// The one-time announcement shown on an installation's first start.
void showStartupNotice();
// Switches the tutorial on, once per installation.
void applyFirstRunDefaults();
// One notice screen over the stone archway, empty or swirling; waits for a key.
void drawPortalArtPlain(const std::string& message);
void drawPortalArtSwirl(const std::string& message);

// The announcement, one line a screen.
inline constexpr const char* kAnnouncementHeading = "NEWS FROM THE KORVANE WORKSHOP";
inline constexpr const char* kAnnouncementQuestion =
    "Ever wondered what waits on the far side of the old stone gate?";
inline constexpr const char* kAnnouncementInvitation =
    "A new tale is on its way. Step through at https://korvane.example/news";
