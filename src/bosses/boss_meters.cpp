/*
 * Prints the four boss-meter explanation boxes. The divination, decimation and laceration boxes
 * share one MeterBox layout, which printBox writes as title, sample bar and rules. The
 * translocation box is written step by step because its sample puts white brackets around a
 * coloured word.
 */
#include "bosses/boss_meters.h"

#include <array>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

struct MeterBox {
  const char* title;
  const char* bar;  // the whole sample bar, brackets included, in the bar colour
  // The colour set just before the sample bar: 14, 10 and 12 in the three boxes.
  int barColor;
  std::array<const char*, 3> rules;
};

const MeterBox kDivination{
    "    [DIVINATION METER] --> ",
    "[>>>>>]",
    14,
    {"     - This boss' meter will increase every time you HEAL!",
     "     - If you cast your ULTIMATE, the meter will deplete.",
     "     - If the meter is FILLED, the boss will HEAL for a large amount!"}};
const MeterBox kDecimation{
    "    [DECIMATION METER] --> ",
    "[>>>>>>>>>>]",
    10,
    {"     - This boss' meter will increase as the battle rages on!",
     "     - If you STUN when the meter is FILLED, it will deplete the meter.",
     "     - If the bar is FILLED, the boss will TRAMPLE you!"}};
const MeterBox kLaceration{
    "    [LACERATION METER] --> ",
    "[>>>>>>>>>>]",
    12,
    {"     - This boss' meter will increase when a combatant is bleeding!",
     "     - If the meter is FILLED, you take HEAVY damage and get bled.",
     "     - If you are bleeding when meter is FILLED, you take EXTRA damage!"}};

// The newline ends the title row, so each rule then takes its own row in white. Nothing resets the
// colour afterwards.
void printRules(const std::array<const char*, 3>& rules) {
  setTextColor(15);
  out() << "\n";
  for (const char* rule : rules) out() << rule << "\n";
}

void printBox(const MeterBox& box) {
  setTextColor(10);
  out() << box.title;
  setTextColor(15);
  setTextColor(box.barColor);
  out() << box.bar;
  printRules(box.rules);
}

}  // namespace

void explainTranslocationMeter() {
  setTextColor(10);
  out() << "    [TRANSLOCATION METER] --> ";
  // Only this sample keeps white brackets around its coloured word.
  setTextColor(15);
  out() << "[";
  setTextColor(13);
  out() << "LOCK";
  setTextColor(15);
  out() << "]";
  // The rules are passed as a temporary array, bound to the const reference for this one call.
  printRules({"     - This boss will attempt to LOCK onto you!",
              "     - If you REPOSITION or RUN, the LOCK meter will be diminished.",
              "     - If the boss LOCKS ON, a MISSILE will be launched at your face!"});
}

void explainDivinationMeter() {
  printBox(kDivination);
}

void explainDecimationMeter() {
  printBox(kDecimation);
}

void explainLacerationMeter() {
  printBox(kLaceration);
}
