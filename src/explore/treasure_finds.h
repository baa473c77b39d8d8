#pragma once

// A quest item, a coupon or a voucher found on the road; a find jumps to the hub.
void rollTreasureFind();
// The Rose, while its quest is open and none is carried; a find jumps to the hub.
void rollRoseFind();
