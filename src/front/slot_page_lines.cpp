/*
 * Prints a slot page's header, the page name then tutorialLabel (colour 16 with the tutorial on,
 * else 7), and its footer with the swap and back keys.
 */
#include "front/slot_page_lines.h"

#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/settings.h"

std::string tutorialLabel;

void printSlotPageHeader() {
  out() << " ";
  setTextColor(16);
  out() << (currentSlot == 1 ? " [Page ONE] " : " [Page TWO] ");
  setTextColor(15);
  out() << std::string(50, ' ');
  setTextColor(tutorialOn == 1 ? 16 : 7);
  out() << tutorialLabel << "\n";
  setTextColor(15);
}

void printSlotPageFooter() {
  out() << " [";
  setTextColor(16);
  out() << "Q";
  setTextColor(15);
  out() << "] Swap" << std::string(60, ' ') << "[A] Back  "
        << "\n";
}
