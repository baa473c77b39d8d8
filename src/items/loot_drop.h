/*
 * Declares rollLootDrop alone, with no parameters and no result.
 */
#pragma once
void rollLootDrop();
