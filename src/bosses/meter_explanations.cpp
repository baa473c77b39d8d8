/*
 * Prints the four boss-meter explanation boxes. Each box starts with a title line built from
 * coloured pieces written without newlines. rules then switches to colour 15, ends that line and
 * prints three rule lines, so every box is four lines tall and leaves colour 15 set.
 */
#include "bosses/meter_explanations.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// No newline here, so pieces join into one line until rules ends it.
void piece(int color, const char* text) {
  setTextColor(color);
  out() << text;
}

// The leading newline closes the title line that the pieces built.
void rules(const char* first, const char* second, const char* third) {
  setTextColor(15);
  out() << "\n";
  out() << first << "\n";
  out() << second << "\n";
  out() << third << "\n";
}

}  // namespace

// This sample bar is split into three pieces so the brackets print in 15 and LOCK in 13. The other
// meters print their bar as a single piece.
void explainTranslocationMeter() {
  piece(10, "    [TRANSLOCATION METER] --> ");
  piece(15, "[");
  piece(13, "LOCK");
  piece(15, "]");
  rules("     - This boss will attempt to LOCK onto you!",
        "     - If you REPOSITION or RUN, the LOCK meter will be diminished.",
        "     - If the boss LOCKS ON, a MISSILE will be launched at your face!");
}

void explainDivinationMeter() {
  piece(10, "    [DIVINATION METER] --> ");
  piece(14, "[>>>>>]");
  rules("     - This boss' meter will increase every time you HEAL!",
        "     - If you cast your ULTIMATE, the meter will deplete.",
        "     - If the meter is FILLED, the boss will HEAL for a large amount!");
}

void explainDecimationMeter() {
  piece(10, "    [DECIMATION METER] --> ");
  piece(10, "[>>>>>>>>>>]");
  rules("     - This boss' meter will increase as the battle rages on!",
        "     - If you STUN when the meter is FILLED, it will deplete the meter.",
        "     - If the bar is FILLED, the boss will TRAMPLE you!");
}

void explainLacerationMeter() {
  piece(10, "    [LACERATION METER] --> ");
  piece(12, "[>>>>>>>>>>]");
  rules("     - This boss' meter will increase when a combatant is bleeding!",
        "     - If the meter is FILLED, you take HEAVY damage and get bled.",
        "     - If you are bleeding when meter is FILLED, you take EXTRA damage!");
}
