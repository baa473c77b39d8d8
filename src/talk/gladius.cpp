/*
 * Gives Gladius, the colosseum guard, his conversation as a fixed TalkTree: name, portrait drawer,
 * ten greetings, four prompts and sixteen reply nodes. talkToGladius passes it straight to
 * runTalkTree. Changing his dialogue means editing only this data, keeping each key in step with
 * the path of choices that reaches it.
 */
#include "talk/gladius.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Ten greeting lines, a count held in place by the assertion that follows.
constexpr const char* kGreetings[] = {
    "Be burly! Fall harder in dirt, muscles glisten more with sweat!",
    "Gladius likes big things. Big muscles. Big weapons.",
    "Give Gladius hammer and sickle, Gladius show you how to fight.",
    "I like wrestling. Do you want the wrestle?",
    "Come, lift weights and drink potato alcohol with Gladius!",
    "Bunnies are cute. But fighter cannot have bunny.",
    "Comrade! You have silver keys? Gladius has keys too. Big ones. Heh.",
    "Arena thrills Gladius. Gladius loves to watch strong men fight!",
    "Let me put hair on your chest, adventurer.",
    "Gladius feels fat in trousers. Must lift more weights.",
};
// Any change to the number of greetings breaks the build until this count is updated to match.
static_assert(std::size(kGreetings) == 10);

}  // namespace

// Keys trace the choices taken. For example, "3" then option [1] gives "3.1", and its option [1]
// gives "3.1.1". Nodes listing two options branch to key.1 and key.2, and nodes with only a reply
// are leaves. Here 1, 2, 3, 3.1, 4 and 4.1 branch, and ten nodes end a thread.
const TalkTree gladiusTalkTree = {
    "Gladius",
    drawGladiusPortrait,
    kGreetings,
    {" [1] Quite the fancy area you're guarding there.", " [2] What's your weapon of choice?",
     " [3] How did you get this job?", " [4] Can you teach me to get muscles like that?"},
    {{
        {"1", "> You think rope area need no guard, comrade? It does.", " [1] What is it called?",
         " [2] Why's it even here?"},
        {"1.1", "> Is called Gladius Manly Arena For Men. People say name too long."},
        {"1.2", "> Real men, soldiers, need to let off steam. So they fight in arena."},
        {"2", "> Body is weapon! Gladius puts man in headlock, flexes perfect muscles.",
         " [1] Just men?", " [2] I prefer sharp things."},
        {"2.1", "> Women too soft. Not strong and hard like men."},
        {"2.2", "> Sharp things not for Gladius. Gladius is too much man for them."},
        {"3", "> Gladius is volunteer.", " [1] You really don't get paid for this?",
         " [2] You should ask for some pay."},
        {"3.1", "> Gladius does not need to be paid.", " [1] Why not?", " [2] That's terrible!"},
        {"3.1.1", "> Gladius would gladly pay to watch men fight!"},
        {"3.1.2", "> What is terrible is comrades asking each other for money."},
        {"3.2", "> Ask who? Rope is Gladius's own. And Gladius enjoys watching men fight."},
        {"4", "> Ha! You want strong muscles like your friend Gladius!",
         " [1] Well, I do have to fight The Matron at some point.", " [2] Are you for real?"},
        {"4.1", "> Matron is weak woman who uses magic. Gladius teach you to win at arm wrestle!",
         " [1] I need to defeat her, not arm wrestle her.", " [2] What's wrong with magic?"},
        {"4.1.1", "> Win at arm wrestle is manliest victory after wrestle itself, no?"},
        {"4.1.2", "> Magic uses no muscles. Wizards always skinny."},
        {"4.2", "> Gladius is real as the muscles on his arms and chest!"},
    }},
};

// Returns only when runTalkTree does, which per the header is on "a" or "A" at the greeting
// screen.
void talkToGladius() {
  // Passes the constant tree, so each talk starts from the same greetings and replies.
  runTalkTree(gladiusTalkTree);
}
