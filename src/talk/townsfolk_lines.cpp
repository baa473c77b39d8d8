/*
 * Prints one random line of townsfolk chatter from one of five fixed lists: thanks for beating the
 * Matron, the Keeper or the Fallen, and everyday talk with the Matron gone or still about. Each
 * public printer pairs one list with one die roller and hands both to printFrom. printFrom rolls,
 * reads the result from the shared lastRoll, keeps it inside the list, sets townsfolkGift when the
 * entry sits in the list's gift slots, and prints the entry. The lists and printFrom sit in an
 * unnamed namespace, so other files reach them only through the accessor and printer functions
 * below.
 */
#include "talk/townsfolk_lines.h"

#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "state/battle_state.h"

namespace {

// Read by entry number 1 to 20, so position matters. Entries 9 through 12 are the ones that offer
// a gift, and kMatron's range of 9 to 12 has to move with them if a line is inserted or reordered.
// The text is never inspected: only the position ties a line to the gift flag.
constexpr std::array<const char*, 20> kMatronThanks = {
    "I can't believe you were able to bring down the Matron...",
    "You saved every last one of us. Thank you, truly.",
    "If you ever need a hand, mine is yours. Both of them, actually.",
    "I've been watching you since you first walked into town, you know.",
    "You know, I never really thought you could best The Matron.",
    "I am thoroughly, completely, utterly impressed. Truly.",
    "Could I have your autograph? On my forehead? No? On my potato, then.",
    "My children play at being you now. You are my hero too.",
    "I was actually looking for you! I have a small gift to share... ",
    "You are a hero among us all. Please, take this...",
    "My father gave me this long ago. I think he'd want you to have it.",
    "You look a little lost, friend. Here, a present to set you right.",
    "Hero is too small a word for you. Legend fits better.",
    "Why don't you ever say anything? Cat got your tongue, hero?",
    "I befriended a skeleton last week. He's very bony, but loyal.",
    "My mother hits me with a wooden spoon. She calls it love.",
    "Is it just me, or has it gotten cold since the Matron fell?",
    "This town is full of crazies. Present company excluded, of course.",
    "I want to be an actor. Or a baker. Maybe an actor who bakes.",
    "Sometimes, when nobody's watching, I dress up as a potato and dance.",
};

// Same layout as the Matron thanks. The gift offers sit at entries 9 to 12, matching kKeeper's
// range, and every other line is plain chatter.
constexpr std::array<const char*, 20> kKeeperThanks = {
    "I can't believe it... We're finally free of the keeper! Thank you!",
    "I haven't the words to thank you. I'll just nod a lot instead.",
    "You're that guy who killed the Keeper, aren't you? Thank you, hero!",
    "Will you teach me to fight? I already know how to flail.",
    "That swing of yours! You're an amazing fighter, you know that?",
    "My friend tells stories about you. Half of them are even true.",
    "My mother foretold someone like you would come. She foretold rain too.",
    "I'd invite you for pie, but I just remembered I'm allergic to pie.",
    "I found this a few miles back. It's too heavy for me. You take it.",
    "You've earned this present more than anyone alive. Here!",
    "I have a little something here, if you'd care to have it.",
    "Please, take this. It's the least I can do.",
    "Don't tell anyone, but I keep a potato under my pillow for luck.",
    "Thank you for serving the land. The land thanks you too, probably.",
    "I once fought fifty men with both hands tied. Well, it was a dream.",
    "I caught a falling cup this morning. We're both heroes today.",
    "I like to wait by the road for strangers. You're my favourite so far.",
    "They wouldn't let me into the arena. Said I was 'mostly elbows'.",
    "Have you been to the Tavern lately? Busy as ever!",
    "When I cross my arms like an X, people still bother me. Why?",
};

// Thirty lines with a wider gift block, entries 9 through 14, matching kFallen's range. Entry 14,
// for instance, is "Take this, it should bring you good luck!", and entry 15 is the first plain
// line after the block.
constexpr std::array<const char*, 30> kFallenThanks = {
    "Aren't you the one who defeated the Fallen? Thank you so much!",
    "Keep going, hero! We're all cheering for you from behind our doors.",
    "That is some fine gear you've got. Did the Fallen drop it?",
    "Would you help me with my laundry? It's mostly socks. Angry socks.",
    "Is it true you punched the Fallen square in the face? Good.",
    "You inspire me to get up in the morning. Well, by noon at least.",
    "Does the blood ever come out of those clothes? Asking for a friend.",
    "You killed the Fallen? You? No offense, but... really? You?",
    "I've been carrying this for ages, waiting for the right person. Here.",
    "A hero like you deserves a present. Please, have this one.",
    "A small token of our appreciation, from all of us in town.",
    "This is your reward. Not much, but it comes from the heart.",
    "This thing is too heavy for me to carry much longer. You take it!",
    "Take this, it should bring you good luck!",
    "I want to make something of myself one day. Maybe a scarecrow.",
    "La la laaa! Oh, sorry, I didn't see you there. I sing when I walk.",
    "That tune the bards play about you is so catchy. I hum it in my sleep!!",
    "Strangers keep stopping me on this road. Now you're doing it too.",
    "Would you like to join the brotherhood? It only costs 999,999 gold.",
    "I'm thinking of getting a group to kill the fall- ...you did what?",
    "A great man once said, 'A potato in hand is worth two in the dirt.'",
    "Did you know Gladius plays the lute? Badly, but with great passion.",
    "I rob people of their gold. Not you, of course. You look too stabby.",
    "I haven't had a shower in a month. Don't come any closer, please.",
    "Punch me! Go on, right in the arm. I want to say a hero punched me.",
    "I can stand as still as a tree. Watch. ...See? Did you see that?",
    "Would you sign my wife's forehead? She won't mind. She's asleep.",
    "I bought a fine dagger once. Next morning it had turned to scrap.",
    "I miss my home. I'm standing outside it, but I still miss it.",
    "Stand still, I want to shoot an apple off your head. For practice.",
};

// Everyday chatter once the Matron is down. Entries 9 to 16 offer items, and entry 23 also counts
// as a gift through the list's extra value. The first 50 lines of kEverydayBeforeMatron repeat
// these in the same order, apart from small wording changes at entries 11 and 38. Both lists use
// the same gift slots, so inserting a line into one list but not the other shifts which lines hand
// over gifts in that list.
constexpr std::array<const char*, 50> kEverydayAfterMatron = {
    "Hey there stranger, I've never seen you around before.",
    "There's something about you. An air. Possibly a smell.",
    "Haven't I seen your face before? On a wanted poster, maybe?",
    "I saw you fighting out there. Folks around here admire that.",
    "Look at the arms on you! You must lift cows for breakfast.",
    "Are you a hero or a killer? It's hard to tell from here.",
    "Don't look now, but a potato has been watching you from afar.",
    "Did you see the monster they just nabbed by the well? Huge thing.",
    "I have a few things here you could use. Take them, go on.",
    "A messenger left these items for you. He wouldn't say who sent them.",
    "Brave wanderer, please take this as a token of my thanks!",
    "I dug this up from behind my house. It's garbage, but it's yours.",
    "Here, this might be of some use to you on the road.",
    "Aren't these the items you were looking for? Take them.",
    "Please accept this humble offering, traveller.",
    "I found this out back by the woodpile. I think it suits you.",
    "Spare some food? Or gold? Or food bought with gold?",
    "I used to wander like you. Then I sat down and never got up.",
    "These boots have walked a thousand miles. They smell like it too.",
    "Recycle your old swords! Bring them to Old Gus. Gus needs swords.",
    "I could really go for a baked potato right about now.",
    "I don't usually talk to strangers. Oh no. I'm doing it now.",
    "Sometimes I get this odd craving to shove a potato in my eye.",
    "What are you staring at? Oh. Me. Carry on, then.",
    "Kill a monster for me, would you? Any one. I'm not picky.",
    "Am I in your way? I'm always in someone's way.",
    "My friend's pet rat can count to three. Then it bites you.",
    "The milkman is late again. Third time this week. Suspicious.",
    "My father warned me about strangers like you. Hello, stranger!",
    "No, that wasn't roadkill I was eating. It was... a hat.",
    "It's not the destination, it's the journey. And the snacks.",
    "Live in the moment. Like this pancake. It's gone now.",
    "Name's Agusta. Don't wear it out.",
    "My favourite hero? My mother. She fought a bear once. For a pie.",
    "Yes, I am exactly who you think I am. Please don't tell anyone.",
    "Nothing cures the soul like onion soup. Or the nose, for that matter.",
    "Whatever you do, never lend gold to a man named Ned.",
    "You seem confident. People look up to people like you.",
    "Spare your gold, friend. The market prices are a crime.",
    "I need a horse. Do you have a horse? Do you know a horse?",
    "My legs are so weary. I've been standing here since Tuesday.",
    "One step at a time, that's what I always say. Then I trip.",
    "I'm a quiet person. Very quiet. Shh. That was me being quiet.",
    "Be careful out there. There's danger ahead. And behind. Everywhere.",
    "Apples or potatoes? Think hard. This decides everything.",
    "An adventurer! I've always wanted to meet one. You'll do.",
    "Have you ever felt like you're being watched? Because you are.",
    "Well, I'd best get back to work. Or at least back to napping.",
    "My horse jumped into a lake last spring. Never came back out.",
    "You are the strangest person I've met all day. And it's a Monday.",
};

// Everyday chatter while the Matron still stands. The first 50 lines are the shared town talk with
// the same gift slots. Every line after entry 50 dreads or mocks the Matron, and none of them is a
// gift slot, because the gift range stops at 16 and the extra entry is 23.
constexpr std::array<const char*, 150> kEverydayBeforeMatron = {
    "Hey there stranger, I've never seen you around before.",
    "There's something about you. An air. Possibly a smell.",
    "Haven't I seen your face before? On a wanted poster, maybe?",
    "I saw you fighting out there. Folks around here admire that.",
    "Look at the arms on you! You must lift cows for breakfast.",
    "Are you a hero or a killer? It's hard to tell from here.",
    "Don't look now, but a potato has been watching you from afar.",
    "Did you see the monster they just nabbed by the well? Huge thing.",
    "I have a few things here you could use. Take them, go on.",
    "A messenger left these items for you. He wouldn't say who sent them.",
    "Brave soul, please take this as a token of my thanks!",
    "I dug this up from behind my house. It's garbage, but it's yours.",
    "Here, this might be of some use to you on the road.",
    "Aren't these the items you were looking for? Take them.",
    "Please accept this humble offering, traveller.",
    "I found this out back by the woodpile. I think it suits you.",
    "Spare some food? Or gold? Or food bought with gold?",
    "I used to wander like you. Then I sat down and never got up.",
    "These boots have walked a thousand miles. They smell like it too.",
    "Recycle your old swords! Bring them to Old Gus. Gus needs swords.",
    "I could really go for a baked potato right about now.",
    "I don't usually talk to strangers. Oh no. I'm doing it now.",
    "Sometimes I get this odd craving to shove a potato in my eye.",
    "What are you staring at? Oh. Me. Carry on, then.",
    "Kill a monster for me, would you? Any one. I'm not picky.",
    "Am I in your way? I'm always in someone's way.",
    "My friend's pet rat can count to three. Then it bites you.",
    "The milkman is late again. Third time this week. Suspicious.",
    "My father warned me about strangers like you. Hello, stranger!",
    "No, that wasn't roadkill I was eating. It was... a hat.",
    "It's not the destination, it's the journey. And the snacks.",
    "Live in the moment. Like this pancake. It's gone now.",
    "Name's Agusta. Don't wear it out.",
    "My favourite hero? My mother. She fought a bear once. For a pie.",
    "Yes, I am exactly who you think I am. Please don't tell anyone.",
    "Nothing cures the soul like onion soup. Or the nose, for that matter.",
    "Whatever you do, never lend gold to a man named Ned.",
    "You seem confident... others look up to people like you.",
    "Spare your gold, friend. The market prices are a crime.",
    "I need a horse. Do you have a horse? Do you know a horse?",
    "My legs are so weary. I've been standing here since Tuesday.",
    "One step at a time, that's what I always say. Then I trip.",
    "I'm a quiet person. Very quiet. Shh. That was me being quiet.",
    "Be careful out there. There's danger ahead. And behind. Everywhere.",
    "Apples or potatoes? Think hard. This decides everything.",
    "An adventurer! I've always wanted to meet one. You'll do.",
    "Have you ever felt like you're being watched? Because you are.",
    "Well, I'd best get back to work. Or at least back to napping.",
    "My horse jumped into a lake last spring. Never came back out.",
    "You are the strangest person I've met all day. And it's a Monday.",
    "I hope this awful Matron is dealt with!",
    "The Matron took my brother. Please, bring him back.",
    "Every night I bolt the door twice and pray she passes us by.",
    "Is it true the Matron eats potatoes whole? Skin and all?",
    "Please... anybody... stop the Matron!",
    "My mother says the Matron was once a kind woman. I don't believe it.",
    "She burned our farm. Our potatoes screamed. I still hear them.",
    "Don't say her name too loud. She listens for it on the wind.",
    "The Matron's shadow fell on our village and the crops turned grey.",
    "If you're going after the Matron, I'll pray for you. Quietly.",
    "My uncle went to face the Matron. We found only his left boot.",
    "I dreamt the Matron was knitting a sweater out of my hair.",
    "Who will save us from the Matron? You? Really? You?",
    "The children don't play outside anymore. Not since she came.",
    "They say the Matron has a thousand eyes. I say she needs glasses.",
    "My house is gone. My cow is gone. My potato patch is gone.",
    "Please, if you see the Matron, tell her I'm not home.",
    "The Matron sends her spiders at night. I sleep with a frying pan.",
    "I heard the Matron laughing in the hills. It sounded like hail.",
    "Someone has to stop the Matron before there's nothing left.",
    "The Matron took my sister's voice. Now she only hums.",
    "I used to sing in the square. Now I whisper, in case She hears.",
    "Our priest went to reason with the Matron. He came back bald.",
    "Grandmother says the Matron is older than the mountains.",
    "The Matron took my best friend. Also my second-best friend.",
    "Every time the wind howls I think it's her coming for us.",
    "The well has gone bitter since the Matron passed this way.",
    "She stole our harvest and left a single, smug potato behind.",
    "They say if you hear a lullaby at night, she's already inside.",
    "I can't sleep. Every creak of the floor sounds like the Matron.",
    "The Matron made my goat forget who I am. He won't look at me.",
    "My husband says the Matron is just a story. My husband is missing.",
    "If the Matron comes, I'm hiding in the potato cellar. Don't tell.",
    "She cursed the bakery. All the bread comes out screaming now.",
    "Do you think the Matron can be reasoned with? No? Didn't think so.",
    "The Matron took our home. We sleep under the bridge now.",
    "Black birds circle over the hills where she lives. Always black.",
    "My children ask when the Matron will leave. I don't know what to say.",
    "I saw the Matron once, from far away. I haven't blinked since.",
    "Someone said the Matron can't cross running water. I hope so.",
    "She took my father's potatoes. He hasn't stopped weeping.",
    "The Matron's voice comes through the keyhole some nights.",
    "I tried to fight the Matron once. I lost. Look at my eyebrows.",
    "They say she feeds on fear. I must be her favourite meal.",
    "My neighbour swears the Matron lives in his chimney now.",
    "Every village east of here is empty. She came through them all.",
    "The flowers won't bloom anymore. Not while the Matron lives.",
    "I keep a sack packed by the door. When she comes, I run.",
    "The Matron turned the miller into a mouse. He still grinds corn.",
    "Please, end this. I just want to sleep through the night again.",
    "She took my wife. She took my dog. I'm keeping the potato.",
    "The old folk say the Matron wasn't always so hungry.",
    "Rumor has it she knits shrouds for everyone she's ever met.",
    "My house creaks her name. I'm moving to a tent.",
    "I buried my family's silver so the Matron won't find it.",
    "When the moon turns red, the Matron walks. It was red last night.",
    "The Matron's children crawl out of the ground after the rain.",
    "I miss my cousin. The Matron has him now, wherever that is.",
    "She knows where you sleep. She knows where everyone sleeps.",
    "The sky is falling, the sky is falling!",
    "Even the rats have fled town. Smart rats.",
    "My potatoes sprout teeth now. I blame the Matron.",
    "If you die facing the Matron, can I have your boots?",
    "They found another one in the woods this morning. Pale as milk.",
    "I wrote the Matron a strongly worded letter. No reply yet.",
    "My friends went to the hills. Only their echoes came back.",
    "I hear her singing under the floorboards. Always the same song.",
    "Our mayor signed a treaty with the Matron. Then he vanished.",
    "Do you hear that? No? Good. Let's keep it that way.",
    "My brother swore he'd stop her. He swore a lot, my brother.",
    "The Matron took the colour out of our town. Everything is grey.",
    "I'd flee, but where to? She's everywhere, isn't she?",
    "My little girl draws the Matron in her sleep. With both hands.",
    "The cemetery is full. They've started burying folk in the garden.",
    "I used to love the night sky. Now I can't look up.",
    "I lost my home, my wife and my potatoes. In that order.",
    "Someone please stop her before she reaches the capital.",
    "A potato a day keeps the Matron away. So far it hasn't worked.",
    "Her spiders are in my cupboard. I eat standing outside now.",
    "Rumor has it that The Matron is... a potato.",
    "The Matron took my twin. I see him in the mirror and I weep.",
    "She whispers to the wells. Don't drink the water after dark.",
    "Have you seen my son? Short, freckles, taken by the Matron.",
    "The church bells ring by themselves at midnight now.",
    "I tried to sell my house. Nobody wants to live near the Matron.",
    "My grandmother fought the Matron's mother. It didn't end well.",
    "The crops rot the moment they come out of the ground.",
    "Is it safe to travel east? No? I'll stay here and shake, then.",
    "Our cat won't stop hissing at the hills. She knows.",
    "The guards won't go out past the gates anymore. Cowards, all.",
    "She came for the old baker in his sleep. No more sweet rolls.",
    "I dream of a world without her. It's a very short dream.",
    "Every morning there are fewer of us at the market.",
    "My father fought the Matron's army. He never talks about it.",
    "If you do face her, aim for the heart. If she has one.",
    "The river runs black from her hills some mornings.",
    "I haven't seen the sun in weeks. Just grey, grey, grey.",
    "The Matron took my voice once. I got it back. Mostly.",
    "Sometimes I think the Matron is just lonely. Then I remember my farm.",
    "The Matron, she's coming after us...",
};

// Each list is built from its array's data and size, so its count follows the array length. The
// next two values bound the inclusive gift range, entries 9 to 12 here. The last value names one
// extra gift entry, and 0 means there is none.
const TownsfolkList kMatron{kMatronThanks.data(), kMatronThanks.size(), 9, 12, 0};
// Same shape and gift range as kMatron, over the Keeper thanks.
const TownsfolkList kKeeper{kKeeperThanks.data(), kKeeperThanks.size(), 9, 12, 0};
// The gift range runs to 14 so it covers the two extra offering lines of the Fallen thanks.
const TownsfolkList kFallen{kFallenThanks.data(), kFallenThanks.size(), 9, 14, 0};
// Entry 23 hands over a gift, though it speaks of none.
const TownsfolkList kAfterMatron{kEverydayAfterMatron.data(), kEverydayAfterMatron.size(), 9, 16,
                                 23};
// Shares kAfterMatron's gift slots, 9 to 16 plus entry 23. Entry 23 holds the same line in both
// lists, so the same gift with no mention of one happens here too. Drawn with the d150 roller, so
// the Matron lines from 51 onward come up often but never set the flag.
const TownsfolkList kBeforeMatron{kEverydayBeforeMatron.data(), kEverydayBeforeMatron.size(), 9, 16,
                                  23};

// Turns one die roll into one printed line. For example, a roll of 10 on kFallen selects
// entries[9], "A hero like you deserves a present...". That entry lies in 9 to 14, so
// townsfolkGift becomes 1 before the line prints. A roll of 15 prints plain chatter and leaves the
// flag as it was.
void printFrom(const TownsfolkList& list, void (*roll)()) {
  // The roller returns nothing and leaves its result in the global lastRoll. That value has to be
  // read right after this call, before anything else rolls and overwrites it.
  roll();
  int entry = static_cast<int>(lastRoll);
  // Any roll outside 1 to count falls back to entry 1, which is never a gift slot here, since
  // every range starts at 9 and no list's extra is 1. So a stray 0, or a 21 on a 20-line list,
  // prints the first line with no gift.
  if (entry < 1 || entry > list.count) entry = 1;
  // Marked before anything is printed; the printers never clear the mark.
  if (isGiftEntry(list, entry)) townsfolkGift = 1;
  // Rolls are 1-based and the array is 0-based, hence entry - 1. A roll of 20 on a 20-line list
  // reads entries[19], the last line.
  out() << list.entries[entry - 1] << "\n";
}

}  // namespace

// Both bounds are inclusive. With a range of 9 to 16 and extra 23, entries 9, 16 and 23 are gifts,
// while 8, 17 and 22 are not.
bool isGiftEntry(const TownsfolkList& list, int entry) {
  // The extraGift != 0 test makes 0 mean "no extra entry". Without it, a caller asking about entry
  // 0 on kMatron would get a match, because that list's extra field is 0.
  return (entry >= list.giftFrom && entry <= list.giftTo) ||
         (list.extraGift != 0 && entry == list.extraGift);
}

// Returns the Matron thanks list by const reference. The object lives at namespace scope for the
// whole run, so the reference never dangles, and callers can read its entries and gift slots
// without printing or rolling.
const TownsfolkList& matronThanksList() {
  return kMatron;
}
// Returns the Keeper thanks list, with gift slots 9 to 12 and no extra.
const TownsfolkList& keeperThanksList() {
  return kKeeper;
}
// Returns the Fallen thanks list, with gift slots 9 to 14 and no extra.
const TownsfolkList& fallenThanksList() {
  return kFallen;
}
// Returns the everyday list for after the Matron falls, with gift slots 9 to 16 plus entry 23.
const TownsfolkList& everydayAfterMatronList() {
  return kAfterMatron;
}
// Returns the before-Matron list, the one printTownsfolkLine draws from, even though the name
// leaves the Matron out.
const TownsfolkList& everydayList() {
  return kBeforeMatron;
}

// One d20 roll per call over the 20 Matron thanks. A roll of 9 to 12 sets townsfolkGift before the
// line prints.
void printMatronThanksLine() {
  printFrom(kMatron, rollD20);
}
// One d20 roll per call over the Keeper thanks. Entries 9 to 12 set townsfolkGift.
void printKeeperThanksLine() {
  printFrom(kKeeper, rollD20);
}
// Uses the d30 roller, the only thirty-line list. Entries 9 to 14 set townsfolkGift.
void printFallenThanksLine() {
  printFrom(kFallen, rollD30);
}
// Uses the d50 roller over the after-Matron chatter. Entries 9 to 16 and entry 23 set
// townsfolkGift.
void printTownsfolkLineAfterMatron() {
  printFrom(kAfterMatron, rollD50);
}
// Uses the d150 roller over the before-Matron chatter. Only entries 9 to 16 and 23 set
// townsfolkGift, so a roll above 50 always prints a Matron line with no gift.
void printTownsfolkLine() {
  printFrom(kBeforeMatron, rollD150);
}
