#include "pictures/cinematic_pictures.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// Splits a block of art into its rows; the block's first newline only opens it.
std::vector<std::string> rowsOf(std::string_view block) {
  std::vector<std::string> rows;
  if (!block.empty() && block.front() == '\n') block.remove_prefix(1);
  while (!block.empty()) {
    const std::size_t end = block.find('\n');
    std::string row(block.substr(0, end));
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 1);
  }
  return rows;
}

std::vector<std::string> shifted(const std::vector<std::string>& rows, int columns) {
  std::vector<std::string> out;
  for (const std::string& row : rows)
    out.push_back(row.empty() ? row : std::string(columns, ' ') + row);
  return out;
}

// An 18-row picture standing on screen rows 2 to 19 of the picture area.
PictureArea framedEighteen(const std::vector<std::string>& rows) {
  PictureArea area;
  area.emplace_back(79, ' ');
  for (const std::string& row : rows) area.push_back(row);
  area.emplace_back(79, ' ');
  return area;
}

// Writes text over the area from screen row `screenRow` (1 to 20) and column `column`.
void stamp(PictureArea& area, int screenRow, int column, std::string_view text) {
  std::string& row = area.at(static_cast<std::size_t>(screenRow - 1));
  const std::size_t end = static_cast<std::size_t>(column) + text.size();
  if (row.size() < end) row.resize(end, ' ');
  row.replace(static_cast<std::size_t>(column), text.size(), text);
}

void trimRows(PictureArea& area) {
  for (std::string& row : area) row.erase(row.find_last_not_of(' ') + 1);
}

// ---------------------------------------------------------------- the opening's books

constexpr std::string_view kClosedBook = R"ART(
    ______________________________
   /                             /|
  /                             / |
 /_____________________________/  |
|.----------------------------.|  |
||             ||             ||  |
||   .--._     ||     _.--.   ||  |
||  ( () '-._  ||  _.-' () )  ||  |
||   '--._   '-()-'   _.--'   ||  |
||        '-._ || _.-'        ||  |
||       .-'   ||   '-.       ||  |
||      (      ||      )      ||  |
||       '-.__ || __.-'       ||  |
|| (@)         ''         (@) ||  |
|'----------------------------'| /|
|______________________________|/ |
|_|| ||_ |' || _| '| ||_ |_||'|_|/
'------------------------------'-'
)ART";

constexpr std::string_view kOpenBook = R"ART(
                _..--~~~~--.._   _.--~~~~--.._
         _..--~~              ~.Y.~              ~~--.._
    _.-~~                       |                       ~~-._
 .-~                            |                            ~-.
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||                              |                              ||
||   .-~~-.                     |                     .-~~-.   ||
||.-'      '-.__               /|\               __.-'      '-.||
|||             ~~--..___     / | \     ___..--~~             |||
|||______________________~~--'     '--~~______________________|||
'-----------------------------------------------------------------'
)ART";

constexpr int kClosedBookColumn = 22;
constexpr int kOpenBookColumn = 6;

// Hand-drawn marks over the open pages, screen rows 4 to 13: arrows and waves on the
// left page, triangles and figures on the right.
struct Mark {
  int screenRow;
  int column;
  std::string_view text;
};
constexpr Mark kBookMarks[] = {
    {6, 11, "~~~  <--  ~~~"},   {6, 43, "/\\  /\\   [ ]"},  {7, 13, "^   ~~~~~   ^"},
    {7, 42, "/__\\/__\\  -|-"}, {8, 10, "<~~~~  |  ~~~>"},  {8, 48, "*    / \\"},
    {9, 14, "\\/   ~~   -->"},  {9, 43, "o-o-o   /\\  <>"}, {10, 11, "~~~~~  ^  ~~~~"},
    {10, 42, "|/\\|   /__\\"},  {11, 16, "--> --> -->"},    {11, 46, "(+)   /\\   ="},
    {12, 12, "~ ~ ~   <-"},     {12, 43, "/\\ /\\ /\\  *"}, {13, 18, "^^  ~~~~"},
    {13, 48, "[#]  o"},
};

// ---------------------------------------------------------------- the great sword

constexpr std::string_view kGuardAndHilt = R"ART(
                      _.            |   ||   |            ._
                      | '.          |   ||   |          .' |
                      |(O) '.       |   ||   |       .' (O)|
                      |     '-._    |   ||   |    _.-'     |
                       \        '-._|   ||   |_.-'        /
                        '.         '--.-||-.--'         .'
                          '-._                      _.-'
                              '--.__          __.--'
                                   '--..__..--'
                                      |[==]|
                                      |[==]|
)ART";

constexpr std::string_view kPommel = R"ART(
                                       .--.
                                      / <> \
                                     |  <>  |
                                      \ <> /
                                       '--'
)ART";

std::vector<std::string> buildGreatSword() {
  std::vector<std::string> rows = {
      std::string(40, ' ') + "/\\",           std::string(39, ' ') + "/||\\",
      std::string(38, ' ') + "/ || \\",       std::string(37, ' ') + "/  ||  \\",
      std::string(36, ' ') + "/   ||   \\",   std::string(35, ' ') + "/    ||    \\",
      std::string(35, ' ') + "\\    ||    /", std::string(36, ' ') + "\\   ||   /",
  };
  for (int i = 0; i < 28; ++i) rows.push_back(std::string(36, ' ') + "|   ||   |");
  for (const std::string& row : rowsOf(kGuardAndHilt)) rows.push_back(row);
  for (int i = 0; i < 14; ++i)
    rows.push_back(std::string(39, ' ') + (i % 2 == 0 ? "|/\\|" : "|\\/|"));
  for (const std::string& row : rowsOf(kPommel)) rows.push_back(row);
  return rows;
}

// ---------------------------------------------------------------- the sword in the stone

// Screen rows 14 to 20, columns 27 to 49; the cleft at its top is filled in by each picture.
constexpr std::string_view kBoulder = R"ART(
                               _..-'     '-.._
                             .-'   .  '-'  ,  '-.
                            /   ,     .      .   \
                           |  .   '      ,    .  |
                           |     ,    .     '    |
                            \  '    .    ,    .  /
                           '-'-------------------'
)ART";

PictureArea boulderArea(std::string_view cleft) {
  PictureArea area(kPictureAreaRows);
  const std::vector<std::string> boulder = rowsOf(kBoulder);
  for (std::size_t i = 0; i < boulder.size(); ++i) area[13 + i] = boulder[i];
  stamp(area, 14, 36, cleft);
  return area;
}

// The hilt whose ring pommel tops the picture at `topRow`: pommel, grip, guard (7 rows).
void stampHilt(PictureArea& area, int topRow, bool glints) {
  stamp(area, topRow, 36, ".---.");
  stamp(area, topRow + 1, 36, "|   |");
  stamp(area, topRow + 2, 36, "'-.-'");
  stamp(area, topRow + 3, 37, "|#|");
  stamp(area, topRow + 4, 37, "|#|");
  stamp(area, topRow + 5, 37, "|#|");
  stamp(area, topRow + 6, 32, "<====[@]====>");
  if (glints) {
    stamp(area, topRow + 6, 28, "*");
    stamp(area, topRow + 6, 47, "*");
  }
}

PictureArea buildSwordInStone() {
  PictureArea area = boulderArea("\\|:|/");
  stampHilt(area, 6, true);
  stamp(area, 13, 37, "|:|");
  trimRows(area);
  return area;
}

PictureArea buildSwordDrawn() {
  PictureArea area = boulderArea("\\|:|/");
  stampHilt(area, 1, false);
  for (int row = 8; row <= 13; ++row) stamp(area, row, 37, "|:|");
  trimRows(area);
  return area;
}

PictureArea buildEmptyBoulder() {
  PictureArea area = boulderArea("\\___/");
  trimRows(area);
  return area;
}

// ---------------------------------------------------------------- Cyrus

constexpr std::string_view kCyrus = R"ART(
                   /|                                 @@          @@
                  / |                                  @@        @@
                 / * \                                  @@      @@
                /  .  \                                @@        @@
               / .   * \                              @@          @@
        ______/_________\_______                     @@          @@
        '-----.__________.------'                     @@        @@
             |)))   --  \                              @@      @@
             |))))       \                              @@    @@
             |)))     ___/                               @@  @@
             |))))%%%%%%/ __________   .-.-.-.
            /%%%%%%%%%%%%\/__________\ | | | |)
           /%%%%%%%%%%%%%%%           \| | | |/
          |%%%%%%%%%%%%%%%%|           '-'-'-'
          |%%%%%%%%%%%%%%%%%|
         /%%%%%%%%%%%%%%%%%%%\
         |%%%%%%%%%%%%%%%%%%%%|
        /%%%%%%%%%%%%%%%%%%%%%%\
        |%%%%%%%%%%%%%%%%%%%%%%%|
       /%%%%%%%%%%%%%%%%%%%%%%%%%\
)ART";

constexpr std::array<std::string_view, 7> kCrystal = {
    "  . \\ | / .", " -- .---. --", "   /  _  \\", "-=|  (_)  |=-",
    "   \\     /",  " -- '---' --", "  ' / | \\ '"};
constexpr std::array<std::string_view, 7> kCrystalSplit = {
    "  . \\ | / .", " -- .---. --",  "   /  _  \\", "-=| '(_)' |=-",
    "   ._   _.",   " -- \\   / --", "  ' /'-'\\ '"};
constexpr std::array<std::string_view, 7> kCrystalCracked = {
    "  . \\ | / .", " -- .--/. --", "   /  /  \\",  "-=| '*/'  |=-",
    "   ./   _.",   " -- /   / --", "  '/'-'-'\\ '"};
constexpr std::array<std::string_view, 7> kCrystalGlint = {
    "  . \\ | / .", " -- .--/. --", "   /  /| \\",  "-=| -+/-  |=-",
    "   ./ | _.",   " -- /   / --", "  '/'-'-'\\ '"};

constexpr int kCrystalColumn = 46;
constexpr int kCrystalTopRow = 12;

void stampCrystal(PictureArea& area, const std::array<std::string_view, 7>& rows) {
  for (int i = 0; i < 7; ++i)
    stamp(area, kCrystalTopRow + i, kCrystalColumn, rows[static_cast<std::size_t>(i)]);
}

// Beard and robe shading, thinning as the crystal fails.
void thinShading(PictureArea& area, bool further) {
  int n = 0;
  for (std::string& row : area)
    for (char& c : row)
      if (c == '%') c = (further || (n++ % 2 == 0)) ? ':' : '%';
}

// Cracks branching out over the right half, three waves of them.
constexpr Mark kCracksFirst[] = {
    {11, 57, "/"}, {10, 58, "/"}, {9, 60, "_/"},   {13, 59, "\\_"}, {14, 61, "\\"},
    {19, 45, "/"}, {20, 44, "/"}, {16, 60, "--."}, {15, 63, "\\"},
};
constexpr Mark kCracksSecond[] = {
    {8, 62, "/"},   {7, 63, "/\\"}, {12, 62, "__/"}, {11, 65, "/"},  {17, 63, "'-."},
    {18, 66, "\\"}, {20, 52, "|"},  {19, 52, "/"},   {13, 63, "\\"},
};
constexpr Mark kCracksThird[] = {
    {6, 65, "/"},     {5, 66, "_/"},    {10, 66, "/--."}, {9, 70, "\\__"}, {14, 67, "\\__"},
    {15, 70, "'--."}, {19, 68, "\\__"}, {20, 71, "\\"},   {12, 70, "._/"}, {4, 68, "/"},
};

void stampMarks(PictureArea& area, std::span<const Mark> marks) {
  for (const Mark& mark : marks) stamp(area, mark.screenRow, mark.column, mark.text);
}

// Darkness fills a region's blank and shaded cells with one dense character; outlines stay.
struct Region {
  int firstRow;
  int lastRow;
  int firstColumn;
  int lastColumn;
};
constexpr char kDark = '#';

void darken(PictureArea& area, const Region& region) {
  for (int y = region.firstRow; y <= region.lastRow; ++y) {
    std::string& row = area.at(static_cast<std::size_t>(y - 1));
    if (row.size() < static_cast<std::size_t>(region.lastColumn + 1))
      row.resize(static_cast<std::size_t>(region.lastColumn + 1), ' ');
    for (int x = region.firstColumn; x <= region.lastColumn; ++x) {
      char& c = row[static_cast<std::size_t>(x)];
      if (c == ' ' || c == ':' || c == '%' || c == '-') c = kDark;
    }
  }
}

constexpr Region kDarkBetween{10, 18, 34, 45};
constexpr Region kDarkFace{1, 10, 3, 33};
constexpr Region kDarkBelowArm{14, 20, 27, 45};
constexpr Region kDarkBeard{11, 20, 7, 26};
constexpr Region kDarkBody{15, 20, 3, 76};
constexpr Region kDarkStreaks{1, 11, 34, 76};
constexpr Region kDarkWhole{1, 20, 2, 76};

PictureArea cyrusBase() {
  PictureArea area = rowsOf(kCyrus);
  // The broken dashes behind him on screen row 4, from edge to edge of the picture.
  std::string& line = area[3];
  line.resize(77, ' ');
  for (int x = 3; x <= 76; ++x) {
    const bool behindHat = x >= 15 && x <= 23;
    const bool behindStreaks = x >= 53 && x <= 66;
    if (line[static_cast<std::size_t>(x)] == ' ' && !behindHat && !behindStreaks && x % 3 == 0)
      line[static_cast<std::size_t>(x)] = '-';
  }
  line[75] = ' ';
  line[76] = '-';
  return area;
}

std::vector<PictureArea> buildCyrusStages() {
  std::vector<PictureArea> stages;
  PictureArea area = cyrusBase();
  stages.push_back(area);  // eyes closed
  stampCrystal(area, kCrystal);
  stages.push_back(area);
  stamp(area, 8, 20, "<o");
  stages.push_back(area);
  stamp(area, 8, 19, "(O)");
  stampCrystal(area, kCrystalSplit);
  thinShading(area, false);
  stages.push_back(area);
  stampCrystal(area, kCrystalCracked);
  thinShading(area, true);
  stages.push_back(area);
  // The flinch: the head jerks back, eyes squeezed shut, a cry, a hand up by his face.
  stamp(area, 8, 13, "|))) >< ( \\  \\|//");
  stamp(area, 9, 13, "|))))    O  ) |  |");
  stamp(area, 10, 13, "|)))     __/ '--'");
  stampMarks(area, kCracksFirst);
  stages.push_back(area);
  stampCrystal(area, kCrystalGlint);
  stampMarks(area, kCracksSecond);
  stages.push_back(area);
  stampMarks(area, kCracksThird);
  darken(area, kDarkBetween);
  stages.push_back(area);
  darken(area, kDarkFace);
  stages.push_back(area);
  darken(area, kDarkBelowArm);
  stages.push_back(area);
  darken(area, kDarkBeard);
  stages.push_back(area);
  darken(area, kDarkBody);
  stages.push_back(area);
  darken(area, kDarkStreaks);
  stages.push_back(area);
  darken(area, kDarkWhole);
  stages.push_back(area);
  for (PictureArea& stage : stages) trimRows(stage);
  return stages;
}

// ---------------------------------------------------------------- the shattered crystal

constexpr std::string_view kLandscape = R"ART(




                                       _
                              .   /\  |=|  /\   .
                               \ /  \/   \/  \ /
_____________________________ _/\/ .-'''''-. \/\_ _____________________________
  -   --    -     --    -     '-._\_________/_.-'     -    --     -    --   -
      -       --      -     --       -   -       --      -      --      -
 ~~      ~~~      ~~      ~~~      ~~      ~~~      ~~      ~~~      ~~      ~~
    --      -      --     -      --      -      --     -      --      -
      ~~~      ~~      ~~~      ~~      ~~~      ~~      ~~~      ~~      ~~~
  -      --      -      --      -      --      -      --      -      --      -
            _.--.__                                          __.--._
   ~~~  _.-'       '-._      ~~~         ~~~        ~~~  _.-'       '-._   ~~~
     .-'               '-.                           .-'                '-.
 ___/                     \_________________________/                      \___
    -     ~~     -     ~~      -     ~~     -      ~~     -     ~~     -    ~~
)ART";

// ---------------------------------------------------------------- the notice's archway

constexpr std::string_view kPortalPlain = R"ART(
                             _.-'<>'-.------'<>'-._
                         _.-'<>                  <>'-._
                      .-'<>   _.-''''''''''''''-._   <>'-.
                    .'<>  .-''                    ''-.  <>'.
                   /<>  .'                            '.  <>\
                  |<>  /                                \  <>|
                  |   |                                  |   |
                  | ( )                                  ( ) |
                  |   |                                  |   |
                  |   |                                  |   |
                  |   |                                  |   |
                  |   |                                  |   |
                  |   |                                  |   |
                  | ( )                                  ( ) |
                  |   |                                  |   |
                  |   |                                  |   |
                  |   |                                  |   |
                 _|___|_                                _|___|_
                |_______|                              |_______|
                |_______|______________________________|_______|
)ART";

// The same archway with a vortex curling in to one point.
constexpr std::string_view kPortalSwirl = R"ART(
                             _.-'<>'-.------'<>'-._
                         _.-'<>                  <>'-._
                      .-'<>   _.-''''''''''''''-._   <>'-.
                    .'<>  .-''                 +++''-.  <>'.
                   /<>  .'     %%%%%%%%%%%%%     +++  '.  <>\
                  |<>  /    %%%              %%    %+   \  <>|
                  |   |   +%     %%%%%%%%%     %%   %+   |   |
                  | ( ) ++    %%%         ##%   %%   %+  ( ) |
                  |   |++    %%    #####    ##   %%   %+ |   |
                  |   |+    %    ##      #   ##   %   %% |   |
                  |   |+   %%   #    #####   ##  %%   %% |   |
                  |   |+   %   %#   #  ##   ##   %%   %  |   |
                  |   |+   %   %%   #   ####    %%   %%  |   |
                  | ( )+   %    %   ###       %%    %%   ( ) |
                  |   |+   %%   %%     #####%%     %%   +|   |
                  |   |++   %%    %%%           %%%    ++|   |
                  |   | ++    %%     %%%%%%%%%%%     ++  |   |
                 _|___|_ ++     %%                +++   _|___|_
                |_______|  ++     %%%%%      %++++     |_______|
                |_______|______________________________|_______|
)ART";

}  // namespace

const PictureArea& closedBookArea() {
  static const PictureArea area = framedEighteen(shifted(rowsOf(kClosedBook), kClosedBookColumn));
  return area;
}

const PictureArea& openBookArea() {
  static const PictureArea area = framedEighteen(shifted(rowsOf(kOpenBook), kOpenBookColumn));
  return area;
}

const PictureArea& markedBookArea() {
  static const PictureArea area = [] {
    PictureArea marked = openBookArea();
    stampMarks(marked, kBookMarks);
    return marked;
  }();
  return area;
}

const std::vector<std::string>& greatSwordRows() {
  static const std::vector<std::string> rows = buildGreatSword();
  return rows;
}

const PictureArea& swordInStoneArea() {
  static const PictureArea area = buildSwordInStone();
  return area;
}

const PictureArea& swordDrawnArea() {
  static const PictureArea area = buildSwordDrawn();
  return area;
}

const PictureArea& emptyBoulderArea() {
  static const PictureArea area = buildEmptyBoulder();
  return area;
}

const PictureArea& cyrusArea(CyrusStage stage) {
  static const std::vector<PictureArea> stages = buildCyrusStages();
  return stages.at(static_cast<std::size_t>(stage));
}

const PictureArea& shatteredCrystalArea() {
  static const PictureArea area = [] {
    PictureArea rows = rowsOf(kLandscape);
    rows.resize(kPictureAreaRows);
    return rows;
  }();
  return area;
}

const std::vector<std::string>& portalPlainRows() {
  static const std::vector<std::string> rows = rowsOf(kPortalPlain);
  return rows;
}

const std::vector<std::string>& portalSwirlRows() {
  static const std::vector<std::string> rows = rowsOf(kPortalSwirl);
  return rows;
}
