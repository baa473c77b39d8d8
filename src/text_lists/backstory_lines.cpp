/*
 * Holds the backstory screen's text lists and offers each one both as a span, for code that walks
 * the entries in order, and as a pick, for one uniform draw on randomTextEngine. Six of the lists
 * are fallbacks that the screen reaches only when a roll lands outside its own table. The seventh
 * holds the fifty arrival lines. Every pick returns a copy, so callers may keep or change the
 * string freely.
 */
#include <iterator>

#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {
// The backstory screen has a fixed sentence for every roll it makes, so these
// stand behind it only in case a roll ever falls outside its table.
const char* const kBirthLineFallbacks[] = {""};
// Each one-entry list returns its single entry on every pick, but the pick still spends one engine
// draw, which shifts every later draw from randomTextEngine.
const char* const kUpbringingLineFallbacks[] = {""};
const char* const kRegretLineFallbacks[] = {""};
const char* const kHobbyLineFallbacks[] = {""};
const char* const kRecentDeedLineFallbacks[] = {""};
// Ten placeholder entries, so its pick draws over indexes 0 to 9 and each entry comes up one time
// in ten.
const char* const kFaintingLineFallbacks[] = {"", "", "", "", "", "", "", "", "", ""};
// These asserts pin the sizes of the fallback lists. Adding or removing an entry must update its
// assert, and the change also alters how far each pick moves the shared engine's sequence of
// results.
static_assert(std::size(kBirthLineFallbacks) == 1);
static_assert(std::size(kUpbringingLineFallbacks) == 1);
static_assert(std::size(kRegretLineFallbacks) == 1);
static_assert(std::size(kHobbyLineFallbacks) == 1);
static_assert(std::size(kRecentDeedLineFallbacks) == 1);
static_assert(std::size(kFaintingLineFallbacks) == 10);

// Each fits one console row behind the screen's two-blank indent.
const char* const kWomanArrivalLines[] = {
    "Out of nowhere, a woman appears and begins to sing you a soft song...",
    "Suddenly, a wild woman jumps out at you and proceeds to strip you.",
    "Out of nowhere, a strange figure jumps out at you. You slap yourself.",
    "Suddenly, a woman lashes out at you with her eyelashes. You are stunned.",
    "Out of nowhere, a woman jump on top of you and starts slapping her onions.",
    "Suddenly, a wild potato appears and a woman is summoned from the depths.",
    "Suddenly, a woman appears speaking to you in broken English.",
    "Out of nowhere, a woman jumps on top of a potato next to you. You cry.",
    "Out of nowhere, a woman jumps in front of you and cries in your face.",
    "Suddenly, a woman jumps out from a nearby potato and attacks the air.",
    "Out of nowhere, a strange woman appears and whacks herself in the face.",
    "Suddenly, a woman appears and lovingly punches herself in the face.",
    "Out of nowhere, a woman jumps out at you and claws you in the left toe.",
    "Suddenly, a strange woman appears out of thin air and pinches you hard.",
    "Out of where, a large woman dashes next to you and flashes you a smile.",
    "Out of nowhere, a woman jumps next to you and hugs you. You are stunned.",
    "Suddenly a woman jumps from a trampoline, landing right next to you.",
    "Out of nowhere, a woman grapples a nearby potato and punches it.",
    "Suddenly, a woman appears from the depths and attacks a nearby tree.",
    "Out of nowhere, a woman appears and tosses you two moldy bananas.",
    "Suddenly, a woman attacking a bear comes close to you and slaps the bear.",
    "Out of nowhere, a bear comes close to you and turns into a hairy woman.",
    "Suddenly, a giant caterpillar leaps into the air, turning into a woman.",
    "Out of nowhere, a giant spider turns into a woman and comes towards you.",
    "Suddenly, a woman slides across the room, barreling into you.",
    "Out of nowhere, a statue of a woman comes alive and comes closer to you.",
    "Suddenly, a woman teleports next to you, smiling the entire time.",
    "Out of nowhere, a woman runs up to you and hands you a moldy banana.",
    "Suddenly, a small woman with a head waves hello. You wave hello as well.",
    "Suddenly, a woman walks up and smiles. You punch yourself in the face.",
    "Out of nowhere, a woman walks up to you with onions. You slap her onions.",
    "Suddenly, a tall, well dressed woman walks up to you and cries. You laugh.",
    "Out of nowhere, a lady grabs three onions and throws them at your face.",
    "Suddenly, a woman walks towards you and grabs your onions. You cry.",
    "Out of nowhere, a woman leaps into the scene and begs for your potatoes.",
    "Out of nowhere, a giant apple lands on your head, revealing a woman.",
    "Suddenly, you pick up a nearby potato, and a woman appears behind you.",
    "Out of nowhere, a huge woman lunges at you with a potato masher.",
    "Suddenly, you spot a lady trying to sneak her way up next to you.",
    "Out of the darkness, a lady tries to come closer to you, and succeeds.",
    "Suddenly, a woman carrying a tote runs towards you and pulls out a banana.",
    "Out of nowhere, a woman carrying another woman drops the woman and runs.",
    "Suddenly, a woman carrying another woman tosses the other woman into you.",
    "Out of nowhere, a woman jumps onto a plate and starts eating a potato.",
    "Suddenly, a brazen woman comes barreling towards you with a sack of nuts.",
    "Out of nowhere, a woman carrying a bag of nuts slowly limps towards you.",
    "Suddenly a bag of nut appears in front of you, and out pops a woman!",
    "Out of nowhere, an apple whizzes by, and a lady pops out somewhere.",
    "Suddenly, a woman appears holding what seems to be a bag of potatoes.",
    "Out of the darkness, a woman appears and hands you two apples and a banana.",
};
// Fifty lines, so each comes up with chance 1 in 50 per pick. Two picks in a row can return the
// same line, because nothing remembers the last draw.
static_assert(std::size(kWomanArrivalLines) == 50);
}  // namespace

// The span accessors hand out views of the static arrays themselves. The views stay valid for the
// whole run, and their order is the draw order, so index 0 is what a draw of 0 returns.
std::span<const char* const> birthLineFallbackList() {
  return kBirthLineFallbacks;
}
std::span<const char* const> upbringingLineFallbackList() {
  return kUpbringingLineFallbacks;
}
std::span<const char* const> regretLineFallbackList() {
  return kRegretLineFallbacks;
}
std::span<const char* const> hobbyLineFallbackList() {
  return kHobbyLineFallbacks;
}
std::span<const char* const> recentDeedLineFallbackList() {
  return kRecentDeedLineFallbacks;
}
std::span<const char* const> faintingLineFallbackList() {
  return kFaintingLineFallbacks;
}
std::span<const char* const> womanArrivalLineList() {
  return kWomanArrivalLines;
}

// Each pick below passes its whole array to pickFrom. The array's compile-time size sets the draw
// range, so no count is repeated here.
std::string RandomText::pickBirthLineFallback() {
  return pickFrom(kBirthLineFallbacks);
}
std::string RandomText::pickUpbringingLineFallback() {
  return pickFrom(kUpbringingLineFallbacks);
}
std::string RandomText::pickRegretLineFallback() {
  return pickFrom(kRegretLineFallbacks);
}
std::string RandomText::pickHobbyLineFallback() {
  return pickFrom(kHobbyLineFallbacks);
}
std::string RandomText::pickRecentDeedLineFallback() {
  return pickFrom(kRecentDeedLineFallbacks);
}
std::string RandomText::pickFaintingLineFallback() {
  return pickFrom(kFaintingLineFallbacks);
}
// The only pick in this file whose entries hold real text. It returns one of the fifty arrival
// sentences.
std::string RandomText::pickWomanArrivalLine() {
  return pickFrom(kWomanArrivalLines);
}
