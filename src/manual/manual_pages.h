#pragma once

#include "manual/activity_pages.h"

// Four screens of short sections on items, town services, stats, commands and difficulties.
void showMiscPage();
// The five body types and their attribute shifts; ends with a key and a clear.
void showBodyTypesPage();
// A one-row warning, then the ult/rage page, whose last screen stays for the caller to clear.
void showWallOfTextNotice();
