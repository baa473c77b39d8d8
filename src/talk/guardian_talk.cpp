/*
 * Builds the Guardian's conversation as a constant TalkTree and hands it to runTalkTree from
 * talkToGuardian. Unlike the townsfolk trees, its portrait is drawGuardianPortrait from
 * guardian_portrait.h. Otherwise it has the same layout: ten greetings, four opening prompts and
 * sixteen replies keyed by choice path.
 */
#include "talk/guardian_talk.h"

#include <iterator>

#include "talk/guardian_portrait.h"
#include "talk/talk_tree.h"

namespace {

// Ten greetings, kept at that count by the assertion below.
constexpr const char* kGreetings[] = {
    "You look so vulnerable when you sleep. And cute. I watch, you know.",
    "About time you started a conversation with me.",
    "Beep boop, go get 'em, champ.",
    "Summon me and 60% of the time I'll appear every time.",
    "These treads were made for walking. So walk.",
    "You ever wonder what it'd be like to be killed by a robot in your sleep?",
    "Found more plasma yet? I need it. For... purposes.",
    "So. Whose day are we ruining next?",
    "Humans can't even repair their own limbs. Explains a lot.",
    "Sometimes I wish you were more interesting.",
};
// Stops the build if the greeting list is not exactly ten long.
static_assert(std::size(kGreetings) == 10);

}  // namespace

// A reply's key is its choice path. For example, prompt [4] reaches "4", option [1] reaches "4.1",
// and that node's option [2] reaches "4.1.2". A node with two options has children at key.1 and
// key.2, which here means 1, 2, 3, 3.1, 4 and 4.1. Every other node ends its thread.
const TalkTree guardianTalkTree = {
    "Guardian",
    drawGuardianPortrait,
    kGreetings,
    {" [1] So what exactly do you do?", " [2] Where'd you come from?",
     " [3] Do you ever need to charge your batteries?",
     " [4] Just leave me alone, creepy robot thing."},
    {{
        {"1", "> I am a robot. I whir. I beep. I boop.", " [1] Ah, can you brew coffee as well?",
         " [2] I still have no idea what you actually do."},
        {"1.1", "> I can do anything you name. I simply choose not to."},
        {"1.2", "> Not my fault you didn't pay attention to the tutorial, hero."},
        {"2", "> You ever hear of The Machinist?", " [1] Who's he?", " [2] I see."},
        {"2.1", "> Just some old man. I have no sentimental attachment to him. None. Zero."},
        {"2.2", "> Can you, though? With those inferior human eyes?"},
        {"3", "> Yes. Just about every night.",
         " [1] Really? How come I never see you charge them?", " [2] That sounds inconvenient."},
        {"3.1", "> I charge them off the lifeblood of mortals. Mwahahaha!",
         " [1] Hah, funny. But really.", " [2] Wait a minute. Are you...?"},
        {"3.1.1", "> (The Guardian's eyes are robotic pits of apathy and ice)"},
        {"3.1.2", "> You taste like chicken, by the way."},
        {"3.2", "> Not half as inconvenient as everything you meatbags have to do."},
        {"4", "> Ha. Ha. Ha. You would be dead without me.", " [1] I doubt it. I'm a hero.",
         " [2] You're right. How could I ever survive without your help?"},
        {"4.1", "> Next time you summon me, you might just be a dead hero.", " [1] Funny.",
         " [2] I'm sorry. I can't quest without you."},
        {"4.1.1", "> Just you wait. Mwahaha! Word of advice: don't summon me in a pinch."},
        {"4.1.2", "> Good. Don't forget who's running the show around here."},
        {"4.2", "> Lucky for you, my sarcasm sensor is on the fritz today."},
    }},
};

// Opened from the Guardian mode screen, per the header. It returns only when runTalkTree returns.
void talkToGuardian() {
  // Forwards the file's constant tree unchanged.
  runTalkTree(guardianTalkTree);
}
