// The least a window start-up can be: the same window, font and sound files as the game,
// then its title changes, so the benchmark can compare the game against it.
#include <SDL.h>
#include <libtcod/console_types.h>
#include <libtcod/context.h>
#include <libtcod/context_init.h>
#include <libtcod/tileset.h>

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/terminal.h"

int main() {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  const std::string font = Terminal::fontPathFor(static_cast<int>(desktop.width), 0);
  int charmap[256];
  for (int i = 0; i < 256; ++i) charmap[i] = i;
  TCOD_Tileset* tileset = TCOD_tileset_load(font.c_str(), 16, 16, 256, charmap);
  TCOD_ContextParams params{};
  params.tcod_version = TCOD_COMPILEDVERSION;
  params.columns = 80;
  params.rows = 25;
  params.renderer_type = TCOD_RENDERER_SDL2;
  params.tileset = tileset;
  params.window_title = "bare";
  TCOD_Context* context = nullptr;
  if (TCOD_context_new(&params, &context) < 0) return 1;
  // Decode every effect as the game does at start-up.
  std::vector<std::unique_ptr<sf::SoundBuffer>> buffers;
  for (const std::string& id : knownEffectIds()) {
    buffers.push_back(std::make_unique<sf::SoundBuffer>());
    buffers.back()->loadFromFile("Audio/SFX/" + id + ".wav");
  }
  SDL_SetWindowTitle(TCOD_context_get_sdl_window(context), "bare ready");
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
  }
  buffers.clear();
  TCOD_context_delete(context);
  TCOD_tileset_delete(tileset);
  return 0;
}
