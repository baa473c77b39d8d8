#pragma once

// Patrons, restock cost and beer price of the tavern, from its level.
void rerollTavernBusiness();
