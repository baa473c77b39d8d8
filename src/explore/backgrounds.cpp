#include "explore/backgrounds.h"

#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "state/hub_state.h"
#include "state/world_clock.h"

void rollNewBackground() {
  const double previous = backgroundNumber;
  do {
    victoriesSinceRefresh = 0;
    // Straight from the dice engine: lastRoll belongs to whoever rolled before.
    backgroundNumber = uniformInt(diceEngine, 1, 10);
  } while (backgroundNumber == previous);
}

void drawExploreBackground() {
  if (backgroundNumber <= 6) {
    eventMarkerShown = 0;
    drawPlainBackground();
  } else if (backgroundNumber == 7 || backgroundNumber == 8) {
    eventMarkerShown = 2;
    drawEventBackground();
  } else if (backgroundNumber == 9) {
    singleDoorChestShown = 1;
    threeDoorChestShown = 0;
    drawSingleChestArt();
  } else if (backgroundNumber == 10) {
    singleDoorChestShown = 0;
    threeDoorChestShown = 1;
    drawThreeChestsArt();
  } else {
    out() << "BACKGROUND LOAD ERROR. PLEASE REPORT."
          << "\n";
  }
}

namespace {

// A remembered scenery is drawn again as it was, plain or event, whatever the number now is.
void drawScenery(std::int32_t newStyle, double unlocked) {
  if (artDrawn == 1) {
    pictureGenerator.drawScenery(artVariantA, artVariantB, 50);
    return;
  }
  randomEventUnlocked = unlocked;
  pictureGenerator.drawScenery(0, newStyle, 50);
  artVariantA = pictureGenerator.sceneryVariant;
  artVariantB = pictureGenerator.sceneryStyle;
  artDrawn = 1;
}

}  // namespace

void drawPlainBackground() {
  drawScenery(1, 0);
}

void drawEventBackground() {
  drawScenery(2, 1);
}
