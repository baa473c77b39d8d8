/*
 * Storage for the blacksmith's premium-offer flag and its last typed line.
 */
#include "town/location_screens.h"

double premiumShopOffer = 0;
std::string blacksmithInput = " ";
