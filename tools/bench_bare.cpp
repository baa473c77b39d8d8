// The least a window start-up can be: the same window, font and sound effects as the game and
// one blank frame presented, then it waits for a key (optionally with a music track looping),
// so the benchmark can compare the game against it. It prints its memory after each step,
// which is what the game's memory is made of besides the game's own.
#include <SDL.h>
#include <libtcod/console_types.h>
#include <libtcod/context.h>
#include <libtcod/context_init.h>
#include <libtcod/tileset.h>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/terminal.h"

namespace {
// Resident memory now, in kB.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

long lastKb = 0;
void step(const char* what) {
  const long kb = residentKb();
  std::printf("%-44s %6.1f MB (+%.1f)\n", what, kb / 1024.0, (kb - lastKb) / 1024.0);
  std::fflush(stdout);
  lastKb = kb;
}
}  // namespace

int main(int argc, char** argv) {
  step("program and its libraries loaded");
  // The desktop is measured as the game measures it, so both pick the same font size.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    desktop.w = 1280;
    desktop.h = 720;
  }
  const std::string font = Terminal::fontPathFor(desktop.w, desktop.h);
  int charmap[256];
  for (int i = 0; i < 256; ++i) charmap[i] = i;
  TCOD_Tileset* tileset = TCOD_tileset_load(font.c_str(), 16, 16, 256, charmap);
  TCOD_ContextParams params{};
  params.tcod_version = TCOD_COMPILEDVERSION;
  params.columns = Terminal::kColumns;
  params.rows = Terminal::kRows;
  params.renderer_type = TCOD_RENDERER_SDL2;
  params.tileset = tileset;
  params.vsync = 0;
  params.sdl_window_flags = SDL_WINDOW_RESIZABLE;
  params.window_title = "bare";
  TCOD_Context* context = nullptr;
  if (TCOD_context_new(&params, &context) < 0) return 1;
  step("window and font");
  // Decode every effect as the game does at start-up.
  std::vector<std::unique_ptr<sf::SoundBuffer>> buffers;
  for (const std::string& id : knownEffectIds()) {
    buffers.push_back(std::make_unique<sf::SoundBuffer>());
    buffers.back()->loadFromFile("Audio/SFX/" + id + ".wav");
  }
  step("audio device and every sound effect decoded");
  // One blank frame: the least a window shows. What a frame costs grows with the cells that
  // hold a character, and the game's first frame is its blank cleared screen too.
  tcod::ConsolePtr console = tcod::new_console(Terminal::kColumns, Terminal::kRows);
  TCOD_context_present(context, console.get(), nullptr);
  step("one blank frame presented");
  // With --text-frame it then shows what a frame full of characters adds, the cost the game
  // pays once its title screens fill the window.
  if (argc > 1 && std::string(argv[1]) == "--text-frame") {
    for (int y = 0; y < Terminal::kRows; ++y) {
      for (int x = 0; x < Terminal::kColumns; ++x) {
        TCOD_console_put_char_ex(console.get(), x, y, 33 + (x + y) % 94, TCOD_white, TCOD_black);
      }
    }
    TCOD_context_present(context, console.get(), nullptr);
    step("a frame full of characters presented");
  }
  // With --music TRACK it idles as the game's title menu does: the track looping.
  sf::Music music;
  if (argc > 2 && std::string(argv[1]) == "--music") {
    if (!music.openFromFile(argv[2])) return 1;
    music.setLoop(true);
    music.play();
    step("music track playing");
  }
  SDL_SetWindowTitle(TCOD_context_get_sdl_window(context), "bare ready");
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
  }
  music.stop();
  buffers.clear();
  console.reset();
  TCOD_context_delete(context);
  TCOD_tileset_delete(tileset);
  return 0;
}
