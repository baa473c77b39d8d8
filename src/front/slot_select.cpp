#include "front/slot_select.h"

#include "runtime/notices.h"

void showSlotSelect() {
  showNotice("The character slots are not open yet.");
}
