/*
 * Defines the market keeper Cynthia's conversation as a constant TalkTree and forwards it to
 * runTalkTree. Her portrait drawer comes in through cynthia.h, which includes the townsfolk
 * portraits, so this file does not include them itself. The tree holds ten greetings, four opening
 * prompts and sixteen replies keyed by choice path.
 */
#include "talk/cynthia.h"

#include <iterator>

#include "talk/talk_tree.h"

namespace {

// Ten greetings, half as many as some other townsfolk. The count is fixed by the assertion below.
constexpr const char* kGreetings[] = {
    "What are ya buying, stranger?",
    "Buying or selling?",
    "Lots of goodies for sale. Have a look.",
    "Keys and rocks. If you've got the gold, I've got the goods.",
    "I really, REALLY like silver keys.",
    "Pretty quiet around these parts.",
    "Can't remember the last time we had an adventurer. Oh wait, I can.",
    "Prices vary over time, so check back often.",
    "Don't touch the hood. Now, can I help you?",
    "Welcome! Going to buy anything, or just stare?",
};
// Checks at compile time that exactly ten greetings are listed.
static_assert(std::size(kGreetings) == 10);

}  // namespace

// Each reply's key is the path of bracketed picks that leads to it. For example, prompt [4] then
// option [1] reaches "4.1", and its option [2] reaches "4.1.2". Nodes with two options branch to
// key.1 and key.2; the rest end their thread. The branching nodes are 1, 2, 3, 3.1, 4 and 4.1.
const TalkTree cynthiaTalkTree = {
    "Cynthia",
    drawCynthiaPortrait,
    kGreetings,
    {" [1] How does a pretty girl like you guard all those items?", " [2] May I ask your name?",
     " [3] What made you stuck with these ruffians?                                  ",
     " [4] Do you have family around here?"},
    {{
        {"1", "> A knife and a quick wrist. And how would you know I'm pretty?",
         " [1] Well, I can see a bit of you through your hood.", " [2] Aren't all women pretty?"},
        {"1.1", "> A bit. And a bit is all you're going to see."},
        {"1.2", "> Some are pretty only on the outside."},
        {"2", "> You can ask. I don't have to answer.", " [1] Ok, I'm asking.",
         " [2] Geez, you don't have to be so mysterious, you know."},
        {"2.1", "> Cynthia. Couldn't you read the letters above my head?"},
        {"2.2", "> What, the girl in the hood can't be a little mysterious?"},
        {"3", "> Ruffians? You mean that joker of a blacksmith and that meat head Gladius?",
         " [1] I just mean this seems like a dangerous line of work for a girl.",
         " [2] You don't find them intimidating at all?"},
        {"3.1", "> Worry about your own head. I can handle myself.", " [1] I'm sure you can.",
         " [2] Okay then..."},
        {"3.1.1", "> I'll pretend I don't understand sarcasm. Now scram."},
        {"3.1.2", "> Think about it. I'm the one out here saving your sorry butt."},
        {"3.2", "> Quite the other way around. Hoods have power."},
        {"4", "> My mother's dead. My father...", " [1] How did your mother pass away?",
         " [2] What about your father?"},
        {"4.1", "> I'd rather not say.", " [1] Why are you so secretive?", " [2] Ok. Sorry."},
        {"4.1.1", "> Do you always walk up to people and ask about their dead family?"},
        {"4.1.2", "> Thanks."},
        {"4.2", "> Maybe it's best you don't know."},
    }},
};

// Runs the whole talk and returns only when runTalkTree does.
void talkToCynthia() {
  runTalkTree(cynthiaTalkTree);
}
