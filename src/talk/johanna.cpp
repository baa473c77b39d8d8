/*
 * Defines Johanna's campground conversation as a constant TalkTree and forwards it to runTalkTree.
 * The tree carries her name, the shared townsfolk portrait drawer, twenty greetings, four opening
 * questions and sixteen reply nodes. This file stores nothing between calls, so every conversation
 * starts from the same data.
 */
#include "talk/johanna.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Twenty greetings, each a whole string literal. Their number is tied to the assertion below.
constexpr const char* kGreetings[] = {
    "Sometimes I think there's someone out there born to be with me...",
    "Weeds never stop growing. Job security, I call it.",
    "Sit a while, if you like. There's room at my picnic.",
    "Nice weather today, isn't it?",
    "When the sun hits the ridge, the hills start to sing.",
    "Have you seen the lavender bush? Doesn't it look lovely?",
    "Oak trees are my favourite. Best for snuggling under.",
    "I work out here because society upsets me.",
    "You look busy. Don't let me keep you.",
    "Oh, hi there.",
    "Argh! Weeds!",
    "I don't even like gardening. But somebody has to do it.",
    "Whoa! Nearly spilled my whole basket of potatoes.",
    "I hate dirty hands, but this place is too beautiful to waste.",
    "There are over four thousand kinds of potato in the world.",
    "Devotion is everything, in work and in romance alike.",
    "Sometimes I put the rake down and switch to the shovel.",
    "Some relationships only ever go one way, you know?",
    "Another secret to life? Do something wild now and then.",
    "The secret to life? Plenty of sun, water and mulch.",
};
// Requires exactly twenty greetings at compile time, so edits to the list must update this count
// too.
static_assert(std::size(kGreetings) == 20);

}  // namespace

// Replies are found by the dotted path of bracketed choices. For example, prompt [3] reaches "3",
// its option [1] reaches "3.1", and then option [2] reaches "3.1.2". Nodes that list two options
// branch to key.1 and key.2, and nodes with a reply alone are end points. The branching nodes here
// are 1, 2, 3, 3.1, 4 and 4.1. A new option needs a matching child key, or its reply has nowhere
// to come from.
const TalkTree johannaTalkTree = {
    "Johanna",
    drawJohannaPortrait,
    kGreetings,
    {" [1] What do you do here?", " [2] Johanna's a very nice name.",
     " [3] Where am I, and what is this place?", " [4] Mind if I set up camp here?"},
    {{
        {"1", "> I'm the groundskeeper of these lands. And what do you do?",
         " [1] I'm an adventurer.", " [2] I'm a ghost milker."},
        {"1.1", "> An adventurer... that sounds so romantic."},
        {"1.2", "> No way! I've never even been close to a ghost, let alone milked one!"},
        {"2", "> Thanks, but I hate it. Most people just call me Wren.",
         " [1] Why do they call you that?", " [2] I really like Johanna though."},
        {"2.1", "> It's an old name from my mother's people. A heritage I've lost."},
        {"2.2", "> Well, I like your name too. It sounds homely."},
        {"3", "> This is Orvandel. A haven for people like you and me.", " [1] In what way?",
         " [2] I killed like, fourteen monsters on my way here."},
        {"3.1", "> Its natural beauty is astounding. There's nothing else like it.",
         " [1] You've got to be kidding me.", " [2] It's just beautiful."},
        {"3.1.1", "> I'm not kidding. It really is one of a kind out here."},
        {"3.1.2", "> Thank you. That means a lot to me, and to my work."},
        {"3.2", "> (She shrugs) That's the circle of life."},
        {"4", "> Sure thing. I'll try not to get in your way.", " [1] You're not used to visitors?",
         " [2] Let's go grab some potatoes out back!"},
        {"4.1", "> Yeah. It's usually pretty quiet out here.", " [1] I know.",
         " [2] I don't know."},
        {"4.1.1", "> Of course I love being alone. It gives me time to think."},
        {"4.1.2", "> It's just one of those things you wouldn't understand."},
        {"4.2", "> W-what? I... no, I'm fine out here by myself. Honest! Really!"},
    }},
};

// Stays in runTalkTree until the tree returns, per the header on "a" or "A" at the greeting
// screen.
void talkToJohanna() {
  // Same constant tree each call; there is no setup or teardown around it.
  runTalkTree(johannaTalkTree);
}
