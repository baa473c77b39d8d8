#pragma once

// The one-time welcome shown on an account's first start.
void showStartupNotice();
// Switches the tutorial on, once per account.
void applyFirstRunDefaults();
