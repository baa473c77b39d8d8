/*
 * Runs the hammering minigame of a craft on shared globals: progress, durability, quality and
 * heat. setUpCraft rolls the starting numbers once for each new craft. Each turn, startHammerTurn
 * applies the overheat penalty and the end tests, the screen draws the gauges and action rows, the
 * typed action runs unless the craft has finished, and endHammerTurn applies the floors, one point
 * of cooling and a progress slip. A craft ends at the start of a turn once progress is at least 68
 * or durability is below 1, and durability wins when both hold. A failure carries a tenth of its
 * quality into craftingBuffer for the next craft; a success awards experience and may raise the
 * crafting skill held in itemStatMultiplier, then rolls the item or shard.
 */
#include "activities/crafting_hammering.h"

#include <array>
#include <iterator>

#include "activities/crafting_materials.h"
#include "activities/crafting_state.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/settings.h"
#include "state/town.h"

namespace {

// Progress must still be at least this at the start of a turn, after the previous turn's slip, for
// the craft to finish successfully.
constexpr double kFinishedProgress = 68;
// Heat at or above this halves durability at the start of each turn, marks the craft as overheated
// (which blocks the skill gain) and turns the frame red.
constexpr double kOverheat = 10;
constexpr double kMaxSkill = 999;

// The die functions leave their result in lastRoll; this reads it immediately after the call.
double roll(void (*die)()) {
  die();
  return lastRoll;
}

void sound(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

double tenthOf(double value) {
  // A tenth, truncated: 57 gives 5 and 9 gives 0.
  return truncated(value * 0.1);
}

// Most of the finer actions end the same way: a little wear and some heat.
void wearAndWarm() {
  hammeringDurability -= roll(rollD5);
  hammeringHeat += 1 + roll(rollD3);
}

void light() {
  sound("GIHammerLight");
  hammeringProgress += 5 + roll(rollD3);
  // Light is the only basic strike that adds no heat, and its quality gain is the hammer level
  // alone.
  hammeringQuality += hammerLevel;
  hammeringDurability -= roll(rollD3);
}

void medium() {
  sound("GIHammerMid");
  hammeringProgress += 2 + roll(rollD10);
  hammeringQuality += hammerLevel - 1 + roll(rollD5);
  hammeringDurability -= roll(rollD5);
  hammeringHeat += 1 + roll(rollD3);
}

void strong() {
  sound("GIHammerStrong");
  hammeringProgress += 5 + roll(rollD3);
  // Amounts to hammerLevel + 1 plus a d10, the largest quality gain of the three basic strikes.
  hammeringQuality += hammerLevel - 1 + 2 + roll(rollD10);
  hammeringDurability -= roll(rollD20);
  hammeringHeat += 1 + roll(rollD5);
}

void quench() {
  sound("GHeal");
  // Quality 40 adds 36 − 1 = 35 durability, then quality restarts at 1, and the usual wear and
  // heat still follow.
  hammeringDurability += truncated(hammeringQuality * 0.9) - 1;
  hammeringQuality = 1;
  wearAndWarm();
}

void warp() {
  sound("GBarrier");
  // The old quality is saved first because the next line overwrites it; quality 20 with durability
  // 100 becomes quality 70 and durability 14.
  const double quality = hammeringQuality;
  hammeringQuality = truncated(hammeringDurability * 0.7);
  hammeringDurability = truncated(quality * 0.7);
  wearAndWarm();
}

void enchant() {
  // Only a 3 on the d3 raises quality; durability loses 50 either way, and no heat is added.
  const bool hit = roll(rollD3) == 3;
  sound(hit ? "GISave" : "GIncorrect");
  if (hit) hammeringQuality += tenthOf(hammeringQuality);
  hammeringDurability -= 50;
}

void rumble() {
  static constexpr const char* kHits[] = {"GIHammerLight", "GIHammerMid", "GIHammerStrong"};
  // The d3 only chooses which strike sound plays; the quality variance comes from the d15.
  sound(kHits[toInt32(roll(rollD3)) - 1]);
  hammeringProgress += roll(rollD20);
  hammeringQuality += hammerLevel - 1 + roll(rollD15);
  hammeringDurability -= roll(rollD20);
  // Heat rises by one less than the d10 result.
  hammeringHeat += roll(rollD10) - 1;
}

// Dampen and Fill: even odds of a tenth more or a tenth less.
void gamble(double& value) {
  const bool up = roll(rollD2) == 1;
  sound(up ? "GISave" : "GIncorrect");
  // 45 moves by 4 in either direction, while values below 10 do not move, because their truncated
  // tenth is 0.
  value += up ? tenthOf(value) : -tenthOf(value);
  wearAndWarm();
}

void dampen() {
  gamble(hammeringDurability);
}

void fill() {
  gamble(hammeringQuality);
}

void toggleShell() {
  sound("GIBackpack");
  // Each change uses a tenth of the quality at that moment, so attaching and then removing does
  // not cancel out: 100 becomes 110, then 99.
  if (shellAttached == 0) {
    shellAttached = 1;
    hammeringQuality += tenthOf(hammeringQuality);
  } else {
    shellAttached = 0;
    hammeringQuality -= tenthOf(hammeringQuality);
  }
  wearAndWarm();
}

struct HammerAction {
  const char* key;    // as typed, and as shown on the row
  const char* lower;  // the lower-case spelling that works too, or null
  double skill;       // the crafting skill that opens it
  // The text after the key, including its closing bracket and the padding to the label column.
  const char* name;
  // The description shown in grey after the name.
  const char* label;
  // The action's effect on the hammering globals.
  void (*apply)();
};

// The order fixes both the rows on screen and the matching order in actionFor; while the shell is
// on, the Attach row shows the Unattach texts instead.
constexpr HammerAction kActions[] = {
    {"1", nullptr, 0, "] Light    ", "[Low  Progress] [Low  Durability] [Neg  Heat] [Low  Quality]",
     light},
    {"2", nullptr, 0, "] Medium   ", "[High Progress] [Med  Durability] [Med  Heat] [Med  Quality]",
     medium},
    {"3", nullptr, 0, "] Strong   ", "[Low  Progress] [High Durability] [High Heat] [High Quality]",
     strong},
    {"4", nullptr, 0, "] Wait     ", "[Neg  Progress] [Med  Durability] [Neg  Heat] [No   Quality]",
     applyHammerWait},
    {"Q", "q", 5, "] Quench   ", "[Convert ALL Quality into Durability after reducing by 10%]",
     quench},
    {"W", "w", 5, "] Warp     ", "[Quality is SWAPPED with Durability, Both REDUCED by 30%]", warp},
    {"E", "e", 10, "] Enchant  ", "[33% to Increase Quality by 10%, Durability REDUCED by 50]",
     enchant},
    {"R", "r", 15, "] Rumble   ", "[Large VARIANCE, Quality roll can be exceptionally HIGH]",
     rumble},
    {"D", "d", 20, "] Dampen   ", "[Chance to either Increase or Decrease Durability by 10%]",
     dampen},
    {"F", "f", 30, "] Fill     ", "[Chance to either Increase or Decrease Quality by 10%]", fill},
    {"X", "x", 40, "] Attach   ", "[Equips the SHELL, Increasing Quality by 10%]", toggleShell},
};
static_assert(std::size(kActions) == 11);
constexpr const char* kUnattachName = "] Unattach ";
constexpr const char* kUnattachLabel = "[Removes the SHELL, Decreasing Quality by 10%]";

// Exact match on the key or its lower-case spelling; "1" to "4" have no lower spelling, and an
// unknown word gives null.
const HammerAction* actionFor(const std::string& word) {
  for (const HammerAction& action : kActions) {
    if (word == action.key || (action.lower != nullptr && word == action.lower)) return &action;
  }
  return nullptr;
}

// Block letters, five columns each and six rows high.
struct Glyph {
  char letter;
  std::array<const char*, kCraftBannerRows> rows;
};
constexpr Glyph kGlyphs[] = {
    {'C', {" ### ", "#   #", "#    ", "#    ", "#   #", " ### "}},
    {'R', {"#### ", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'A', {"  #  ", " # # ", "#   #", "#####", "#   #", "#   #"}},
    {'F', {"#####", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'S', {" ####", "#    ", " ### ", "    #", "    #", "#### "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'E', {"#####", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#### "}},
};

// The word set in block letters after `margin` blanks, one blank between letters and five
// at a space, each row padded to `width` columns.
std::array<std::string, kCraftBannerRows> letterRows(const char* word, int margin, int width) {
  std::array<std::string, kCraftBannerRows> rows;
  // Every row starts with the same left margin.
  for (std::string& row : rows) row.assign(static_cast<std::size_t>(margin), ' ');
  for (const char* c = word; *c != '\0'; ++c) {
    // Each character after the first adds one blank; a space then adds three more, and the next
    // letter adds its own, so a space leaves five blanks between glyphs.
    if (c != word) {
      for (std::string& row : rows) row += ' ';
    }
    if (*c == ' ') {
      for (std::string& row : rows) row += "   ";
      continue;
    }
    // A character without a glyph adds only its separating blank.
    for (const Glyph& glyph : kGlyphs) {
      if (glyph.letter != *c) continue;
      for (int y = 0; y < kCraftBannerRows; ++y) rows[y] += glyph.rows[y];
    }
  }
  // Pads short rows and cuts longer ones, so every row is exactly `width` columns.
  for (std::string& row : rows) row.resize(static_cast<std::size_t>(width), ' ');
  return rows;
}

// 3 + 12 letters × 5 + 12 blanks + 3 for the space = 78, so the lettering fills its width exactly.
const std::array<std::string, kCraftBannerRows> kSuccessRows = letterRows("CRAFT SUCCESS", 3, 78);
// 6 + 11 letters × 5 + 11 blanks + 3 for the space = 75, again an exact fit.
const std::array<std::string, kCraftBannerRows> kFailedRows = letterRows("CRAFT FAILED", 6, 75);

void printRows(const std::array<std::string, kCraftBannerRows>& rows) {
  for (const std::string& row : rows) out() << row << "\n";
}

int frameColor() {
  return hammeringHeat >= kOverheat ? 12 : 15;
}

void printColoredFrame() {
  setTextColor(frameColor());
  printFrameLine();
}

// One blank after a value of at most 99 keeps the row's columns for two-digit values.
const char* padAfter(double value) {
  // 85 gets a blank and 120 gets none.
  return value <= 99 ? " " : "";
}

void printGauges() {
  setTextColor(15);
  out() << "  PROGRESS: ";
  setTextColor(hammeringProgress < 50 ? 14 : 10);
  out() << hammerProgressBar(hammeringProgress) << "\n";
  printColoredFrame();
  setTextColor(15);
  out() << "  DURABILITY: ";
  setTextColor(hammeringDurability < 25 ? 12 : 10);
  out() << hammeringDurability << padAfter(hammeringDurability) << "         ";
  setTextColor(12);
  const std::string heat = hammerHeatText(hammeringHeat);
  // The ten-column heat text is repeated three times, giving a 30-column gauge.
  out() << heat << heat << heat;
  setTextColor(15);
  out() << padAfter(hammeringQuality) << "        QUALITY: ";
  setTextColor(10);
  out() << hammeringQuality << "\n";
}

// The banner area; the finishing turn also settles the craft's end here.
void printOutcomeArea() {
  // Failure is tested first, so a craft that reaches full progress with no durability left still
  // fails. This runs on the finishing turn, and it is where the failed craft's tenth of quality
  // goes into the buffer.
  if (hammeringFinished == 1 && hammeringDurability < 1) {
    stopAndForgetMusic();
    sound("GINo");
    setTextColor(12);
    drawCraftFailedBanner();
    setTextColor(15);
    craftingBuffer += tenthOf(hammeringQuality);
  } else if (hammeringFinished == 1 && hammeringProgress >= kFinishedProgress) {
    stopAndForgetMusic();
    setTextColor(10);
    drawCraftSuccessBanner();
    setTextColor(15);
  } else {
    printBlankLines(kCraftBannerRows);
  }
}

void printActionRows() {
  for (const HammerAction& action : kActions) {
    // An action needing more skill than itemStatMultiplier holds shows as locked, without its key.
    if (itemStatMultiplier < action.skill) {
      setTextColor(7);
      out() << " [ ] -Locked-\n";
      continue;
    }
    // The shell row is recognised by its apply function, not by its key.
    const bool unattach = action.apply == toggleShell && shellAttached != 0;
    setTextColor(15);
    out() << " [";
    setTextColor(11);
    out() << action.key;
    setTextColor(15);
    out() << (unattach ? kUnattachName : action.name);
    setTextColor(7);
    out() << (unattach ? kUnattachLabel : action.label) << "\n";
  }
}

void drawHammeringScreen() {
  setTextColor(frameColor());
  runConsoleCommand("CLS");
  printFrameLine();
  printGauges();
  printColoredFrame();
  printOutcomeArea();
  printColoredFrame();
  printActionRows();
  printColoredFrame();
  // The prompt stays red for the rest of a craft once it has overheated.
  setTextColor(hammeringOverheated == 1 ? 12 : 15);
  out() << ">";
  setTextColor(15);
}

}  // namespace

double effectiveCraftLevel(double value) {
  // A value of 99 stays 99, while 100 gives 10 + 99 = 109 and 250 gives 25 + 99 = 124.
  return value <= 99 ? value : truncated(value / 10) + 99;
}

void setUpCraft() {
  hammeringFinished = 0;
  // Level 40 with skill 10 starts at 79 + 40 + 10 = 129 plus the d10.
  hammeringDurability = 79 + roll(rollD10) + effectiveCraftLevel(playerLevel) +
                        effectiveCraftLevel(itemStatMultiplier);
  // The buffer left by earlier failed crafts adds to the starting quality and is then cleared
  // below.
  hammeringQuality = 1 + itemStatMultiplier + craftingStock + craftingBuffer;
  hammeringHeat = 0;
  hammeringProgress = 0;
  hammeringOverheated = 0;
  shellAttached = 0;
  craftingBuffer = 0;
  // Cleared so that re-entering runHammering continues this craft instead of setting up a new one.
  newCraftPending = 0;
}

void startHammerTurn() {
  if (hammeringHeat >= kOverheat) {
    hammeringOverheated = 1;
    // The halving repeats on every turn that heat stays at 10 or more: durability 1 becomes 0 and
    // ends the craft in this same turn.
    hammeringDurability = truncated(hammeringDurability * 0.5);
  }
  // Tested before the turn's action, so the craft ends without reading another word.
  if (hammeringProgress >= kFinishedProgress) hammeringFinished = 1;
  if (hammeringDurability < 1) {
    hammeringDurability = 0;
    hammeringFinished = 1;
  }
}

void applyHammerWait() {
  // Heat 9 becomes 4, and endHammerTurn then cools it to 3.
  hammeringHeat = truncated(hammeringHeat * 0.5);
  hammeringDurability -= roll(rollD5);
  hammeringProgress -= roll(rollD3);
  if (hammeringProgress < 0) hammeringProgress = 0;
}

double hammerActionSkill(const std::string& word) {
  const HammerAction* action = actionFor(word);
  return action == nullptr ? 0 : action->skill;
}

void applyHammerAction(const std::string& word) {
  const HammerAction* action = actionFor(word);
  // An unknown word or a locked action costs a Wait turn rather than nothing.
  if (action == nullptr || itemStatMultiplier < action->skill) {
    applyHammerWait();
    return;
  }
  action->apply();
}

void endHammerTurn() {
  // Actions can drive quality to 0 or below, and this raises it back to 1 at the end of every
  // turn.
  if (hammeringQuality < 1) hammeringQuality = 1;
  if (hammeringDurability < 1) hammeringDurability = 0;
  if (hammeringHeat > 0) hammeringHeat -= 1;
  if (hammeringProgress < 0) {
    hammeringProgress = 0;
  } else if (hammeringProgress > 0) {
    // Positive progress slips by a d3 each turn, so Light's 5 + d3 nets between 3 and 7.
    hammeringProgress -= roll(rollD3);
    if (hammeringProgress < 0) hammeringProgress = 0;
  }
}

void awardCraftSuccess() {
  // The skill rises only when the craft finishes with durability between 1 and 49 and it never
  // overheated.
  if (hammeringDurability < 50 && hammeringOverheated == 0) itemStatMultiplier += 1;
  double base = 5 * itemStatMultiplier;
  // A skill above 999 is clamped, and the experience base becomes 5 × 999 = 4995.
  if (itemStatMultiplier > kMaxSkill) {
    itemStatMultiplier = kMaxSkill;
    base = 5 * kMaxSkill;
  }
  // Skill 20 with quality 150 gives 100 + 150 = 250, added to each of the three experience totals.
  const double exp = base + hammeringQuality;
  playerExp += exp;
  levelExpProgress += exp;
  lifetimeExp += exp;
}

std::string hammerProgressBar(double progress) {
  const int p = toInt32(progress);
  if (p <= 0) return std::string(40, ' ');
  // Below 40 the bar is padded to 40 columns (30 gives 30 marks and 10 blanks); from 40 on it
  // grows unpadded and stops at 65 marks.
  if (p < 40) return std::string(static_cast<std::size_t>(p), '>') + std::string(40 - p, ' ');
  return std::string(static_cast<std::size_t>(p < 65 ? p : 65), '>');
}

std::string hammerHeatText(double heat) {
  const int h = toInt32(heat);
  if (h >= 10) return " OVERHEAT ";
  if (h == 9) return ":BOILING: ";
  if (h == 8) return ":WARNING: ";
  if (h == 7) return "WARNING   ";
  if (h <= 0) return std::string(10, ' ');
  // Heat from 1 to 6 shows that many colons, padded to the same ten columns as the other texts.
  return std::string(static_cast<std::size_t>(h), ':') + std::string(10 - h, ' ');
}

void drawCraftSuccessBanner() {
  printRows(kSuccessRows);
}

void drawCraftFailedBanner() {
  printRows(kFailedRows);
}

const std::string* craftSuccessRows() {
  // A pointer to the first of kCraftBannerRows rows.
  return kSuccessRows.data();
}

const std::string* craftFailedRows() {
  return kFailedRows.data();
}

void runHammering() {
  musicChannel.playMusic("Audio/209_Hammering.ogg", true, musicOff);
  // Without a pending new craft, play continues with the numbers already held.
  if (newCraftPending == 1) setUpCraft();
  for (;;) {
    startHammerTurn();
    drawHammeringScreen();
    // No word is read on the finishing turn, but endHammerTurn still runs before the loop ends.
    if (hammeringFinished != 1) applyHammerAction(readFirstWord());
    endHammerTurn();
    if (hammeringFinished == 1) break;
  }
  // A failure gets no experience and no item; the jump to the crafting menu leaves the function
  // here.
  if (hammeringDurability < 1) {
    pauseForKey();
    jumpToCraftingMenu();
  }
  awardCraftSuccess();
  saveCharacterFile();
  pauseForKey();
  // Set before the item roll, whichever of the three kinds is being crafted.
  craftedItem = 1;
  if (craftingArmour == 1) {
    rollArmorDrop();
  } else if (craftingCharm == 1) {
    rollCharmDrop();
  } else if (craftingMats == 1) {
    harvestSoulShard();
  }
  // The offers come back through the return to the crafting menu; this is the same way.
  jumpToCraftingMenu();
}
