#pragma once

#include <string>
#include <vector>

// The intro cinematic's pictures. Each picture area is exactly 20 rows (screen rows 1 to 20),
// leading blanks placing the art; the great sword is the one taller strip.
using PictureArea = std::vector<std::string>;

inline constexpr int kPictureAreaRows = 20;
inline constexpr int kGreatSwordRows = 66;

// The opening's books: 18 rows on screen rows 2 to 19, a row of 79 blanks above and below.
const PictureArea& closedBookArea();
const PictureArea& openBookArea();
// The legend's pictures.
const PictureArea& markedBookArea();
const std::vector<std::string>& greatSwordRows();
const PictureArea& swordInStoneArea();
const PictureArea& swordDrawnArea();
const PictureArea& emptyBoulderArea();
// Cyrus and the crystal, stage by stage through the closing's frames 2 to 19.
enum class CyrusStage {
  EyesClosed,
  CrystalShows,
  EyesOpen,
  CrystalSplits,
  CrystalCracks,
  Flinch,
  CoreGlints,
  DarknessBetween,
  DarknessFace,
  DarknessBelowArm,
  DarknessBeard,
  DarknessBody,
  DarknessStreaks,
  DarknessWhole,
};
const PictureArea& cyrusArea(CyrusStage stage);
const PictureArea& shatteredCrystalArea();

// The notice's stone archway, 20 rows: empty, then with a vortex in its opening.
const std::vector<std::string>& portalPlainRows();
const std::vector<std::string>& portalSwirlRows();
