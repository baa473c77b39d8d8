/*
 * Fixed pictures printed line by line through out(): an open book, a syringe and a portal room.
 * The book and the syringe are constant row arrays printed as they stand. The portal room is built
 * from padded strings, and portalState picks one of three drawings from the portal and keystone
 * globals. While a portal is open its lights print in green, and the colour goes back to white
 * after each.
 */
#include "explore/scene_pictures.h"

#include <array>
#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/town.h"

namespace {

// Left page: strokes, arrows and runes; right page: figures and signs; the spine in column 40.
constexpr std::array<const char*, 20> kOpenBook = {
    "",
    "                                                                               ",
    "                           _.-~~~~~-._   _.-~~~~~-._",
    "                       _.-' ~~ -> ~~~ `V'   /\\   [] `-._",
    "                   // ~/~ ~~~ Y ~~     |  /  \\   +--+     \\\\",
    "                  //  --> ~~ ~~~/\\     | /____\\  |  |      \\\\",
    "                 // |< ~~~~ ~ -- ~~~   |          +--+      \\\\",
    "                //  ~~ ~ >| ~~~~ <--   |  = 4    /\\    *     \\\\",
    "               // ~~~~/ ~~ ~~~ ~ ~ ~   |        /__\\   ==     \\\\",
    "              //  Y ~~~ ~~ --> ~~~ ~~  |   ##        +-----+   \\\\",
    "             // ~ ~~~~ |< ~~ ~~~~ ~ ~  |    /\\       |     |    \\\\",
    "            //  ~~ ~ ~~~ /\\/ ~~ ~~~    |   /  \\  +   |  #  |     \\\\",
    "           // <-- ~~~~ ~~ ~ ~~~ >| ~~  |  /____\\     +-----+      \\\\",
    "          //  ~~~ ~ Y ~~~~ ~~ ~ ~~~    |              /\\   = 7     \\\\",
    "         // ~~ ~~~~ ~ ~~ --> ~~~ ~ ~~  |    *  ==    /  \\           \\\\",
    "        //  ~ ~~ /|\\ ~~~ ~~ ~~~~ ~     |            /____\\    +      \\\\",
    "       // ~~~ ~~~ ~ ~~ ~ ~~~ |< ~~ ~~  |   ##  /\\              ==     \\\\",
    "      //  ~~ ~ ~~~~ ~~~ ~ ~~ ~~~ ~~    |      /__\\   * + *             \\\\",
    "      ||_______________________________|_______________________________||",
    "      ================================\\_/================================",
};

// Twelve rows, four of them blank at the end and three at the start.
constexpr std::array<const char*, 12> kSyringe = {
    "",
    "",
    "",
    "                                                    |",
    "                              +--------------------+|            |",
    "             .-------------(=)|   '   '   '   '    ||------------|",
    "                              +--------------------+|            |",
    "                                                    |",
    "",
    "",
    "",
    "",
};

// Every room row is kWall, 75 columns of content and a closing bar, 78 columns in all, so the
// walls frame the 75-underscore ceiling printed after two spaces.
const std::string kWall = " |";
const std::string kRoomBlank = kWall + std::string(75, ' ') + "|";

// One value for each of the three drawings.
enum class PortalState { Open, Available, Empty };

// Checked in order, so an active portal outranks a keystone held at 2: portal 1 active and
// keystone 2 at 2 gives Open.
PortalState portalState() {
  if (portal1Active == 1 || portal2Active == 1 || portal3Active == 1 || portal4Active == 1)
    return PortalState::Open;
  if (portal1KeystoneHeld == 2 || portal2KeystoneHeld == 2 || portal3KeystoneHeld == 2 ||
      portal4KeystoneHeld == 2)
    return PortalState::Available;
  return PortalState::Empty;
}

// One ":::" of the portal; green while it is open, and white after it.
void printPortalLight(bool open) {
  // White is restored only when the colour was changed.
  if (open) setTextColor(10);
  out() << ":::";
  if (open) setTextColor(15);
}

}  // namespace

void drawOpenBookArt() {
  for (const char* row : kOpenBook) out() << row << "\n";
}

void drawSyringeArt() {
  for (const char* row : kSyringe) out() << row << "\n";
}

void drawPortalRoomArt() {
  // Row counters number the picture's rows: the blank line is 1, the ceiling 2, and 3 to 10
  // follow.
  const PortalState state = portalState();
  out() << "\n";
  out() << "  " << std::string(75, '_') << "\n";
  if (state == PortalState::Empty) {
    // The empty room is seven blank rows and a floor, ten rows with the two above.
    for (int row = 3; row <= 9; ++row) out() << kRoomBlank << "\n";
    out() << kWall << std::string(75, '_') << "|"
          << "\n";
    return;
  }
  const bool open = state == PortalState::Open;
  for (int row = 3; row <= 5; ++row) out() << kRoomBlank << "\n";
  // The portal's top is placed at 2 + 35 columns, right above its lights: side rows have 2 + 34 +
  // "|" + ":::" + "|" + 36 + "|" = 78 columns, matching kRoomBlank.
  out() << kWall << std::string(35, ' ') << "___" << std::string(37, ' ') << "|"
        << "\n";
  for (int row = 7; row <= 9; ++row) {
    out() << kWall << std::string(34, ' ') << "|";
    printPortalLight(open);
    out() << "|" << std::string(36, ' ') << "|"
          << "\n";
  }
  // The floor row uses underscores where the side rows use spaces, so the portal stands on the
  // floor line.
  out() << kWall << std::string(34, '_') << "|";
  printPortalLight(open);
  out() << "|" << std::string(36, '_') << "|"
        << "\n";
}
