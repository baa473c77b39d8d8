#pragma once

// The manual's pages on the four kinds of equipment, opened by the offer screens' "?".
void showWeaponsPage();
void showArmorsPage();
void showShieldsPage();
void showCharmsPage();
