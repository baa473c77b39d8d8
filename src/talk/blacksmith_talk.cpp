/*
 * Defines the Blacksmith's whole conversation as constant data: a display name, a portrait
 * function, twenty greeting lines, four opening prompts and sixteen reply nodes. talkToBlacksmith
 * hands this table to runTalkTree, which runs the conversation. The file keeps no state of its
 * own, so every visit walks the same fixed tree.
 */
#include "talk/blacksmith_talk.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Twenty one-line greetings, one string each. Adding or removing a line changes the count, so the
// assertion below must change with it.
constexpr const char* kGreetings[] = {
    "That Diane... she reminds me of my wife.",
    "Most folks just use my services and leave.",
    "Been at this for 20 years. I used to have a business down in Silverport.",
    "Let me enchant that for you... Kidding. I only work with metal.",
    "Patch notes? I've got leather patches, if that's what you're after.",
    "You remind me of my son. 'Course, a lot of stuff does.",
    "Glad you joined the war. Need a hand, you come to me.",
    "I'll help any way I can. I owe it to my family.",
    "I'll do anything to save my family. DON'T ASK FOR SOMETHING I CAN'T GIVE!",
    "Hauling coal and iron around all day. My back isn't what it was.",
    "Pointy end goes in the other fellow. Remember that and you'll do fine.",
    "The Matron has done unspeakable things. You better not lose.",
    "Dark magic bars the way. Steel alone won't open it.",
    "Adventurers. ALWAYS bringing me ancient junk to sharpen.",
    "Don't be deceived. I've seen evil with my own eyes.",
    "Well, hello there! Stay a while, the fire's warm.",
    "Wish I could swing a blade half as well as I make one.",
    "You adventurers are all alike. So violent.",
    "Ever been to Silverport? I could never go back.",
    "Hm? Sorry, was just looking at a family portrait.",
};
// Pins the greeting count at compile time. If the list is edited without updating this number, the
// build stops instead of letting the table and its expected size drift apart.
static_assert(std::size(kGreetings) == 20);

}  // namespace

// Fields run in order: name, portrait drawer, greetings, the four top-level prompts, then the
// reply nodes. A node's key is the dotted path of bracketed choices that reaches it. For example,
// prompt [3] leads to "3", and that node's option [1] leads to "3.1". A node with two options
// branches to key.1 and key.2, while a node with only a reply ends that thread. In this tree, 1,
// 2, 3, 3.1, 4 and 4.1 branch.
const TalkTree blacksmithTalkTree = {
    "Blacksmith",
    drawBlacksmithPortrait,
    kGreetings,
    {" [1] Hey, just thought I'd drop by to chat.", " [2] What do you do here, anyway?",
     " [3] Do you know anything about that strange woman?",
     " [4] Mind if I ask for your real name?"},
    {{
        {"1", "> Aren't you a charmer. Go on then, chat away.", " [1] What is this place called?",
         " [2] Why am I here?"},
        {"1.1", "> Divadezoz. Five miles west of Haven. Fitting name, if you ask me."},
        {"1.2", "> Ask Diane about that. I just hammer metal."},
        {"2", "> I'm a Blacksmith. What else would I do?", " [1] Oh, right.",
         " [2] Hey, it was just an honest question."},
        {"2.1", "> A potato would've been more use. What was Diane thinking?"},
        {"2.2", "> Honest, huh? Haven't run into honesty in a long time."},
        {"3", "> WATCH YOUR TONGUE. That's Diane of the Light's Watch.", " [1] The Light's Watch?",
         " [2] Big deal."},
        {"3.1", "> Cyrus came close to beating The Matron. Not alone, though. He had help.",
         " [1] Can you tell me more?", " [2] I don't believe you."},
        {"3.1.1", "> I'm just a Blacksmith. Go ask a scholar."},
        {"3.1.2", "> Don't, then. You don't have to believe me."},
        {"3.2", "> Big deal? Keep talking and I'll SHOW you a big deal."},
        {"4", "> Why do you want to know?", " [1] I'm a very curious person.",
         " [2] Just thought I'd ask."},
        {"4.1", "> I'd rather not say.", " [1] Why are you so secretive?", " [2] Fine."},
        {"4.1.1", "> I don't get close to people. They tend to die on me."},
        {"4.1.2", "> Fine."},
        {"4.2", "> Well in that case, my name is Blacksmith."},
    }},
};

// Stays inside runTalkTree for the whole conversation. Control returns only when the tree does;
// the header gives "a" or "A" at the greeting screen as the way out.
void talkToBlacksmith() {
  // Passes the file-level constant, so no per-visit setup is needed.
  runTalkTree(blacksmithTalkTree);
}
