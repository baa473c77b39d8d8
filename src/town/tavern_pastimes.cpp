/*
 * Carries out the tavern's side activities, called from the tavern key table. Entertaining and
 * talking to oneself pick a line from a ten-row table with a d10, and some rows carry a mishap
 * that changes stock, patrons or HP. Drinking trades beer for entertainment energy up to a
 * tolerance that grows with each new spree. Bounties move through shared counters: taking sets a
 * target, kills elsewhere raise the count, and the next Q claims gold and loot. Lyssa's Rose, stab
 * and warn choices change the story states and set up the tavern business.
 */
#include "town/tavern_pastimes.h"

#include <functional>
#include <iterator>
#include <string>

#include "items/charm_offer.h"
#include "items/loot_drops.h"
#include "loot/chest_art.h"
#include "loot/stash_gifts.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/barkeep_plot.h"
#include "talk/lyssa.h"
#include "town/tavern.h"

namespace {

// The side effect attached to a pastime line, applied before the line is shown.
enum class Mishap { None, SpillBeer, PatronLeaves, LoseHp };

struct PastimeLine {
  const char* text;
  Mishap mishap;
};

constexpr PastimeLine kActs[] = {
    {"> You have placed a potato on your head and have started dancing.", Mishap::None},
    {"> You have started to rub potatoes all over your body.", Mishap::None},
    {"> You have stripped down to your underwear and are rubbing a potato.", Mishap::None},
    {"> You leap onto the counter and start singing a song about potatoes.", Mishap::None},
    {"> You leap around on the counter, knocking over a mug of beer.", Mishap::SpillBeer},
    {"> You start yelling loudly about moldy potatoes and sewer rats.", Mishap::None},
    {"> You accidentally trip onto one of the patrons. She leaves.", Mishap::PatronLeaves},
    {"> You grab a nearby bag of potatoes and start mashing them loudly.", Mishap::None},
    {"> You spin in circles and then strip down your to your underwear.", Mishap::None},
    {"> You laugh like a maniac while hitting yourself in the head.", Mishap::LoseHp},
};
static_assert(std::size(kActs) == 10);

constexpr PastimeLine kCrowd[] = {
    {"> The guests are slightly amused, but none of them have given you gifts.", Mishap::None},
    {"> One of the guests smirks, and almost hands you a gift, but doesn't.", Mishap::None},
    {"> The guests laugh, but you are saddened by the lack of gifts.", Mishap::None},
    {"> The guests faces are blank and unfeeling. They don't care for your act.", Mishap::None},
    {"> You don't get any reaction from the crowd. Nothing.", Mishap::None},
    {"> The crowd laughs at you, and a potato is thrown at your face.", Mishap::LoseHp},
    {"> The crowd snickers, but none of them will give you a gift.", Mishap::None},
    {"> The crowd starts mocking you, and one of the patrons leave.", Mishap::PatronLeaves},
    {"> After your performance, you accidentally break a beer mug.", Mishap::SpillBeer},
    {"> The crowd is silent. Waves of awkwardness waft over you.", Mishap::None},
};
static_assert(std::size(kCrowd) == 10);

constexpr const char* kSelfTalk[] = {
    "> Talking to myself sure is fun.",
    "> Sometimes I wish I could talk to myself more often.",
    "> You know, I really could get used to this.",
    "> Am I going crazy?",
    "> Hello?",
    "> Lyssa, you will be missed.",
    "> On some days, I just love talking to myself.",
    "> I wish I could talk to Lyssa, but I can't.",
    "> Hmm... what should I get Gladius for his birthday?",
    "> I wonder why I'm suddenly so introspective...",
};
static_assert(std::size(kSelfTalk) == 10);

// A twentieth of the HP, truncated, and only above 1 HP: never below 1.
void loseAFewHp() {
  // For example, 100 HP loses 5. Below 20 HP the twentieth truncates to 0, so nothing is lost.
  if (playerHp > 1) playerHp -= truncated(0.05 * playerHp);
}

void applyMishap(Mishap mishap) {
  switch (mishap) {
    case Mishap::SpillBeer:
      if (beerStock > 0) beerStock -= 1;
      break;
    case Mishap::PatronLeaves:
      // Not checked for zero. The tavern offers entertaining only with two or more patrons
      // waiting, and each of its two rolls sends away at most one.
      patronsWaiting -= 1;
      break;
    case Mishap::LoseHp:
      loseAFewHp();
      break;
    case Mishap::None:
      break;
  }
}

// Rolls a d10 on the table, applies the line's mishap and shows it.
void showPastimeRoll(const PastimeLine (&lines)[10]) {
  rollD10();
  // The roll gives 1 to 10, so subtracting one indexes the ten rows.
  const PastimeLine& line = lines[static_cast<int>(lastRoll) - 1];
  applyMishap(line.mishap);
  showTavernNotice(line.text);
}

void printGreen(double number) {
  setTextColor(10);
  out() << number;
  setTextColor(15);
}

void showBountyChest(const std::function<void()>& printLine) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawOpenChestArt();
  printFrameLine();
  setTextColor(10);
  printLine();
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}

void claimBounty() {
  // The claim is written by the item offer's save, with the reward: closing the window on
  // these pages leaves the bounty to claim again.
  tavernJobActive = 0;
  tavernJobKills = 0;
  tavernJobTarget = 0;
  tavernJobsDone += 1;
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIQuestDone", soundEffectsOff);
  printFrameLine();
  drawOpenChestArt();
  printFrameLine();
  setTextColor(10);
  out() << "  Bounty Complete: Item Rewarded!\n";
  setTextColor(15);
  printFrameLine();
  pauseForKey();
  // The gold reward is 1000 to 3000 at random, plus the price drift and 50 per player level. A d2
  // of 2 pays it; either way a loot drop follows.
  const double reward = randomMod(3000, 1000) + priceDrift + 50 * playerLevel;
  rollD2();
  if (lastRoll == 2) {
    showBountyChest([&] { out() << "  Bounty Complete: " << reward << " Gold Rewarded!\n"; });
    gold += reward;
  }
  rollLootDrop();
}

}  // namespace

bool canGiveLyssaRose() {
  return roseQuestState == 1 && lyssaQuestState == 0 && roses == 1;
}

bool lyssaContractOpen() {
  return strangerQuestState == 1 && lyssaQuestState == 0;
}

void drinkBeer() {
  // Tolerance grows by one at the first beer of each spree (drunkenness 0). For example, tolerance
  // 2 becomes 3: beers 1 and 2 each add energy, beer 3 leaves the player completely drunk, and
  // further beers hold drunkenness at 5, tolerance plus two.
  if (drunkenness == 0) drunkTolerance += 1;
  beerStock -= 1;
  drunkenness += 1;
  const char* message;
  if (drunkenness < drunkTolerance) {
    alehouseLevel += 1;
    message = "> You have drank a beer! Your entertainment ENERGY has increased! [";
  } else if (drunkenness == drunkTolerance) {
    message = "> You have drank a beer! You are now completely drunk! [";
  } else {
    if (drunkenness > drunkTolerance + 1) drunkenness = drunkTolerance + 2;
    message = "> You are way too drunk! You should probably stop drinking! [";
  }
  showTavernNotice([&] { out() << message << drunkenness << "/" << drunkTolerance << "]"; });
}

void entertainPatrons() {
  // The energy is spent before the rolls. A d6 of 3 gives a stash gift and skips the crowd's
  // reaction.
  alehouseLevel -= 1;
  showPastimeRoll(kActs);
  rollD6();
  if (lastRoll == 3) {
    receiveStashGift();
    return;
  }
  showPastimeRoll(kCrowd);
}

void talkAtTavern() {
  if (lyssaQuestState == 0) {
    talkToLyssa();
    return;
  }
  // Once Lyssa is gone, talking picks a line to oneself with a d10.
  rollD10();
  showTavernNotice(kSelfTalk[static_cast<int>(lastRoll) - 1]);
}

void runBounty() {
  if (tavernJobActive == 0) {
    tavernJobActive = 1;
    rollD10();
    // The target grows with the bounties done. For example, a roll of 4 after 2 done gives 7
    // enemies.
    tavernJobTarget = lastRoll + tavernJobsDone + 1;
    showTavernNotice([] {
      out() << "> Apparently there's a reward for slaying ";
      printGreen(tavernJobTarget);
      out() << " enemies.";
    });
  } else if (tavernJobActive == 1 && tavernJobTarget > tavernJobKills) {
    const double left = tavernJobTarget - tavernJobKills;
    showTavernNotice([left] {
      out() << "> Looks like I have to slay ";
      printGreen(left);
      out() << (left == 1 ? " more enemy." : " more enemies.");
    });
  } else if (tavernJobActive == 1) {
    claimBounty();
  }
}

void showLyssaRoseThanks() {
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIQuestDone", soundEffectsOff);
  printLyssaPage("> Oh my! How thoughtful of you! Here, have this...");
  delay(500);
  pauseForKey();
}

void giveLyssaRose() {
  // The Rose is spent and the errand closed before the charm is offered.
  roseQuestState = 2;
  roses = 0;
  showLyssaRoseThanks();
  rollCharmDrop();
}

void stabLyssa() {
  syringes = 0;
  strangerQuestState = 2;
  lyssaQuestState = 1;
  // The stab is saved before the scene runs, so closing the window mid-scene keeps Lyssa gone and
  // the syringe spent.
  saveCharacterFile();
  runLyssaSyringeScene();
  rerollTavernBusiness();
}

void warnLyssa() {
  // Not saved here: the trinket's offer saves the new state together with the charm, so
  // closing the window during the scene keeps both the warning and the charm to come.
  strangerQuestState = 3;
  lyssaQuestState = 1;
  runLyssaWarningScene();
  rerollTavernBusiness();
  rollCharmDrop();
}
