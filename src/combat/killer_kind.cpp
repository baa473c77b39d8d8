/*
 * Defines the shared killer-kind string, which starts out empty.
 */
#include "combat/killer_kind.h"

std::string killerKind;
