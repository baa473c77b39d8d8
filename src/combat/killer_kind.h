#pragma once

#include <string>

// The monster kind of the enemy fought last, copied every battle turn for the death screens;
// empty or a single blank when there is none.
extern std::string killerKind;
