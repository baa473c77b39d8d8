/*
 * Tracks the pieces of the mysterious artifact: a guardian's d6 may add one, each new piece gets a
 * full-screen reveal, and a fourth piece opens a viewer where the whole artifact sells for gold
 * and crafting materials. The piece count, gold and player level are shared character state. Both
 * screens end by handing control to returnToCurrentLocation, each with its own order of places to
 * check.
 */
#include "loot/artifact_pieces.h"

#include <string>

#include "activities/crafting_materials.h"
#include "items/offer_screen.h"
#include "loot/artifact_pictures.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/layout.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/settings.h"

namespace {
constexpr int kPiecesInArtifact = 4;
constexpr int kMaterialsForArtifact = 9;

void printViewer() {
  // Four or more pieces count as complete. The price scales with level, so at level 3 the viewer
  // shows 600, the same sum the sale adds.
  const bool complete = artifacts >= kPiecesInArtifact;
  const double price = 200 * playerLevel;
  printFrameLine();
  out() << (complete ? "                                  >> Artifact <<"
                     : "                                    >> ????? <<")
        << "\n";
  printFrameLine();
  drawArtifactForCount(artifacts);
  printFrameLine();
  if (complete) {
    setTextColor(15);
    out() << " [";
    setTextColor(11);
    out() << "1";
    setTextColor(15);
    out() << "] ";
    setTextColor(10);
    out() << "Sell Artifact ";
    setTextColor(15);
    out() << "(+" << price << " Gold + A TON of Crafting Materials)\n";
  } else {
    out() << " [1] Back\n";
  }
  printFrameLine();
}
}  // namespace

void rollArtifactDrop() {
  rollD6();
  if (lastRoll == 5) giveArtifactPiece();
}

void giveArtifactPiece() {
  artifacts += 1;
  runConsoleCommand("CLS");
  stopAndForgetMusic();
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  printBlankLines(2);
  drawArtifactForCount(artifacts);
  // Only a count of exactly four opens the viewer; any other count gets the plain message.
  if (artifacts == kPiecesInArtifact) {
    showArtifactViewer();
    return;
  }
  out() << "\n";
  printFrameLine();
  out() << "  You have obtained a mysterious artifact.\n";
  printFrameLine();
  delay(250);
  pauseForKey();
  returnToCurrentLocation(kArtifactPieceReturn);
}

void showArtifactViewer() {
  runConsoleCommand("CLS");
  std::string word = "null";
  for (;;) {
    printViewer();
    const std::string typed = readFirstWord();
    if (!typed.empty()) word = typed;  // an empty line keeps the word before it
    // Any word but 1 just redraws the viewer.
    if (word != "1") continue;
    // Selling removes four pieces and keeps any beyond them, so 5 becomes 1. With fewer than four
    // pieces, 1 only leaves.
    if (artifacts >= kPiecesInArtifact) {
      gold += 200 * playerLevel;
      for (int i = 0; i < kMaterialsForArtifact; ++i) giveRandomMaterial();
      artifacts -= kPiecesInArtifact;
    }
    returnToCurrentLocation(kArtifactViewerReturn);
  }
}
