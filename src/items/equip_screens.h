#pragma once

// The confirmations after Equip and Salvage on every offer screen; they show and wait only.
void showItemEquipped();
void showItemSalvaged();
// Their pictures, 20 rows each; each leaves colour 15 set.
void drawItemEquippedArt();
void drawItemSalvagedArt();
// The right-aligned "[?] Help" hint under an offer screen's key line.
void printItemHelpHint();
