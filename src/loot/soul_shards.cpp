/*
 * Builds the soul shard LOOT pages. Each grant first adds its count to the shard counter, then
 * clears the screen, plays the jingle, draws the framed orange shard and the message, and waits
 * for a key. Both save files are written last. A one-time hint page follows only the single-shard
 * grant, and only while the pending flag is 1.
 */
#include "loot/soul_shards.h"

#include <iterator>
#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {

// The shard itself: fifteen rows drawn from column 16 to column 67.
constexpr const char* kShard[] = {
    "                         /\\                         ",
    "                        /  \\                        ",
    "                 .     / /\\ \\     .                 ",
    "            *         / /  \\ \\         *            ",
    "                     / / /\\ \\ \\                     ",
    "      .             / / /  \\ \\ \\             .      ",
    "<----==============<  < <()> >  >==============---->",
    "      '             \\ \\ \\  / / /             '      ",
    "                     \\ \\ \\/ / /                     ",
    "            *         \\ \\  / /         *            ",
    "                 '     \\ \\/ /     '                 ",
    "                        \\  /                        ",
    "                         \\/                         ",
    "                    .  '    '  .                    ",
    "                 ~    .  '  .    ~                  ",
};
// The picture is 3 blank rows, these 15 rows and 2 blank rows, which gives the 20 rows
// drawSoulShardArt produces.
static_assert(std::size(kShard) == 15);

struct ShardGrant {
  int count;
  const char* words;
  // Only giveSoulShard sets this, so the hint about where shards are found can follow only a
  // single-shard grant.
  bool mayHint;
};

void showShardPage(const ShardGrant& grant) {
  soulShards += grant.count;
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/805_ItemGetWow.ogg", false, musicOff);
  printFrameLine();
  drawSoulShardArt();
  printFrameLine();
  out() << "  LOOT: You have obtained ";
  setTextColor(16);
  out() << grant.words;
  setTextColor(15);
  out() << "!\n";
  printFrameLine();
  delay(250);
  pauseForKey();
  if (grant.mayHint) {
    if (soulShardHintPending == 1) {
      runConsoleCommand("CLS");
      printFrameLine();
      drawSoulShardArt();
      printFrameLine();
      out() << "  Soul Shards are found via BOSSES, ARENA GLADIATORS, and KEYSTONE CHESTS.\n";
      printFrameLine();
      delay(250);
      pauseForKey();
    }
    // The flag is cleared whenever a hintable grant runs, whether or not the hint was shown, so
    // the hint page appears once at most.
    soulShardHintPending = 0;
  }
  // Saving comes after the counter change and after the flag is cleared, so both changes are
  // written together.
  saveMainFile();
  saveCharacterFile();
}

}  // namespace

void drawSoulShardArt() {
  setTextColor(16);
  const std::string blank(79, ' ');
  std::string rows;
  for (int i = 0; i < 3; ++i) rows += blank + "\n";
  for (const char* row : kShard) {
    std::string line = std::string(16, ' ') + row;
    // Each shard row is 52 characters. For example, 16 blanks plus 52 gives 68, and resize pads 11
    // more blanks to reach 79. A row longer than 63 characters would be cut at column 79.
    line.resize(79, ' ');
    rows += line + "\n";
  }
  for (int i = 0; i < 2; ++i) rows += blank + "\n";
  // The whole picture is built into one string and written with a single output call.
  out() << rows;
  setTextColor(15);
}

void giveSoulShard() {
  showShardPage({1, "one Soul Shard", true});
}

void giveThreeSoulShards() {
  showShardPage({3, "three Soul Shards", false});
}

void giveSixSoulShards() {
  showShardPage({6, "six Soul Shards", false});
}
