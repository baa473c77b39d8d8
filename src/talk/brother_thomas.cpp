/*
 * Holds Brother Thomas's conversation as one constant TalkTree: his name, the shared townsfolk
 * portrait drawer, twenty greetings, four opening questions and sixteen keyed replies.
 * talkToBrotherThomas only forwards that tree to runTalkTree, which owns the dialogue loop. The
 * tree has the same shape as the other townsfolk trees, so a new reply is added by giving it a key
 * that extends its parent's path.
 */
#include "talk/brother_thomas.h"

#include <iterator>

#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"

namespace {

// Twenty greetings for the greeting screen. Each entry must be a complete string literal, and the
// total is checked just below.
constexpr const char* kGreetings[] = {
    "Beware of those who believe themselves pure.",
    "Such invocations are mine to behold.",
    "The spirits of my ancestors sense you come with a purpose.",
    "Praise be to religious freedom! All are welcome under this roof.",
    "The Great One holds every life and every soul in its hand.",
    "Take The Great Book, hero, and let it enlighten you.",
    "Come, let us talk a while by candlelight.",
    "Summer's heat and winter's rage cannot reach you in here.",
    "The Brotherhood welcomes power such as yours.",
    "We hope you will stay for the mass.",
    "And The Great One drew its weapon before Oblivion itself...",
    "...and in the wrath of The Matron, the divine crystal broke.",
    "Let the spirit set you free, my child.",
    "Offer The Great Potato, and life shall be given in return.",
    "Stop peeking under my robe! Have you no shame?",
    "Some speak of a Big Brother. I have my doubts.",
    "Teach a man to fish, and he will never visit you again.",
    "What the sword cannot crush, prayer shall overcome.",
    "Pray hard enough and things happen. Usually.",
    "I hope my pamphlets were well received.",
};
// Fails the build if the greeting list no longer holds exactly twenty entries. The number and the
// list are edited together.
static_assert(std::size(kGreetings) == 20);

}  // namespace

// Reply keys follow the choice path: prompt [2] opens "2", and its option [2] opens "2.2". Only
// nodes that list two options have children, at key.1 and key.2. Here those are 1, 2, 3, 3.1, 4
// and 4.1; the other ten nodes are end points. Renaming a key without renaming its parent's path
// would leave an option with no reply node.
const TalkTree brotherThomasTalkTree = {
    "Brother Thomas",
    drawBrotherThomasPortrait,
    kGreetings,
    {" [1] Say, this is a mighty fine temple you got here.",
     " [2] So... what exactly do you do here?", " [3] Do I need to take off my shoes?",
     " [4] Are you part of The Brotherhood?"},
    {{
        {"1", "> I built this temple myself, you know. Every last stone of it.",
         " [1] That's actually very impressive.", " [2] No way, I don't believe you."},
        {"1.1", "> Oh, it was nothing. A mere penance before The Great One."},
        {"1.2", "> Jealousy is an unbecoming trait, my child."},
        {"2", "> I have given my life to serving The Great One. What else would I do?",
         " [1] Does he grant you wishes and stuff?", " [2] Who or what is The Great One?"},
        {"2.1", "> The Great One grants me nothing but his best wishes."},
        {"2.2", "> Read The Great Book. It tells all there is to know of The Great One."},
        {"3", "> Keep them on if you like. The Great One does not mind shoes.",
         " [1] Okay, I guess I'll keep them on.", " [2] I'll take off my shoes."},
        {"3.1", "> (He whirls around) TAKE OFF YOUR SHOES AT ONCE!",
         " [1] But you just contradicted yourself...", " [2] Wat?"},
        {"3.1.1", "> Contradiction is part of the story, my child. Think nothing of it."},
        {"3.1.2", "> Wut?"},
        {"3.2", "> (He turns around again) Then I shall put my own shoes back on."},
        {"4", "> I am. I am one of The Brotherhood, and I serve it gladly.",
         " [1] How long have you been a cultist?", " [2] Do you like potatoes?"},
        {"4.1", "> Twenty-three years, come the next harvest.", " [1] Are you lying?",
         " [2] That's quite a long time!"},
        {"4.1.1", "> No."},
        {"4.1.2", "> Indeed."},
        {"4.2", "> Potatoes? I sacrificed a few of them just this morning."},
    }},
};

// Returns only when runTalkTree returns, which per the header happens on "a" or "A" at the
// greeting screen.
void talkToBrotherThomas() {
  // Uses the same constant tree on every call.
  runTalkTree(brotherThomasTalkTree);
}
