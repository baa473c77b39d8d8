/*
 * Shows the pamphlet found on the road and its fifteen letters. runPamphletEvent redraws the offer
 * until the player answers 1, a or A. On 1 it plays the screen transition, starts the cutscene
 * music and hands one randomly chosen letter to showLetter, which uncovers it line by line.
 * Whether the letter is read or skipped, the pamphlet counter and experience rise and the event
 * jumps to the hub. drawPamphletArt pads each leaflet row to full width, and the Brotherhood
 * pamphlet screen draws it as well.
 */
#include "explore/events/pamphlet.h"

#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "state/settings.h"

namespace {

// Fifteen rows of a three-panel leaflet, columns 22 to 58; each row is padded to 79.
constexpr std::array<const char*, 15> kLeaflet = {
    "                     ._________________________________._ ",
    "                     |\\  .------.  |  .------. |.-----.| \\",
    "                     | \\ | A  A |  |  | V  V | || X x || \\",
    "                     |  \\|  \\/  |  |  |  \\/  | || ### || \\",
    "                     |   |  /\\  |  |  |  ++  | |'-----'| \\",
    "                     |   '------'  |  '------' | ,,,,, | \\",
    "                     |   ########  |  ######## | ##### | \\",
    "                     |   ::: :::  .|. ::: :::  | :: :: | \\",
    "                     |   ######## `.' ######## | ##### | \\",
    "                     |   :: ::::   |  :::: ::  | ::: : | \\",
    "                     |   #######   |  #######  | ####  | \\",
    "                     |   ::: ::    |   :: :::  | :: :  | \\",
    "                     |   +  x  +   |  +  x  +  | + x + | \\",
    "                     |_____________|___________|_______|_/",
    "                      `------------'-----------'------'   ",
};

// There are fifteen entries to match kPamphletLetterCount. The first five are unsigned sermons
// with an empty signature, and the rest are signed letters. Each entry must fill all seven lines,
// since showLetter streams every one of them. The doubled outer braces belong to the std::array
// and its inner array, and each entry is written as {lines, signature}.
constexpr std::array<PamphletLetter, kPamphletLetterCount> kLetters = {{
    {{"Some worship demons. Truly powerful spirit beings who roam our land.",
      "They wear the light of angels as a borrowed cloak, and smile as they lie.",
      "They whisper that they are The Great One, come down to walk among us.",
      "They are not. They kneel to Lazarus, and the fallen kneel beside them.",
      "Every gift they hand you is a hook, and every hook has a line behind it.",
      "Whoever does not stand with the Brotherhood of Divinity stands deceived.",
      "You have been lied to."},
     ""},
    {{"Truly, our battle is not against flesh and blood...",
      "...but against the powers that crawl beneath the skin of this world.",
      "Spirits without faces, thrones without kings, and the darkness between.",
      "Lazarus and his demons labour day and night to turn you from the path.",
      "They would have you forget The Great One, who gives breath and takes it.",
      "All that lives is lent. All that dies is called home by his hand.",
      "There is no life apart from connection to him."},
     ""},
    {{"To those who say that we do not need the finer points of doctrine.",
      "You say love is enough. But love without truth is a ship without a keel.",
      "How will you know what to love, if no one has taught you what is good?",
      "Doctrine is the map. Love is the walking. One is lost without the other.",
      "The Brotherhood does not ask for your obedience. We ask for your honesty.",
      "So ask yourself, you who scorn the teaching: are you Divine,", "or Evil."},
     ""},
    {{"Now some of you may say that there are other ideologies...",
      "Other altars, other songs, other little gods carved out of river stone.",
      "We say to you plainly: there is one truth, and it does not share a throne.",
      "The Great One does not bargain. The Great One does not take turns.",
      "The idols of the valley are wood and paint and the wishes of frightened men.",
      "Permissiveness is a soft bed that rots beneath the sleeper.",
      "Divinity or permissiveness, make the call."},
     ""},
    {{"You are either for us or against us, we will not stop for you.",
      "But why stand against the tide when you could ride it home?",
      "The Brotherhood keeps its faithful fed, clothed and richly rewarded.",
      "Gold in this life. A seat of honour in the next. A name that is remembered.",
      "Places in paradise are limited, and the list grows longer every day.",
      "Speak to any brother wearing the white cord. Bring your tithe.", "Secure your reservation."},
     ""},
    {{"Dear Mister Geldak,", "Thank you for your audition for the role of Sir Pellam the Bold.",
      "Your voice carried to the back row and your sword work was spirited.",
      "Sadly, the costume department reports the armour would fit you as a tent.",
      "We could offer you the role of Troll Under the Bridge, or Pixie Number Four.",
      "Both parts are very well loved by the children. Please reply by Tuesday.",
      "We wish you every success, whatever the height of your ambitions."},
     "-Burough Gate Theatre"},
    {{"Tis the tale of a powerful wizard, perhaps the most powerful of all.",
      "Vudiv once turned a dragon into a teacup, then drank tea from it. Twice.",
      "He made the moon blink. He taught a mountain to sit down and apologise.",
      "Kings send him letters. Queens send him pies. He eats the pies first.",
      "When he sneezes, storms in the next kingdom over take the day off.",
      "His beard is said to hold three lost cities and a very confused goat.",
      "So mind your manners, traveller. Do not cross Vudiv. Nobody ever has twice."},
     "-Ultimate Vudiv Fan"},
    {{"To the principal of Westhill Highschool:",
      "Thank you for the kind note about my son's improvement in arithmetic.",
      "Since he borrowed that wizard book from your library, things have changed.",
      "He calls himself Vudiv now, wears my curtains as a robe, and waves a ladle.",
      "Yesterday he 'banished' the cat to the shed and declared the sink cursed.",
      "I would be grateful if the book could go missing. Quietly. Very quietly.",
      "With warm regards, and a kitchen that still smells faintly of sulphur,"},
     "-Mrs. Hemingsworth"},
    {{"Dear Mrs. Hemingsworth,",
      "We regret to inform you that your son has been given a week of detention.",
      "On Monday he struck three classmates with a broom while shouting spells.",
      "On Wednesday he tied the gym teacher's shoelaces together with a 'hex'.",
      "He insists he must be addressed as Vudiv, and will answer to nothing else.",
      "We kindly ask that he leave the ladle at home for the rest of the term.",
      "Please collect him at the east gate, where he is guarding a puddle."},
     "-Westhill Highschool"},
    {{"Are you having problems with your sword?",
      "Is it dull? Rusty? Does it squeak when you swing it at a goblin?",
      "Try GleamEdge, the polish that makes every blade shine like the noon sun!",
      "One rub and your sword cuts cleaner. Two rubs and it cuts itself a path.",
      "Warning: do not apply to the tongue, the eyes, or a sleeping relative.",
      "Order by carrier pigeon today and receive a FREE wand kit, glue included.",
      "Pigeons not included. Results not guaranteed. Swords sold separately."},
     "-DeathBringers Inc."},
    {{"Goddamnit Dumor!", "Mother tells me you have been saving up for a pet dragon. Again.",
      "Do you remember the lizard? The lizard that ate the neighbour's fence?",
      "A dragon is that lizard, but forty feet long and full of fire.",
      "You live in a straw house, Dumor. A STRAW house. Think about it for once.",
      "Buy a dog. Buy a goat. Buy a very large potato and name it Ember.",
      "Anything but a dragon. I am begging you as your older and wiser sibling."},
     "-Your Brother"},
    {{"Mr. Honore,", "We have received your complaint regarding the elf delivered on the ninth.",
      "You state he is 'too tall', 'sings at night' and 'refuses to make shoes'.",
      "Our records show he was sold as a Standard Woodland Elf, as described.",
      "Singing at night is a known feature and is listed in the small print.",
      "We cannot offer a refund, but we can offer 2% off your next order.",
      "Thank you for choosing us for all your elven needs."},
     "-Elves'R'us"},
    {{"Dear Rentomurder,",
      "Our house has been overrun with spiders, and they are not normal spiders.",
      "They scream when they see us. Then they run away, still screaming.",
      "Nobody in the family can sleep for the shrieking in the walls.",
      "Our neighbour says this is surely The Matron's doing. She may be right.",
      "We hear you are good at this sort of thing. We can pay in turnips.",
      "Please come soon. Bring earplugs. The spiders are very loud."},
     "-Gerbon Residence"},
    {{"To the illustrious Mr. Mandrok,",
      "It is my sad duty to announce the passing of the late Mr. Fischstyx.",
      "You have been named the sole heir to his vast fortune and three castles.",
      "To release the inheritance, a small processing deposit is required.",
      "The deposit is ninety thousand gold, payable to our office by Friday.",
      "Please do not tell anyone about this letter. It is very confidential.",
      "Congratulations on your great fortune, and our condolences, of course."},
     "-Legal Inc."},
    {{"Dear fan of Vudiv,", "You are cordially invited to the birthday of Vudiv the Amazing.",
      "There will be fireworks, a dancing bear, and a cake shaped like Vudiv.",
      "Vudiv will perform his famous trick of making a guest's purse disappear.",
      "The guest list is exclusive. Only the most devoted fans may attend.",
      "Gifts are expected. Gifts in cash only. Gifts in large cash only.",
      "Do not be late. Vudiv will know. Vudiv always knows."},
     "-Vudiv the Amazing"},
}};

// This copy sits in the file's anonymous namespace, so it doesn't clash with the same helper in
// the Brotherhood pamphlet file.
void printBlankRows(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

// The screen starts with two blank rows. Each text line is indented two spaces and followed by a
// blank row, so seven lines take fourteen rows. Either ending adds eight more rows, which keeps
// signed and unsigned letters at the same 24-row height.
void showLetter(const PamphletLetter& letter) {
  runConsoleCommand("CLS");
  printBlankRows(2);
  // The spause runs between lines but not after the seventh, so the last line appears together
  // with the signature and the final key pause.
  for (std::size_t i = 0; i < letter.lines.size(); ++i) {
    out() << "  " << letter.lines[i] << "\n";
    out() << "\n";
    // The letter is uncovered one line at a time.
    if (i + 1 < letter.lines.size()) runConsoleCommand("spause");
  }
  // Only the first character is tested, so an empty string marks an unsigned letter; the pointer
  // itself must not be null.
  if (letter.signature[0] != '\0') {
    printBlankRows(1);
    // The 54 spaces push the signature to start at column 55, near the right edge.
    out() << std::string(54, ' ') << letter.signature << "\n";
    // One blank row, the signature and six blank rows make eight, matching the unsigned branch.
    printBlankRows(6);
  } else {
    printBlankRows(8);
  }
  pauseForKey();
}

// Draws the offer screen without reading input; runPamphletEvent reads the answer after it. Every
// row is 79 wide: the title row is 32 + 14 + 33, and the prompt row is 27 + 1 + 1 + 15 + 1 + 6 +
// 28.
void drawOffer() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(11);
  out() << std::string(32, ' ') << ">> Pamphlet <<" << std::string(33, ' ') << "\n";
  setTextColor(15);
  printFrameLine();
  setTextColor(11);
  drawPamphletArt();
  setTextColor(15);
  printFrameLine();
  // The 1 and the A are printed in their own colours, and colour 15 is restored after each.
  out() << std::string(27, ' ') << "[";
  setTextColor(11);
  out() << "1";
  setTextColor(15);
  out() << "] Read  -or-  [";
  setTextColor(12);
  out() << "A";
  setTextColor(15);
  out() << "] Skip" << std::string(28, ' ') << "\n";
  out() << kFrameLine << "\n"
        << ">";
}

}  // namespace

// Returns a reference to the constant table, which lives for the whole program, so the reference
// never dangles.
const std::array<PamphletLetter, kPamphletLetterCount>& pamphletLetters() {
  return kLetters;
}

// Prints 18 rows: one blank row, the fifteen leaflet rows and two blank rows.
void drawPamphletArt() {
  const std::string blank(79, ' ');
  out() << blank << "\n";
  for (const char* row : kLeaflet) {
    std::string text = row;
    // resize pads a short row with spaces to 79 characters; a longer row would be cut to 79.
    text.resize(79, ' ');
    out() << text << "\n";
  }
  out() << blank << "\n" << blank << "\n";
}

void runPamphletEvent() {
  // Starting from a space makes the loop run at least once, and the current key is passed to
  // firstWordOr as its fallback.
  std::string key = " ";
  // Any other answer redraws the offer.
  while (key != "1" && key != "a" && key != "A") {
    drawOffer();
    key = firstWordOr(terminal.readLine(), key);
  }
  if (key == "1") {
    // Skipping with a or A goes straight to the reward, with no transition or music.
    playScreenTransition();
    musicChannel.playMusic("Audio/299_Cutscene.ogg", true, musicOff);
    // The drawn number is reduced by one to index the zero-based table.
    showLetter(kLetters[randomMod(kPamphletLetterCount, 1) - 1]);
  }
  // These lines run whether the letter was read or skipped; at level 5 the gain is 50 experience.
  pamphlets += 1;
  gainExp(10 * playerLevel);
  jumpToHub();
}
