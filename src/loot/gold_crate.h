#pragma once

// The heavy crate of gold of a new character: closed, then opened; changes nothing.
void showGoldCrate();
