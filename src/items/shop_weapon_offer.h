#pragma once

// The blacksmith's shop weapon: the weapon offer turned into a sale. It always ends at the
// blacksmith's forge.
void offerShopWeapon();
// The offer's rolls alone.
void rollShopWeapon();
// The price of the offer on show: the plain price, five times it for a premium item.
double shopOfferPrice();
