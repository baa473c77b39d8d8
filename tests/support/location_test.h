#pragma once

#include <libtcod/console.h>

#include <string>

#include "support/headless.h"

// A town location played below the hub's anchor by a new Barbarian "Brak" in play in slot 1
// (Softcore), with every effect loaded and an empty audio log.
class LocationTest : public HeadlessTest {
 protected:
  void SetUp() override;
  // Plays the screen until the keys run out; true when it left for the hub.
  bool playLocation(void (*screen)(), const std::string& script);
  // Effect requests in the audio log whose id starts with prefix.
  int effects(const std::string& prefix) const;
  // The first row of the console that starts with text, or -1.
  int rowStarting(const std::string& text) const;
  // The foreground the terminal gives colour number `number`.
  static TCOD_ColorRGBA colorOf(int number);
};
