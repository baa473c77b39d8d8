/*
 * Prints the four-line description of the class named in className, with a blank line above and
 * below. The table holds six classes. A className with no entry prints nothing, not even the blank
 * lines. Each line carries its own two-space indent.
 */
#include <iterator>
#include <string>

#include "creation/class_texts.h"
#include "runtime/print_stream.h"
#include "state/character.h"

namespace {

struct ClassBlurb {
  const char* className;
  const char* lines[4];
};

const ClassBlurb kBlurbs[] = {
    {"Barbarian",
     {"  You are a Barbarian, and enjoy copious amounts of STRENGTH and VITALITY!",
      "  Beating things over the head is one of your primary goals in life.",
      "  You are the most brutal warrior to have ever walked the planet.",
      "  Resilience is in your nature, and fear does not exist in your vocabulary."}},
    {"Paladin",
     {"  You are a Paladin, and enjoy copious amounts of STRENGTH and INTELLIGENCE!",
      "  Healing various objects and smashing enemies are what you like to do best.",
      "  You are a sight to behold, and some might even call you a bit overpowered.",
      "  Graceful in terms of both offense and defense, you are truly heroic."}},
    {"Assassin",
     {"  You are an Assassin, and enjoy copious amounts of DEXTERITY!",
      "  Trust in the power of your sharpened blade, and it'll take you far.",
      "  You prefer to stalk in the shadows, eliminating enemies silently.",
      "  Utilizing deception, cunning, and speed, you are a shadow in the night."}},
    {"Wizard",
     {"  You are a Wizard, and enjoy copious amounts of INTELLIGENCE!",
      "  What you lack in brawn, you more than make up for in smarts. ",
      "  You blast enemies with magic, and place curses on their mothers.",
      "  Casting spells is what you were born to do, and you do it well."}},
    {"Druid",
     {"  You are a Druid, and enjoy copious amounts of INTELLIGENCE and VITALITY!",
      "  Embracing your inner beast, you take pride in your survival skills.",
      "  Your animal transformations are beastly. Lots of purring and growling!",
      "  Other beastly things: potato mashing, communing, and large bears."}},
    {"Ranger",
     {"  You are a Ranger, and enjoy copious amounts of DEXTERITY!",
      "  There's nothing more sensual than an archer waiting in the woods.",
      "  You're pretty big into penetrating enemies with sharp objects.",
      "  The last few people you sniped died incredibly happy, you're sure."}},
};
// Ties the table to six classes; adding a class here means changing this count as well.
static_assert(std::size(kBlurbs) == 6);

}  // namespace

void printClassBlurb() {
  for (const ClassBlurb& blurb : kBlurbs) {
    // The loop returns after the first match, so a later entry with the same class word would
    // never be shown.
    if (className != blurb.className) continue;
    out() << "\n";
    for (const char* line : blurb.lines) out() << line << "\n";
    out() << "\n";
    return;
  }
}
