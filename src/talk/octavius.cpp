/*
 * Octavius's conversation as data for the shared talk-tree engine: his name, portrait routine,
 * twenty greetings and the sixteen pages of his tree. talkToOctavius hands the table to
 * runTalkTree, which loops between greeting screens and page walks until "a" or "A" is typed at
 * the greeting.
 */
#include "talk/octavius.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

// The bookcase door's PIN is "AM I" typed on a phone keypad with letters: A is 2, M is 6, the
// space is the 0 key of a mobile telephone, and I is 4. Greetings 17, 15 and 16 and the page
// of keys 3, 1, 2 give it away one character at a time; no other line names one.

namespace {

// Numbered 1 to 20 by position, which is how the PIN comment above names them. The engine shows
// one at random each time it draws the greeting screen, so a given hint may take several visits to
// appear.
constexpr const char* kGreetings[] = {
    "Shut up, the books can hear you.",
    "This goes here. No, that goes there. Where's the...",
    "(He seems to be punching a book.)",
    "Welcome. Praise the tomes of knowledge!",
    "I used to be an adventurer like you, you know.",
    "Care for some literature to enlighten the mind?",
    "I'd rather be anywhere but here right now.",
    "Don't you interfere with my shelves, young spud.",
    "You know, potatoes really disgust me.",
    "Not a single potato in this room. So relaxing.",
    "To whoever gets past that door: I salute you.",
    "A rotary telephone won't do. It needs letters on it.",
    "All you need to get past that door is in this room.",
    "Guess the PIN and walk right in. Simple as sin.",
    "Need a hint? The second letter is M.",
    "Need a hint? The last letter is I.",
    "Need a hint? The first letter is A.",
    "Letters in a PIN? Ridiculous. Who would do that?",
    "The secret to the PIN? A mobile telephone.",
    "Keep talking to me if you want to learn my secrets.",
};
// Checks only the count. Swapping two greetings still builds, but it moves the hint lines away
// from the numbers the PIN comment cites.
static_assert(std::size(kGreetings) == 20);

}  // namespace

// Each path is reached one key per screen, so a deeper page can only be reached through its
// parent's option page. Page 3.1, like 4.1, is a second-level option page, so the engine reads its
// key without printing the ">" prompt.
const TalkTree octaviusTalkTree = {
    "Octavius",
    drawOctaviusPortrait,
    kGreetings,
    {" [1] You must read books all day!", " [2] Got any books that rub you the wrong way?",
     " [3] Say, would you happen to have a potato?", " [4] Are you part of The Resistance?"},
    {{
        {"1", "> Not really. I hate books.", " [1] Then why are you a librarian?",
         " [2] Why do you hate them so much?"},
        {"1.1", "> Librarian? Who ever said I was a librarian?"},
        {"1.2", "> Spend every day buried in books and you would hate them too."},
        {"2", "> I'd keep well away from The Great Book, if I were you.",
         " [1] Why do you say that?", " [2] Wouldn't The Great One be upset?"},
        {"2.1", "> Because it is useless. Page after page of pious nonsense."},
        {"2.2", "> Upset? I don't believe in The Great One, so I couldn't care less."},
        {"3", "> No. I have never had a potato, and I never will.",
         " [1] Please, tell me the PIN to open that door over there!",
         " [2] You never get the craving for potatoes?"},
        {"3.1", "> And why exactly should I tell you?", " [1] You know you want to.",
         " [2] I'm a very curious person."},
        {"3.1.1", "> No."},
        {"3.1.2", "> Fine! One hint: the third is no letter at all, just a space. Happy now?"},
        {"3.2", "> Never. I hated them even as a child. Lumpy, dirty little things."},
        {"4", "> Shh! That is not something we speak of out loud.",
         " [1] So... how long have you been a cultist?", " [2] The Resistance?"},
        {"4.1", "> Since I was a child.", " [1] Really?", " [2] Were your parents cultists too?"},
        {"4.1.1", "> Yes."},
        {"4.1.2", "> Reformists, not cultists. Get it right."},
        {"4.2", "> Yes. The Resistance stands for free thought and reason. Keep it down."},
    }},
};

// Blocks on console input until the player backs out with "a" or "A" at the greeting screen.
void talkToOctavius() {
  runTalkTree(octaviusTalkTree);
}
