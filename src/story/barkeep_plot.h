#pragma once

#include <span>

// The two scenes that end Lyssa's time behind the bar while the Stranger's contract is
// taken. Both only tell the story: the tavern writes the quest's state around them.

// The player uses the Stranger's syringe on her: a greeting, four ways to do it, and the
// same ending whichever is picked.
void runLyssaSyringeScene();
// The player warns her, one way or another, and she leaves the tavern behind.
void runLyssaWarningScene();

// Lyssa's page down to its last frame line: her title line, her face and one line of hers.
// The caller clears the screen before and waits for a key after.
void printLyssaPage(const char* line);

// The scenes as data, for the content checks.
enum class ScenePageKind { Lyssa, Narration };
struct ScenePage {
  ScenePageKind kind;
  const char* line;
};
struct SceneOption {
  const char* label;  // " [1] Throw."
  std::span<const ScenePage> pages;
};
// The four options of a scene, in key order, and what follows every one of them.
struct BarkeepScene {
  std::span<const SceneOption> options;
  std::span<const ScenePage> ending;
};
extern const BarkeepScene lyssaSyringeScene;
extern const BarkeepScene lyssaWarningScene;
