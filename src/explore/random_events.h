/*
 * Declares the random event roll and the shared randomEventForced value.
 */
#pragma once
void rollRandomEvent();
extern double randomEventForced;
