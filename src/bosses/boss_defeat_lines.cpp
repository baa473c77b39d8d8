/*
 * Holds the defeat-line pools of eleven bosses plus the stone voice, and prints one chosen line
 * per call. Each public function passes its pool to printPoolLine, which rolls 1 to 10 on
 * diceEngine and prints the matching line after the prefix. The stone-voice pool serves twice: the
 * final boss's parting words come from it, and kRockOfAgesLines exposes it to the act-3 and act-4
 * intro taunts.
 */
#include "bosses/boss_defeat_lines.h"

#include <array>

#include "runtime/print_stream.h"
#include "runtime/random.h"

namespace {

using Pool = std::array<const char*, 10>;

// A Pool has exactly ten slots. A list longer than ten will not compile, while a shorter one
// compiles with the spare slots null, and printPoolLine can still pick any of the ten. Lines are
// stored without the prefix.
const Pool kMysticGuardian = {
    "I was just five days from retirement...",
    "Hell's bells! They toll for me...",
    "The gate... is yours... guard it better than I did.",
    "A thousand years of watching, and I never saw you coming.",
    "Take the orb. It was always heavier than it looked.",
    "Tell the stones I did my duty.",
    "My blade... it finally rests.",
    "Who will guard the guardian now?",
    "I should have asked for a fourth lock.",
    "Go on, then. Chaos is waiting for you.",
};

const Pool kCrusher = {
    "I HAVE REGRETS.",
    "IS THIS PAIN?",
    "NO MORE HUGS. ONLY SLEEP.",
    "MY CLAW... IT WAS MY FAVOURITE CLAW.",
    "YOU WIN THE GAME OF TAG.",
    "CRUSHING PROTOCOL... CRUSHED.",
    "PLEASE RECYCLE ME RESPONSIBLY.",
    "I ONLY WANTED A FRIEND.",
    "SYSTEMS FAILING. FEELINGS... ALSO FAILING.",
    "TELL H-001 I SAID BEEP.",
};

const Pool kMachinist = {
    "Curiouser and curiouser...",
    "Unexpected. Many notes to take. Leave.",
    "My calculations were flawless. You were not in them.",
    "Fascinating. I appear to be leaking.",
    "Someone fetch my notebook. And a tourniquet.",
    "The nanomachines... they never listen.",
    "A setback. Merely a setback. A large, bloody one.",
    "Have you seen her? Tell her... no, never mind.",
    "I shall rebuild. Bigger. With more screws.",
    "Hypothesis rejected. Specimen superior. How irritating.",
};

const Pool kKeeper = {
    "Unacceptable results.",
    "Self-destruct imminent.",
    "Enforcement unit... offline.",
    "Authorisation revoked. By you. How?",
    "Report filed: subject could not be squished.",
    "Warranty void. Warranty void. Warranty void.",
    "Returning to storage. Permanently.",
    "The Machinist's nanomachines lied to me.",
    "Error: keeper has nothing left to keep.",
    "Compliance... was... optional... after all.",
};

const Pool kAdam2 = {
    "I'll be back.",
    "*blue screen of death*",
    "Rebooting in safe mode... safe mode not found.",
    "Saving progress... save failed.",
    "You have closed A.D.A.M. 2.0. Send error report?",
    "Version 3.0 will remember this.",
    "Out of memory. Out of time. Out of luck.",
    "Uninstalling self. Please wait.",
    "Segmentation fault. Core dumped. Feelings dumped.",
    "Goodbye, World.",
};

const Pool kPenitent = {
    "GIVE ME MORE.",
    "Can we do that again?",
    "At last... a pain worth confessing.",
    "My sins are paid in full.",
    "The pole... hold me up... just once more.",
    "Thank you. Truly. That was exquisite.",
    "I asked for punishment. You delivered.",
    "Forgive me. Or do not. Both hurt nicely.",
    "My penance ends. Yours begins.",
    "Blood for blood. Fair trade.",
};

const Pool kTribunal = {
    "Do not tread on me!",
    "We are groupthink. We never die.",
    "The court is adjourned. Forever.",
    "Three minds, one defeat. Unanimous.",
    "We object! Overruled... by you.",
    "Our verdict was premature.",
    "We shall appeal this in the next life.",
    "Dissent noted. Dissent... victorious.",
    "Order! Order... order...",
    "We disagree on everything but this: you hit hard.",
};

// The stone voice is stored bare like the other pools. It is read through kRockOfAgesLines by The
// Megalith's taunts, which add the prefix to each line, and by the final boss's intro, which adds
// it to the picked line. Editing it changes both intros and the final boss's parting words.
const Pool kRockOfAges = {
    "Behold the rock of ages.",
    "Rock solid. You will lose.",
    "Mountains do not bow. They only wait.",
    "I was old when the sea was young.",
    "Stone remembers every blow. Stone forgives none.",
    "Chip at me all you like. I am the quarry.",
    "You are weather. I am the cliff.",
    "2,000 years can give you such a kink in the neck.",
    "Granite does not bleed, little one.",
    "Crumble, and be part of me.",
};

// The Megalith's parting words come from this pool, not from the stone lines its taunts use.
const Pool kMegalith = {
    "The stone age is ending...",
    "Even the strongest rock will wear.",
    "Cracks... everywhere... cracks.",
    "I was a mountain once. Now I am gravel.",
    "My barrier... shattered like glass.",
    "Lasers... were not enough. Noted.",
    "Erosion comes for us all. You are quick erosion.",
    "Build a wall from my pieces. It will be a good wall.",
    "Dust to dust. Stone to dust.",
    "I will be a pebble in your boot forever.",
};

const Pool kRevenant = {
    "This is how my plans end? Pathetic.",
    "I'm all burnt out. Getting too old for this.",
    "The fire goes out. The smoke remembers.",
    "I have died before. It never gets easier.",
    "My wings... they were so beautiful in the flames.",
    "The night will call me back. It always does.",
    "You fought like a wildfire. Respect.",
    "Ashes, ashes... I fall down.",
    "Next time, I bring more fire.",
    "I am returning to the embers. Do not follow.",
};

const Pool kMatron = {
    "This war is far from over!",
    "Your faith was stronger than mine...",
    "My children... will avenge me.",
    "The bile dries. The brood remains.",
    "You have won a battle. The hive wins wars.",
    "I birthed armies. You killed one mother.",
    "How... how does a mortal stand so long?",
    "Remember my name when the swarm comes.",
    "My reign ends... but my hunger does not.",
    "The Fallen was right about you.",
};

const Pool kLegionWarrior = {
    "I don't need your pity!",
    "You think you've won. That's cute.",
    "The Legion has a thousand more like me.",
    "My shield... cracked... impossible.",
    "Report to command: path lost. Warrior lost.",
    "You walk the path now. It walks you back.",
    "My orders were simple. You were not.",
    "Tell the Guardian I held the line... for a while.",
    "Fall back... fall back... fall...",
    "One soldier down. The Legion marches on.",
};

// The roll of 1 to 10 is shifted to an index of 0 to 9, so a roll of 1 prints pool[0] and a roll
// of 10 prints pool[9]. The prefix and the newline are written here, which is why no pool line
// holds them.
void printPoolLine(const Pool& pool) {
  out() << "  BOSS: " << pool[uniformInt(diceEngine, 1, 10) - 1] << "\n";
}

}  // namespace

// An exported span over the whole ten-line array. The array has static storage, so the span stays
// valid for the program's run, and every reader sees a size of ten.
const std::span<const char* const> kRockOfAgesLines{kRockOfAges};

// Each print function is a single call with its own pool, except the last one, which reuses the
// stone voice.
void printMysticGuardianDefeatLine() {
  printPoolLine(kMysticGuardian);
}
void printCrusherDefeatLine() {
  printPoolLine(kCrusher);
}
void printMachinistDefeatLine() {
  printPoolLine(kMachinist);
}
void printKeeperDefeatLine() {
  printPoolLine(kKeeper);
}
void printAdam2DefeatLine() {
  printPoolLine(kAdam2);
}
void printPenitentDefeatLine() {
  printPoolLine(kPenitent);
}
void printTribunalDefeatLine() {
  printPoolLine(kTribunal);
}
void printMegalithDefeatLine() {
  printPoolLine(kMegalith);
}
void printRevenantDefeatLine() {
  printPoolLine(kRevenant);
}
void printMatronDefeatLine() {
  printPoolLine(kMatron);
}
void printLegionWarriorDefeatLine() {
  printPoolLine(kLegionWarrior);
}
void printInfernalGuardianDefeatLine() {
  // The final boss has no pool of its own and uses the same ten lines as its intro taunt, so its
  // taunt and its parting line can be the same words.
  printPoolLine(kRockOfAges);
}
