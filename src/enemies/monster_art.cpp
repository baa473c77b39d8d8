/*
 * Maps the current monsterKind to its appear and death sound ids and its picture function through
 * one twelve-row table, matched by exact string. The sound functions play on the monster effect
 * channel and pass soundEffectsOff along. The draw functions forward to the picture generator. The
 * attack sound and the random picture ignore the kind and roll a die instead.
 */
#include "enemies/monster_art.h"

#include <iterator>
#include <string>

#include "pictures/picture_generator.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/settings.h"

namespace {

// One row per kind: the string compared with monsterKind, the two sound ids and the function that
// draws its picture.
struct KindArt {
  const char* kind;
  const char* appear;
  const char* death;
  void (*draw)();
};

// clang-format off
constexpr KindArt kKindArt[] = {
    {"Skeleton", "MASkeletonAppears", "MASkeletonDies", drawRandomSkeletonFigure},
    {"Slime", "MASlimeAppears", "MASlimeDies", drawSlimeArt},
    {"Insect", "MAInsectAppears", "MAInsectDies", drawInsectArt},
    {"Dragon", "MADragonAppears", "MADragonDies", drawDragonArt},
    {"Bird", "MABirdAppears", "MABirdDies", drawBirdArt},
    {"Human", "MAHumanAppears", "MAHumanDies", drawRandomHumanFigure},
    {"Beast", "MABeastAppears", "MABeastDies", drawBeastArt},
    {"Bat", "MABatAppears", "MABatDies", drawBatArt},
    {"Robot", "MARobotAppears", "MARobotDies", drawRobotArt},
    {"Giant Robot", "MAGiantRobotAppears", "MAGiantRobotDies", drawGiantRobotArt},
    {"Demon", "MADemonAppears", "MADemonDies", drawDemonArt},
    {"Titan", "MATitanAppears", "MATitanDies", drawTitanArt},
};
// clang-format on
static_assert(std::size(kKindArt) == 12);

// Faces 1..11 of the random picture roll.
constexpr void (*kRandomPictures[])() = {
    drawDragonArt, drawSlimeArt, drawInsectArt,     drawBirdArt, drawRandomHumanFigure,
    drawBeastArt,  drawRobotArt, drawGiantRobotArt, drawBatArt,  drawDemonArt,
    drawTitanArt,
};
static_assert(std::size(kRandomPictures) == 11);

// Each group names three numbered sounds, which playMonsterAttackSound builds from a single roll.
constexpr const char* kAttackGroups[] = {"MABash", "MAClaw", "MAHit", "MAPunch", "MASwipe"};
static_assert(std::size(kAttackGroups) == 5);

// Linear search with exact, case-sensitive comparison; an unlisted word gives nullptr, which every
// caller here treats as nothing to play or draw.
const KindArt* currentKindArt() {
  for (const KindArt& row : kKindArt) {
    if (monsterKind == row.kind) return &row;
  }
  return nullptr;
}

}  // namespace

void playMonsterAppearSound() {
  if (const KindArt* art = currentKindArt()) {
    monsterEffectChannel.playEffect(art->appear, soundEffectsOff);
  }
}

void playMonsterDeathSound() {
  if (const KindArt* art = currentKindArt()) {
    monsterEffectChannel.playEffect(art->death, soundEffectsOff);
  }
}

void playMonsterAttackSound() {
  const int n = rollDie(15);
  // The d15 splits into five groups of three: n = 7 gives group (7 - 1) / 3 = 2, "MAHit", and
  // number (7 - 1) % 3 + 1 = 1, so "MAHit1"; n = 15 gives "MASwipe3".
  const std::string id = std::string(kAttackGroups[(n - 1) / 3]) + std::to_string((n - 1) % 3 + 1);
  monsterEffectChannel.playEffect(id, soundEffectsOff);
}

void drawDragonArt() {
  pictureGenerator.drawMonsterKindPicture("Dragon");
}
void drawSlimeArt() {
  pictureGenerator.drawMonsterKindPicture("Slime");
}
void drawInsectArt() {
  pictureGenerator.drawMonsterKindPicture("Insect");
}
void drawBirdArt() {
  pictureGenerator.drawMonsterKindPicture("Bird");
}
void drawBeastArt() {
  pictureGenerator.drawMonsterKindPicture("Beast");
}
void drawRobotArt() {
  pictureGenerator.drawMonsterKindPicture("Robot");
}
// The picture generator spells this kind without the blank.
void drawGiantRobotArt() {
  pictureGenerator.drawMonsterKindPicture("GiantRobot");
}
void drawBatArt() {
  pictureGenerator.drawMonsterKindPicture("Bat");
}
void drawDemonArt() {
  pictureGenerator.drawMonsterKindPicture("Demon");
}
void drawTitanArt() {
  pictureGenerator.drawMonsterKindPicture("Titan");
}
void drawRandomHumanFigure() {
  pictureGenerator.drawHumanFigure(0, 0, 0, 50);
}
void drawRandomSkeletonFigure() {
  pictureGenerator.drawSkeletonFigure(0, 0, 0, 50);
}

void drawEnemyArt() {
  if (const KindArt* art = currentKindArt()) art->draw();
}

void drawRandomMonsterArt() {
  // The die face counts from 1, so face 1 draws the dragon and face 11 the titan.
  kRandomPictures[rollDie(11) - 1]();
}
