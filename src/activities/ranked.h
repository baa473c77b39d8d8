#pragma once

// The league title of the ranked rating.
void setRankedLeagueName();
