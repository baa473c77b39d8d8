#include "loot/weapon_art.h"

#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

// The weapon pictures come with the item presentation; until then every type word gets the
// empty box.
void drawWeaponArt() {
  const std::string frame = "+" + std::string(77, '-') + "+";
  out() << "\n";
  setTextColor(10);
  out() << frame << "\n";
  for (int row = 0; row < 10; ++row) out() << "\n";
  out() << frame << "\n";
  setTextColor(15);
}
