/*
 * Ten coin-flip events written as constant CoinFlipEvent tables, each run by a one-line function
 * that hands its table to runCoinFlipEvent. The roll number in each table picks the title from the
 * dispatcher's cases. The rest of the table is the description, the option labels and, for each
 * option, a face-1 and a face-2 outcome. Changing an event means editing only its table, because
 * the showing, coin flip, effect and jump to the hub all happen in the shared coin-flip code.
 */
#include "explore/events/path_oddities.h"

#include "explore/events/event_outcomes.h"

namespace {

// Short aliases for the panels and effects keep each outcome on one line.
constexpr Panel G = Panel::Good, N = Panel::Neutral, B = Panel::Bad;
using E = Effect;

// There are only two options: screenOf copies just the first two labels, so the empty third label
// and its empty outcome pair are never offered. Both paths find loot on face 1. On face 2 the left
// path halves HP and the right path cuts it to a third, so 9 HP becomes 4 or 3.
const CoinFlipEvent kTwoPassages{
    18,
    "> (Two passages lie ahead.) ",
    2,
    {"Left Path!", "Right Path!", ""},
    {{{{{"You find an item!", G, E::Loot}, {"A bat attacks you!", B, E::HpHalf}}},
      {{{"You find an item!", G, E::Loot}, {"A rock falls on you.", B, E::HpThird}}},
      {}}}};

// Every option's face 2 is acid that keeps only a third of HP. Only slicing can pay out, with a
// crafting material drop.
const CoinFlipEvent kFloatingGhost{
    27,
    "> (A floating ghost is up ahead.) ",
    3,
    {"Talk to it.", "Slice it in half.", "MILK THAT GHOST."},
    {{{{{"It tells you a long winded story about a glorious man named Tobrin.", N, E::None},
        {"It spits acid in your open mouth.", B, E::HpThird}}},
      {{{"Slicing it in half, you discover an item.", G, E::MaterialDrop},
        {"It spits acid in your face and floats away.", B, E::HpThird}}},
      {{{"You start milking it.", N, E::None},
        {"It asks you why you're milking it, and then spits acid at you.", B, E::HpThird}}}}}};

// Eating is the big gamble, giving a full heal or half HP; capturing does nothing on either face.
const CoinFlipEvent kFlyingPotato{
    28,
    "> (A flying potato is up ahead.) ",
    3,
    {"Eat it.", "Attack it.", "Capture it."},
    {{{{{"You eat it. Tastes like fried okra.", G, E::FullHeal},
        {"It's a rotten potato.", B, E::HpHalf}}},
      {{{"Slicing it in half, you discover an item.", G, E::MaterialDrop},
        {"You slice it open, and it explodes.", B, E::HpThird}}},
      {{{"You capture the potato, but then it disappears.", N, E::None},
        {"It speaks: You cannot capture me.", N, E::None}}}}}};

// Whistling risks the most: face 1 heals fully and face 2 sets HP to 1. Investigating has no
// effect on either face.
const CoinFlipEvent kStrangeSounds{
    33,
    "> (You hear a faint tune of organs playing in the background.) ",
    3,
    {"Investigate further.", "Whistle along with it.", "Attempt to sing along."},
    {{{{{"Investigating further reveals a lost bat whistling.", N, E::None},
        {"You try to investigate further, but end up falling asleep.", N, E::None}}},
      {{{"You whistle along with it and feel much better.", G, E::FullHeal},
        {"You whistle along with it, but feel very sick.", B, E::HpToOne}}},
      {{{"While singing along, a bird drops a wood splint.", G, E::WoodSplint},
        {"You suddenly forget what singing is.", N, E::None}}}}}};

// The three ways through the vines are one choice.
constexpr Outcome kVinesFound{"You clear the vines, and find a crafting material.", G,
                              E::RandomMaterial};
constexpr Outcome kVinesEmpty{"You clear the vines, finding nothing.", N, E::None};
// Every option carries the same pair, so the label picked does not matter: each is an even chance
// of a random material.
const CoinFlipEvent kTangledVines{
    34,
    "> (Tangled vines block your path.) ",
    3,
    {"Cut.", "Smash.", "Bash."},
    {{{{kVinesFound, kVinesEmpty}}, {{kVinesFound, kVinesEmpty}}, {{kVinesFound, kVinesEmpty}}}}};

// Stepping on the book shows the same text on both faces; only the Bad panel and the halved HP
// mark face 2. Reading can hurt by keeping two thirds of HP, so 9 HP becomes 6.
const CoinFlipEvent kStrangeBook{
    41,
    "> (What appears to be a book is on the ground.) ",
    3,
    {"Read it.", "Step on it.", "Slice it."},
    {{{{{"You read the book. Not bad.", N, E::None},
        {"You read the book, but get a mild headache while reading!", B, E::HpTwoThirds}}},
      {{{"You step on the book.", N, E::None}, {"You step on the book.", B, E::HpHalf}}},
      {{{"You slice open the book and salvage a wood splint!", G, E::WoodSplint},
        {"You slice open the book. Nothing happens.", N, E::None}}}}}};

// Kicking adds two scraps straight to scrapMetal, while picking up goes through giveScrapMetal.
const CoinFlipEvent kMetalPiece{
    46,
    "> (A small metal piece is on the ground.) ",
    3,
    {"Pick it up.", "Kick it.", "Slice it up."},
    {{{{{"You pick up the metal scrap.", G, E::ScrapMetal},
        {"You pick up the metal piece, but then carelessly drop it. Oh well.", N, E::None}}},
      {{{"You kick the metal, and it shatters into two metal scraps!", G, E::TwoScrapMetal},
        {"You kick the metal and hurt yourself.", B, E::HpTwoThirds}}},
      {{{"You slice the metal. Nothing happens.", N, E::None},
        {"You slice the metal. It slices you back.", B, E::HpTwoThirds}}}}}};

// Peeling and smashing can both heal fully; eating is the only option that can hurt.
const CoinFlipEvent kBanana{
    47,
    "> (A banana is on the ground.) ",
    3,
    {"Peel it.", "Eat it.", "Smash it."},
    {{{{{"You peel the banana, and eat it!", G, E::FullHeal},
        {"You peel the banana. Bugs start crawling out from inside.", N, E::None}}},
      {{{"You eat the banana, peel and all!", N, E::None},
        {"You eat the banana, choking on it because it's not peeled.", B, E::HpTwoThirds}}},
      {{{"You smash the banana so hard that heals you!", G, E::FullHeal},
        {"You smash the banana, but makes you all sticky.", N, E::None}}}}}};

// Only slicing can reward, with two metal scraps; hugging and running both risk keeping just a
// third of HP.
const CoinFlipEvent kBoulder{
    48,
    "> (A giant boulder is blocking your path.) ",
    3,
    {"Slice it.", "Hug it.", "Run into it."},
    {{{{{"You slice the boulder, and find two metal scraps inside.", G, E::TwoScrapMetal},
        {"You attempt to hack at the boulder, but it is too tough.", N, E::None}}},
      {{{"You hug the boulder, as it sheds a tear.", N, E::None},
        {"The boulder crumbles on your head.", B, E::HpThird}}},
      {{{"You run into the boulder, stopping right in front of it.", N, E::None},
        {"You run headfirst into the boulder, face hitting rock.", B, E::HpThird}}}}}};

// Slicing is the only way to the raw hide, and running can trip for half HP.
const CoinFlipEvent kBunny{
    49,
    "> (A tiny bunny is blocking your path.) ",
    3,
    {"Slice it in half.", "Hug it.", "Run into it."},
    {{{{{"You slice at the bunny, and harvest it's raw hide.", G, E::RawHide},
        {"You slice the bunny, but it dodges and runs away.", N, E::None}}},
      {{{"You hug the bunny. It hugs you back.", N, E::None},
        {"The bunny bites you as you come closer to it.", B, E::HpTwoThirds}}},
      {{{"You run into the bunny and trample it.", N, E::None},
        {"While running towards the bunny, you trip and fall over.", B, E::HpHalf}}}}}};

}  // namespace

// runCoinFlipEvent is declared noreturn, so none of these run functions returns to its caller.
void runTwoPassagesEvent() {
  runCoinFlipEvent(kTwoPassages);
}
void runFloatingGhostEvent() {
  runCoinFlipEvent(kFloatingGhost);
}
void runFlyingPotatoEvent() {
  runCoinFlipEvent(kFlyingPotato);
}
void runStrangeSoundsEvent() {
  runCoinFlipEvent(kStrangeSounds);
}
void runTangledVinesEvent() {
  runCoinFlipEvent(kTangledVines);
}
void runStrangeBookEvent() {
  runCoinFlipEvent(kStrangeBook);
}
void runMetalPieceEvent() {
  runCoinFlipEvent(kMetalPiece);
}
void runBananaEvent() {
  runCoinFlipEvent(kBanana);
}
void runBoulderEvent() {
  runCoinFlipEvent(kBoulder);
}
void runBunnyEvent() {
  runCoinFlipEvent(kBunny);
}
