#pragma once

// The Guardian mode choice screen.
void chooseGuardianMode();
