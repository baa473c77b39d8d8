/*
 * Prints a monster picture chosen by a kind word. Fifteen fixed pictures of 18 rows each are
 * grouped into ten kinds in kKinds. drawMonsterKindPicture finds the entry whose word equals the
 * given kind and prints one of that entry's three picture slots row by row through
 * pictures::printRows. Two values are taken from randomEngine before the search, and each entry's
 * Variant decides which value, if either, selects the slot. Kinds with only one picture repeat it
 * in all three slots, so any index a Variant can produce stays in range. An unknown kind prints a
 * single error row instead.
 */
#include <iterator>
#include <span>
#include <string>

#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "runtime/random.h"

namespace {

// Every monster picture has exactly this many rows, blank strings included, so each picture prints
// the same 18 lines. The arrays below pad the art with "" rows above and below, and each "" prints
// as an empty line. Changing this count means resizing every picture array to match.
constexpr std::size_t kMonsterRows = 18;
using Picture = std::span<const char* const, kMonsterRows>;

// clang-format off
// A large blob of slime.
constexpr const char* kSlime[] = {
    "",
    "",
    "",
    R"(                                   .-~~~-.)",
    R"(                              _.-~~       ~~-._)",
    R"(                           .-'     .-.  .-.    '-.)",
    R"(                         .'       ( o )( o )      '.)",
    R"(                        /          '-'  '-'         \)",
    R"(                       /     o                   .   \)",
    R"(                      |            \______/           |)",
    R"(                      |       .     '----'     o      |)",
    R"(                      |  O                          .  |)",
    R"(                       \          o         .         /)",
    R"(                      .'\    .         O           /'.)",
    R"(                   .-'   '-.      .           _.-'   '-.)",
    R"(                  (___.-~~~-'~~-.___.-~~~~-.-'~~~~-.____))",
    R"(                         ~~~    ~~~~~    ~~~~   ~~~)",
    "",
};
// Stops the build if a row is added to or removed from this picture. Each picture below carries
// the same check against kMonsterRows, which keeps every array the exact length of the
// fixed-extent Picture span that kKinds stores.
static_assert(std::size(kSlime) == kMonsterRows);

// A large crawling insect.
constexpr const char* kCrawlingInsect[] = {
    "",
    "",
    "",
    R"(                       \                               /)",
    R"(                        \    _                   _    /)",
    R"(                         '. / \    ___________  / \ .')",
    R"(                  __       (o o)_.'           '._\_/       __)",
    R"(                 /  \_    .-\_/-._  .-. .-. .-.  '-.    _/  \)",
    R"(                /     '._/ /  |  \\(   X   X   )   \\_.'     \)",
    R"(               /      .-' /   |   \\'-' '-' '-'    //'-.     \)",
    R"(             _/     .'   /    |    \\_____________//    '.    \_)",
    R"(            /     .'    /     |    /  |  |  |  |  \       '.    \)",
    R"(           /    .'     /     /    /   |  |  |  |   \        '.   \)",
    R"(          /   .'      /     /    /    |  |  |  |    \         '.  \)",
    R"(         '   /       '     '    /     '  '  '  '     \          \  ')",
    R"(            '                  '                      '          ')",
    "",
    "",
};
// Slot 0 of "Insect", printed when the first draw is even.
static_assert(std::size(kCrawlingInsect) == kMonsterRows);

// A winged insect with long spread wings.
constexpr const char* kWingedInsect[] = {
    "",
    R"(     _.-~~~~~~~~~-._                                    _.-~~~~~~~~~-._)",
    R"(   .'  .  .  .  .   '-._                            _.-'   .  .  .  .  '.)",
    R"(  /  .  .  .  .  .  .   '-._                    _.-'   .  .  .  .  .  .  \)",
    R"( |  .  .  .  .  .  .  .  .  '-._      ||      _.-'  .  .  .  .  .  .  .  .|)",
    R"(  \  .  .  .  .  .  .  .  .  .  '-._ (oo) _.-'  .  .  .  .  .  .  .  .  /)",
    R"(   '-._  .  .  .  .  .  .  .  .  .  '(__)'  .  .  .  .  .  .  .  .  _.-')",
    R"(       '-._  .  .  .  .  .  .  _.-~~/    \~~-._  .  .  .  .  .  _.-')",
    R"(           '~~-----~~~~-----~~'    |<><>|      '~~-----~~~~-----~~')",
    R"(                                   |<><>|)",
    R"(                                   |<><>|)",
    R"(                                    \<>/)",
    R"(                                     \/)",
    R"(                                     ||)",
    R"(                                     '')",
    "",
    "",
    "",
};
// Fills slots 1 and 2 of "Insect". A parity index is only ever 0 or 1, so this picture prints only
// on an odd first draw, through slot 1.
static_assert(std::size(kWingedInsect) == kMonsterRows);

// A bird with spread wings.
constexpr const char* kBird[] = {
    "",
    "",
    R"(                             __)",
    R"(     _.-~~-._            _.-'  '-._            _.-~~-._)",
    R"(    '~-._    '-._     .-'  ,--.    '-.     _.-'    _.-~')",
    R"(         '-._    '-._/    ( o  >     \_.-'    _.-')",
    R"(        ~--._'-._    '-._  '--'   _.-'    _.-'_.--~)",
    R"(             '~-._'-._    '-.__.-'    _.-'_.-~')",
    R"(                  '~-._'-._  ||  _.-'_.-~')",
    R"(                       '~-.\ || /.-~')",
    R"(                           \\||//)",
    R"(                            \||/)",
    R"(                            /^^\)",
    R"(                           //  \\)",
    R"(                          '/    \')",
    "",
    "",
    "",
};
static_assert(std::size(kBird) == kMonsterRows);

// A heavy beast with open jaws.
constexpr const char* kHeavyBeast[] = {
    "",
    R"(                   __          __)",
    R"(                  /  \.------./  \)",
    R"(                  \   '      '   /)",
    R"(                  /  .-.    .-.  \______________________)",
    R"(                 |  ( @ )  ( @ )  |                      '-._)",
    R"(                 |   '-'    '-'   |                          '.)",
    R"(                  \   .------.   /                             \)",
    R"(                 .'\ /VVVVVVVV\ /                               |\)",
    R"(               .'   |          |                                | \_)",
    R"(              (     |          |                                |   ~~)",
    R"(               '.    \^^^^^^^^/   ___________________          /)",
    R"(                 '-.  '------'  .'   |       |       '.       /)",
    R"(                    '-._     _.'    |       |        |  ___/)",
    R"(                        |   |       |       |        | |)",
    R"(                        |___|       |___    |___     |_|__)",
    R"(                       (_____)     (_____) (_____)  (_____))",
    "",
};
// Slot 0 of "Beast", printed when the second draw is a multiple of 3, for example 9.
static_assert(std::size(kHeavyBeast) == kMonsterRows);

// A long-bodied beast baring its fangs.
constexpr const char* kLongBeast[] = {
    "",
    "",
    "",
    R"(       _.---._)",
    R"(     .'  ^ ^  '.___________________________________________________)",
    R"(    /  (@)  (@) \                                                  '-._)",
    R"(   |    .----.   '-----.                                               '.)",
    R"(   |   /VVVVVV\         \                                        __     \~~~~.)",
    R"(    \  \^^^^^^/   _.-.   \__________________________________.---'  '.    \    ~)",
    R"(     '._'----'_.-'    '.                  .-'     '-.        '.      \   /)",
    R"(         |  |           '.               /           \        |       | /)",
    R"(         |  |             \             |             |       |       |/)",
    R"(        _|  |_             |            |             |       |       |)",
    R"(       (_____)             |__          |__           |__     |__)",
    R"(                          (____)       (____)        (____)  (____))",
    "",
    "",
    "",
};
// Slot 1 of "Beast", printed when the second draw leaves remainder 1, for example 7 % 3 = 1.
static_assert(std::size(kLongBeast) == kMonsterRows);

// A horned beast facing the viewer.
constexpr const char* kHornedBeast[] = {
    R"(         ___                                           ___)",
    R"(        \   '--.                                   .--'   /)",
    R"(         '-.    '-.                             .-'    .-')",
    R"(            '-.    '.       .-------------.   .'    .-')",
    R"(               '-.   \   .-'               '-./   .-')",
    R"(                  '.  \ /    .-.       .-.    \ .')",
    R"(                    \ |/    ( @ )     ( @ )    \|/)",
    R"(                     \|      '-'       '-'      |/)",
    R"(                      |                         |)",
    R"(                      |        .--.  .--.       |)",
    R"(                      |       (  ()  ()  )      |)",
    R"(                       \       '--'  '--'      /)",
    R"(                        \    .-----------.   /)",
    R"(                         \  / V V V V V V \ /)",
    R"(                          '.\ ^ ^ ^ ^ ^ ^ /.')",
    R"(                            '-._______..-')",
    "",
    "",
};
// Slot 2 of "Beast", printed when the second draw leaves remainder 2.
static_assert(std::size(kHornedBeast) == kMonsterRows);

// A round-bodied robot.
constexpr const char* kRoundRobot[] = {
    "",
    R"(                                   _||_)",
    R"(                                  (_()_))",
    R"(                                    ||)",
    R"(                          _.----------------._)",
    R"(                       .-'    .-.      .-.    '-.)",
    R"(                     .'      ( O )    ( O )      '.)",
    R"(              ___   /         '-'      '-'         \   ___)",
    R"(             |   |-|     .--------------------.     |-|   |)",
    R"(             |___|-|     | [][][][][][][][][] |     |-|___|)",
    R"(              |_|   \    '--------------------'    /   |_|)",
    R"(             /___\   '.                          .'   /___\)",
    R"(                       '-._                  _.-')",
    R"(                         | '--------------' |)",
    R"(                        _|_                 _|_)",
    R"(                       (___)               (___))",
    R"(                      /_____\             /_____\)",
    "",
};
// Slot 0 of "Robot", printed on an even first draw.
static_assert(std::size(kRoundRobot) == kMonsterRows);

// The round robot with a gun mounted on top.
constexpr const char* kGunRobot[] = {
    R"(                                   ____________________)",
    R"(                          _______|____________________|==============o)",
    R"(                         |_______|____________________|)",
    R"(                                   _||_)",
    R"(                          _.----------------._)",
    R"(                       .-'    .-.      .-.    '-.)",
    R"(                     .'      ( O )    ( O )      '.)",
    R"(              ___   /         '-'      '-'         \   ___)",
    R"(             |   |-|     .--------------------.     |-|   |)",
    R"(             |___|-|     | [][][][][][][][][] |     |-|___|)",
    R"(              |_|   \    '--------------------'    /   |_|)",
    R"(             /___\   '.                          .'   /___\)",
    R"(                       '-._                  _.-')",
    R"(                         | '--------------' |)",
    R"(                        _|_                 _|_)",
    R"(                       (___)               (___))",
    R"(                      /_____\             /_____\)",
    "",
};
// From the "_.----" row down, this picture repeats kRoundRobot's rows as its own copy. A change to
// the robot's body must therefore be made in both arrays. This picture is slot 1 of "Robot" and
// prints on an odd first draw.
static_assert(std::size(kGunRobot) == kMonsterRows);

// A giant robot with rounded shoulders.
constexpr const char* kShoulderedGiantRobot[] = {
    R"(                               ____________)",
    R"(                              |  [==][==]  |)",
    R"(                              |____________|)",
    R"(              _.-~~~~~-._    ___|  ||  |___    _.-~~~~~-._)",
    R"(            .'           '. |              | .'           '.)",
    R"(           /    .-----.    \|   .------.   |/    .-----.    \)",
    R"(          |    ( (O) )    ||   |::::::|   ||    ( (O) )    |)",
    R"(           \    '-----'    /|   |::::::|   |\    '-----'    /)",
    R"(            '._         _.' |   '------'   | '._         _.')",
    R"(              |'-------'|   |  [] [] []   |   |'-------'|)",
    R"(              |  |||||  |   |______________|   |  |||||  |)",
    R"(              |  |||||  |    |     ||     |    |  |||||  |)",
    R"(             [=========]    |     ||     |   [=========])",
    R"(             |_|_|_|_|_|    |_____||_____|   |_|_|_|_|_|)",
    R"(                            [______][______])",
    R"(                           /_______\/_______\)",
    "",
    "",
};
// Slot 0 of "GiantRobot", printed on an even first draw.
static_assert(std::size(kShoulderedGiantRobot) == kMonsterRows);

// A giant robot with box-shaped launchers.
constexpr const char* kLauncherGiantRobot[] = {
    R"(    ___________                 ____________                 ___________)",
    R"(   |[o][o][o][o]|              |  [==][==]  |              |[o][o][o][o]|)",
    R"(   |[o][o][o][o]|              |____________|              |[o][o][o][o]|)",
    R"(   |____________|_____________ ___|  ||  |___ _____________|____________|)",
    R"(          |  |                |              |                |  |)",
    R"(       ___|__|___           ___|   .------.   |___           ___|__|___)",
    R"(      |          |=========|   |   |::::::|   |   |=========|          |)",
    R"(      |   [##]   |         |   |   |::::::|   |   |         |   [##]   |)",
    R"(      |__________|         |___|   '------'   |___|         |__________|)",
    R"(        |  ||  |               |  [] [] []   |               |  ||  |)",
    R"(        |  ||  |               |______________|               |  ||  |)",
    R"(        |  ||  |                |     ||     |                |  ||  |)",
    R"(       [========]               |     ||     |               [========])",
    R"(       |_|_|_|_|               |_____||_____|               |_|_|_|_|)",
    R"(                               [______][______])",
    R"(                              /_______\/_______\)",
    "",
    "",
};
// Fills slots 1 and 2 of "GiantRobot". Under ParityOfFirst only slot 1 is reached, on an odd first
// draw.
static_assert(std::size(kLauncherGiantRobot) == kMonsterRows);

// A bat with spread wings.
constexpr const char* kBat[] = {
    "",
    "",
    "",
    R"(    __                                                                 __)",
    R"(   /  '-._                         /\   /\                        _.-'  \)",
    R"(  |       '-._                    /  '-'  \                   _.-'       |)",
    R"(  |  .-.      '-._               |  o   o  |              _.-'      .-.  |)",
    R"(   \/   \  .-.    '-._           |   VVV   |          _.-'    .-.  /   \/)",
    R"(        \/   \  .-.   '-._     .-'\  ^^^  /'-.    _.-'   .-.  /   \/)",
    R"(             \/   \  .-.  '-._/    '-----'    \_.-'  .-.  /   \/)",
    R"(                   \/   \/   /                 \   \/   \/)",
    R"(                            '-.      ||       .-')",
    R"(                               '-.   ||    .-')",
    R"(                                  '-.||.-')",
    R"(                                    '  ')",
    "",
    "",
    "",
};
// This picture and the three after it are each the only picture of their kind. Each fills all
// three slots of its entry and prints whenever its word matches.
static_assert(std::size(kBat) == kMonsterRows);

// A horned, winged demon.
constexpr const char* kDemon[] = {
    R"(        /\                                                       /\)",
    R"(       /  \    ___                                     ___      /  \)",
    R"(      /    \  (   '-.         ,           ,         .-'   )    /    \)",
    R"(     /  /\  \  '.    '-.     /(   .---.   )\     .-'    .'   /  /\  \)",
    R"(    /  /  \  '.  '.     '-. |  \ /     \ /  | .-'     .'   .'  /  \  \)",
    R"(   /  /    \   '-. '.      '|   |  > <  |   |'      .'  .-'   /    \  \)",
    R"(  /  /      '-.   '. '.     |   |  ___  |   |     .' .'   .-'      \  \)",
    R"( /__/          '-.  '. '.   \   | \VVV/ |   /   .' .'  .-'          \__\)",
    R"(                  '-. '. '. /'.  '-----'  .'\ .' .' .-')",
    R"(                     '-.'.'.|  '-._____.-'  |'.'.-')",
    R"(                        '-.'|     |||||     |'.-')",
    R"(                            |   .-|||||-.   |)",
    R"(                            |  /  |||||  \  |)",
    R"(                           /  /   |||||   \  \)",
    R"(                          (__/    /   \    \__))",
    R"(                                 /     \)",
    R"(                                /__| |__\)",
    "",
};
static_assert(std::size(kDemon) == kMonsterRows);

// A giant.
constexpr const char* kTitan[] = {
    R"(                               .-------.)",
    R"(                              /  _   _  \)",
    R"(                              | (o) (o) |)",
    R"(                              |    ^    |)",
    R"(                              |  \___/  |)",
    R"(                          ____ '._____.' ____)",
    R"(                     .--'    '--|     |--'    '--.)",
    R"(                    /                               \)",
    R"(                   /   /|                       |\   \)",
    R"(                  /   / |      |---------|      | \   \)",
    R"(                 /   /  |      |  (===)  |      |  \   \)",
    R"(                (___/   |      |---------|      |   \___))",
    R"(                 |||    |      |    |    |      |    |||)",
    R"(                        |______|    |    |______|)",
    R"(                        |      |    |    |      |)",
    R"(                        |      |    |    |      |)",
    R"(                       (________)       (________))",
    "",
};
static_assert(std::size(kTitan) == kMonsterRows);

// A dragon.
constexpr const char* kDragon[] = {
    R"(                                                   __)",
    R"(                        /\                     _.-'  '-.   _)",
    R"(                       /  \                   /  .-~    '.' ))",
    R"(          /\          / /\ \                 |  ( @ )     '-.__)",
    R"(         /  \        / /  \ \                |   '~'   .--.    '--.)",
    R"(        / /\ \      / /    \ \_______         \       (  VV\VV\_   ))",
    R"(       / /  \ \    / /      \        '--.      '.      \  ^^^^^ '-')",
    R"(      / /    \ \  / /  .-.-. \           '-.     '-._   '------')",
    R"(     /_/      \_\/_/  (     ) '.            '.       '-.)",
    R"(                      \.-.-./    \.  .  .  .  \__      '.)",
    R"(                        ''         \ .  .  .  .   '-.    \)",
    R"(                           _        '.  .  .  .  .  '.   |)",
    R"(                          ( '-.       '-._  .  .  .   '--')",
    R"(                           '-. '-._      '-.__________))",
    R"(                              '-._ '---.___/  |    |  \)",
    R"(                                  '----'     /_/\  /_/\)",
    R"(                                            /_/\_\/_/\_\)",
    "",
};
static_assert(std::size(kDragon) == kMonsterRows);

// clang-format on

// A kind with two pictures picks by the first draw's parity, "Beast" by the second
// draw modulo 3; the rest have one picture.
enum class Variant { Single, ParityOfFirst, ThreeBySecond };

// One entry of the lookup table: the word to match, the rule that picks a slot, and three slots.
// Three slots keep every index a rule can yield in bounds: 0 for Single, 0 or 1 for parity, and 0
// to 2 for modulo 3.
struct MonsterKind {
  // Compared with the caller's std::string through operator!=, so the match is exact and
  // case-sensitive. For example, "slime" matches no entry.
  const char* word;
  // Chooses which draw, if any, picks the slot; Single always leaves slot 0.
  Variant variant;
  // Each span refers to one of the static arrays above and holds exactly kMonsterRows row
  // pointers.
  Picture pictures[3];
};

// Searched front to back. Each word appears once, so the first match is the only match. Adding a
// kind means adding a picture array of kMonsterRows rows, filling all three slots, and raising the
// count checked below.
const MonsterKind kKinds[] = {
    {"Slime", Variant::Single, {kSlime, kSlime, kSlime}},
    {"Insect", Variant::ParityOfFirst, {kCrawlingInsect, kWingedInsect, kWingedInsect}},
    {"Bird", Variant::Single, {kBird, kBird, kBird}},
    {"Beast", Variant::ThreeBySecond, {kHeavyBeast, kLongBeast, kHornedBeast}},
    {"Robot", Variant::ParityOfFirst, {kRoundRobot, kGunRobot, kGunRobot}},
    {"GiantRobot",
     Variant::ParityOfFirst,
     {kShoulderedGiantRobot, kLauncherGiantRobot, kLauncherGiantRobot}},
    {"Bat", Variant::Single, {kBat, kBat, kBat}},
    {"Demon", Variant::Single, {kDemon, kDemon, kDemon}},
    {"Titan", Variant::Single, {kTitan, kTitan, kTitan}},
    {"Dragon", Variant::Single, {kDragon, kDragon, kDragon}},
};
// Guards the table size: adding or dropping an entry without changing this number stops the build.
static_assert(std::size(kKinds) == 10);

}  // namespace

// Prints 18 rows for a known word, or one error row otherwise. Example: kind "Robot" with first =
// 5 and second = 8 is a ParityOfFirst entry, 5 % 2 = 1, so kGunRobot prints. Kind "Beast" with the
// same draws gives 8 % 3 = 2, so kHornedBeast prints.
void PictureGenerator::drawMonsterKindPicture(std::string kind) {
  // Both draws happen before the lookup, whatever the kind, so every call makes exactly two next()
  // calls on randomEngine. This holds even for Single kinds and unknown words, so later users of
  // the engine see the same step count whichever monster was asked for.
  const std::uint32_t first = randomEngine.next();
  const std::uint32_t second = randomEngine.next();
  for (const MonsterKind& entry : kKinds) {
    if (kind != entry.word) continue;
    // Stays 0 for Single entries, so those kinds always print slot 0.
    std::size_t index = 0;
    // The draw is unsigned, so the remainder is exactly 0 or 1; for example, 4 gives 0 and 9 gives
    // 1.
    if (entry.variant == Variant::ParityOfFirst) index = first % 2;
    // Gives 0, 1 or 2; for example, second = 10 gives 1 and selects the long beast.
    if (entry.variant == Variant::ThreeBySecond) index = second % 3;
    // Rows print in array order, one printRow call and one line each, so leading "" rows appear as
    // blank lines above the art.
    pictures::printRows(entry.pictures[index]);
    // Leaves after the first match, so the error row below prints only when no word matched.
    return;
  }
  // Reached only after every entry failed to match. The two draws have already been taken, and
  // this single row replaces the 18-row picture.
  pictures::printRow(" ERROR 0009, PLEASE REPORT!");
}
