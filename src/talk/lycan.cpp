/*
 * Gives Lycan, who runs the Guild, a conversation held entirely as a constant TalkTree, which
 * talkToLycan passes to runTalkTree. The tree holds his name, the townsfolk portrait drawer,
 * twenty greetings, four top-level prompts and sixteen reply nodes. Dialogue is changed by editing
 * this data alone, keeping each key equal to the path of choices that leads to it.
 */
#include "talk/lycan.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Twenty greeting lines. The count is enforced by the assertion just below.
constexpr const char* kGreetings[] = {
    "What brings you to the Guild?",
    "Oh, hey there. Pull up a chair.",
    "I can feel the moon in my veins tonight.",
    "Hungry for knowledge? The Guild has plenty.",
    "Swords are fine. I prefer to fight with fangs.",
    "Those who come quickly shall prosper. Hurry!",
    "Sometimes I wish I had a pet wolf.",
    "Tremble before my wrath! ...Wrong line. Sorry.",
    "Looking for fresh blood. A recruit, I mean.",
    "I sense a soul in search of answers.",
    "My blood runs cold at The Matron's will.",
    "I keep onions close at hand. Don't ask why.",
    "Garlic? Of course I have garlic. Who doesn't?",
    "Onions and garlic. Never leave home without.",
    "I remember you. You have that look about you.",
    "I had a vision of you last night. You howled.",
    "Time waits for no wolf. Or was it the tide?",
    "My sanity is hungry today. Feed it a story.",
    "Hear my bones crackle? The weather's turning.",
    "Fighting!",
};
// Stops the build if the greeting list is not exactly twenty entries long.
static_assert(std::size(kGreetings) == 20);

}  // namespace

// Key layout: prompt [n] reaches "n", and each further pick [m] appends ".m". For example, [4]
// then [1] then [2] reaches "4.1.2". Only nodes listing two options have children; here those are
// 1, 2, 3, 3.1, 4 and 4.1. The other ten nodes close their thread with a reply alone.
const TalkTree lycanTalkTree = {
    "Lycan",
    drawLycanPortrait,
    kGreetings,
    {" [1] Why is there a Guild Hall here?", " [2] So... you run this decrepit place?",
     " [3] What do you know of The Matron?", " [4] Do you have any idea of where Cyrus might be?"},
    {{
        {"1", "> Why shouldn't there be a Guild Hall here? You tell me.",
         " [1] You still didn't answer my question...",
         " [2] Did you build this place by yourself?"},
        {"1.1", "> Some questions are not meant to be answered, pup."},
        {"1.2", "> By myself? No. I had plenty of help, mostly from Gladius and his big arms."},
        {"2", "> I run it, yes. And don't you ever use that word in here again.",
         " [1] Don't say what?", " [2] Okay."},
        {"2.1", "> Huh?"},
        {"2.2", "> Heh. I knew that's exactly what you were going to say."},
        {"3", "> The Matron? She means well... I suppose.",
         " [1] Are you saying murdering potatoes is perfectly acceptable?",
         " [2] I heard she was evil though... something about Cyrus?"},
        {"3.1", "> Sometimes.", " [1] Let me guess, you're a potato killer too?",
         " [2] I disagree."},
        {"3.1.1", "> ...Fine, you caught me. I do enjoy eating them. Mashed, mostly."},
        {"3.1.2", "> Then we'll agree to disagree. The moon doesn't care either way."},
        {"3.2", "> I can only imagine what she must have gone through. Poor woman."},
        {"4", "> Cyrus? Cyrus is a dead man.", " [1] How do you know for sure?",
         " [2] I figured as much."},
        {"4.1", "> I read about it in a book.", " [1] Really?", " [2] Which book?"},
        {"4.1.1", "> Yes, really."},
        {"4.1.2", "> \"The Great Book\", of course. Is there any other?"},
        {"4.2", "> Everybody knows it. Nobody could have survived what Cyrus faced."},
    }},
};

// Returns once runTalkTree does, which per the header happens on "a" or "A" at the greeting
// screen.
void talkToLycan() {
  // Passes the file's single constant tree, so every visit sees the same dialogue.
  runTalkTree(lycanTalkTree);
}
