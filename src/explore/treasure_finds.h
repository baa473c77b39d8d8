#pragma once

// A quest item, a coupon or a voucher found on the road; a find jumps to the hub.
void rollTreasureFind();
