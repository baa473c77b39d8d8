/*
 * Holds Lyssa's two tavern scenes as constant tables and plays both with one routine. A scene is
 * four options, each a span of pages, plus an ending span. runScene shows the greeting, redraws
 * the choice page until a valid key is typed, then plays the picked option's pages and the ending.
 * A page is either Lyssa's, with her title and portrait, or narration under a grey banner. Every
 * page clears the screen first and waits for a key after.
 */
#include "story/barkeep_plot.h"

#include <iterator>
#include <string>

#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "talk/townsfolk_portraits.h"

namespace {

// One-letter aliases keep each page of the tables on one row.
constexpr auto L = ScenePageKind::Lyssa;
constexpr auto N = ScenePageKind::Narration;

constexpr ScenePage kThrow[] = {
    {N, "> (You close your eyes and throw the syringe in Lyssa's general direction.)"},
    {N, "> (Even though a syringe makes for a poor projectile weapon, you get lucky.)"},
};
constexpr ScenePage kLunge[] = {
    {N, "> (You clumsily lunge at Lyssa with the syringe.)"},
    {N, "> What are you doing with that thing?!"},
    {N, "> (Lyssa tries to flee...)"},
    {N, "> (...but she slips and falls on the immaculately polished floors.)"},
    {N, "> (...hitting her head on a conveniently placed piece of furniture.)"},
};
constexpr ScenePage kStab[] = {
    {N, "> (Even though your mother taught never to listen to strangers...)"},
    {N, "> (...you take the syringe and proceed to stab Lyssa repeatedly.)"},
    {N, "> (You are *such* a kind and gentle person.)"},
};
constexpr ScenePage kApologize[] = {
    {N, "> (You awkwardly stammer through your apology to Lyssa before injecting her.)"},
    {N, "> (The look of bewilderment in her eyes doesn't help assuage your guilt.)"},
};
// Plays after whichever syringe option was picked, so the four options differ only in how the deed
// is done.
constexpr ScenePage kSyringeEnding[] = {
    {L, "> Auggggggghhhhhhhhhhhhhhhhhhhhhhh!!! Whyyyyyyyy!!! Why would you do that?!?!"},
    {L, "> I... I can't feel my..."},
    {L, "> ..."},
    {N, "> (Lyssa's eyes widen in shock as she slumps over.)"},
    {N, "> (The deed has been done. Lyssa is now deceased.)"},
    {N, "> (Disposing of her body in the back, you now feign ownership of the Tavern.)  "},
};
// Row order is key order: row i answers the key '1' + i, so reordering the rows changes which key
// picks which text.
constexpr SceneOption kSyringeOptions[] = {
    {" [1] Throw.", kThrow},
    {" [2] Lunge.", kLunge},
    {" [3] Stab.", kStab},
    {" [4] Apologize.", kApologize},
};
// Four rows, as BarkeepScene's options promise. Adding or dropping an option trips this check.
static_assert(std::size(kSyringeOptions) == 4);

constexpr ScenePage kInform[] = {
    {N, "> (You inform Lyssa of The Brotherhood's murder plot.)"},
    {L, "> LYSSA: They're after... me?"},
    {N, "> (You shrug, being unable to tell her anything else.)"},
    {L, "> LYSSA: ...I have to get out of here!"},
    {N, "> (Lyssa runs out of the tavern, screaming.)"},
    {N, "> (She has left behind a trinket.)"},
    {N, "> (You assume control of the tavern, not wanting to keep the patrons waiting.)"},
};
constexpr ScenePage kLie[] = {
    {N, "> (You tactfully suggest that Lyssa has been working very hard.)"},
    {N, "> (...and that she could use a vacation.)"},
    {L, "> LYSSA: Really? Hmm..."},
    {L, "> LYSSA: Maybe I have been working too hard. I should take a break. Toodles!"},
    {L, "> LYSSA: You're in charge while I'm gone."},
    {N, "> (Lyssa turns and leaves through the tavern's back door."},
    {N, "> (You notice that she has left a trinket behind.)"},
    {N, "> (You assume control of the tavern, not wanting to keep the patrons waiting.)"},
};
constexpr ScenePage kLookOut[] = {
    {N, "> (You suddenly duck, as if confronted by an imaginary enemy.)"},
    {N, "> (As Lyssa turns her head to face the threat, you give her a hard shove.)"},
    {N, "> (Lyssa stumbles through the Tavern's back door...)"},
    {N, "> (...a valuable trinket falls from her pocket.)"},
    {N, "> (Locking the door behind her, you assume control of the tavern.)"},
};
// The last five pages are copies of kInform's pages from the shrug onward, so this option ends
// exactly as Inform does. Editing those kInform pages changes both options.
constexpr ScenePage kNonsense[] = {
    {N, "> (You begin rambling on about robots, dragons and tall, hairy creatures.)"},
    {N, "> (Much to your surprise, Lyssa continually nods her head in agreement.)"},
    {N, "> (Finally, after many hours of word games and double entendres...)"},
    {N, "> (...you decide to tell Lyssa the truth.)"},
    {L, "> LYSSA: They're after... ME?!"},
    kInform[2],
    kInform[3],
    kInform[4],
    kInform[5],
    kInform[6],
};
// This scene's ending is empty, so each option's pages must carry the whole outcome, including
// Lyssa leaving.
constexpr SceneOption kWarningOptions[] = {
    {" [1] Inform Lyssa of the plot.", kInform},
    {" [2] Lie to her.", kLie},
    {" [3] Look out! Behind you!", kLookOut},
    {" [4] Spew nonsense.", kNonsense},
};
static_assert(std::size(kWarningOptions) == 4);

// Narration pages keep the same frame rows as Lyssa's page but put the grey banner where her title
// and portrait would sit.
void printNarrationPage(const char* line) {
  printFrameLine();
  printBlankLines(2);
  printGreySmallBanner();
  printBlankLines(1);
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
}

// Clears the screen and sets colour 15 here because neither page printer does either. Both leave
// the clear and the key wait to their caller.
void showPage(const ScenePage& page) {
  runConsoleCommand("CLS");
  setTextColor(15);
  if (page.kind == ScenePageKind::Lyssa) {
    printLyssaPage(page.line);
  } else {
    printNarrationPage(page.line);
  }
  pauseForKey();
}

void showPages(std::span<const ScenePage> pages) {
  for (const ScenePage& page : pages) showPage(page);
}

// The choice page until one of "1" to "4" is typed; the option's index.
std::size_t readChoice(const BarkeepScene& scene) {
  // Any word other than an option's key, such as "12" or "1.", redraws the whole page and reads
  // again. Only a valid key leaves the loop.
  for (;;) {
    runConsoleCommand("CLS");
    setTextColor(15);
    printFrameLine();
    out() << std::string(32, ' ') << "Lyssa, The Barkeep\n";
    printFrameLine();
    out() << "\n";
    drawLyssaPortrait();
    printFrameLine();
    out() << "> (Hmm...)\n";
    printFrameLine();
    for (const SceneOption& option : scene.options) out() << option.label << "\n";
    printFrameLine();
    const std::string word = readFirstWord();
    for (std::size_t i = 0; i < scene.options.size(); ++i) {
      // The key for index i is the single character '1' + i, so index 2 answers "3". The whole
      // first word must match.
      if (word == std::string(1, static_cast<char>('1' + i))) return i;
    }
  }
}

void runScene(const BarkeepScene& scene) {
  showPage({L, "> Hello there kind sir or madam!"});
  // readChoice only returns an index below options.size(), so this lookup stays in range.
  showPages(scene.options[readChoice(scene)].pages);
  showPages(scene.ending);
}

}  // namespace

const BarkeepScene lyssaSyringeScene = {kSyringeOptions, kSyringeEnding};
// Its ending is empty, so runScene's last showPages call shows nothing for this scene.
const BarkeepScene lyssaWarningScene = {kWarningOptions, {}};

// Prints down to the last frame line and stops, so showPage adds the clear before and the key wait
// after.
void printLyssaPage(const char* line) {
  printFrameLine();
  out() << std::string(32, ' ') << "Lyssa, The Barkeep\n";
  printFrameLine();
  out() << "\n";
  drawLyssaPortrait();
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
}

void runLyssaSyringeScene() {
  runScene(lyssaSyringeScene);
}

void runLyssaWarningScene() {
  runScene(lyssaWarningScene);
}
