#pragma once

// The weapon imbue cost: d1000 + 1000 + 100 per character level.
void rollItemPrice();
