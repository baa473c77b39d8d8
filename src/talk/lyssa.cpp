/*
 * Lyssa's conversation is plain data handed to the shared talk-tree engine: a name, a portrait
 * routine, ten greetings and sixteen pages keyed by paths such as "3.1.2". talkToLyssa passes the
 * table to runTalkTree, which shows a random greeting, turns each typed key into the next path and
 * looks that path up here.
 */
#include "talk/lyssa.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Numbered 1 to 10 by position. The engine picks one at random each time it draws the greeting
// screen and puts "> " in front of it.
constexpr const char* kGreetings[] = {
    "Menu is on the board behind me.",
    "This isn't a hangout, sugar.",
    "Anything I can do for you, hun?",
    "Make it quick, hun. These tables won't wipe themselves.",
    "I've got pale ale and amber ale. Refreshing as a summer breeze!",
    "You look parched, hun. Can I get you something?",
    "No rest for the wicked... Oh, sorry! How can I help you?",
    "If you've got the coin, I've got the drink!",
    "We do have food. I wouldn't order it, though.",
    "What I wouldn't give to have decent staff around here...",
};
// Pins the count at ten, so adding or dropping a greeting breaks the build until this number is
// changed too.
static_assert(std::size(kGreetings) == 10);

}  // namespace

// Pages are found by exact path match, so a mistyped path leaves that page unreachable. Pages 1 to
// 4, 3.1 and 4.1 carry two follow-ups each. Every other page is final: it pauses and then goes
// back to the greeting.
const TalkTree lyssaTalkTree = {
    "Lyssa",
    drawLyssaPortrait,
    kGreetings,
    {" [1] Got time to tell me about yourself?", " [2] Can I see the menu?",
     " [3] Place looks busy, do you need any help?", " [4] How come the place is so empty?"},
    {{
        {"1", "> Name's Lyssa. Folks don't usually ask me for more than a drink.",
         " [1] Lyssa? That's a lovely name. What do you do here?", " [2] Is Lyssa your real name?"},
        {"1.1", "> Serving, accounting, hostessing, cleaning... everything. I need a vacation."},
        {"1.2", "> Sure. It's short for Alyssaekapadarajakapotasana."},
        {"2", "> Sure thing, hun. What'll it be?", " [1] Just a beer.", " [2] Some snacks."},
        {"2.1", "> Oh... this is embarrassing. We're fresh out of beer."},
        {"2.2", "> Trust me, sugar, skip the snacks. Some of them are older than I am."},
        {"3", "> Very funny. Running an empty bar is harder than you'd think.", " [1] It's not?",
         " [2] I see."},
        {"3.1", "> I can't even afford to buy food or drink.", " [1] Why?",
         " [2] I don't believe you."},
        {"3.1.1", "> No money for supplies, no supplies to make money. A vicious cycle, hun."},
        {"3.1.2", "> Believe it. Running a restaurant as an entrepreneur isn't easy."},
        {"3.2", "> Do you, though? This place is killing me."},
        {"4", "> No idea, hun. What do you think drives people away?",
         " [1] Maybe it's the odor in here.", " [2] I have no clue."},
        {"4.1", "> Odor? Wait, you smell something?", " [1] Yes, it stinks.",
         " [2] A faint smell."},
        {"4.1.1", "> That's odd. I clean everything top to bottom with vinegar."},
        {"4.1.2", "> Might be the dire rats in the cellar. Kidding! ...Mostly."},
        {"4.2", "> Maybe I should wear something skimpier. Stop by Elf Couture, perhaps?"},
    }},
};

void talkToLyssa() {
  runTalkTree(lyssaTalkTree);
}
