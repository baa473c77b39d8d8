/*
 * Lists the story text files by path. The per-act texts are built as folder + name + ".dat", and
 * the four act scripts and 23 pamphlets are appended after them. storyTextFiles gives that
 * combined list. storyTestOrder is a separate hand-written list of short names and full paths used
 * by the "storytest" word. Each getter fills a function-local static on its first call and returns
 * that same vector afterwards.
 */
#include "cinematics/story_files.h"

#include <string>

namespace {
// The act folders and the file names inside them.
struct ActFolder {
  const char* folder;
  std::vector<const char*> names;
};

// There are 13 names each in acts 1 to 3 and 22 in act 4. With 4 scripts and 23 pamphlets, that
// makes 88 paths in storyTextFiles.
const std::vector<ActFolder>& actFolders() {
  static const std::vector<ActFolder> folders = {
      {"Terminal/Text/Act1/",
       {"terminalpre", "terminalpost", "doctorpre", "doctorpost", "reaperpre", "reaperpost",
        "guardianPre", "guardianPost", "guardianpre", "guardianpost", "fallenpre", "fallenpost",
        "act1end"}},
      {"Terminal/Text/Act2/",
       {"adampre", "adampost", "seekerpre", "seekerpost", "crusherpre", "crusherpost",
        "machinistpre", "machinistpost", "cynpre", "cynpost", "keeperpre", "keeperpost",
        "act2end"}},
      {"Terminal/Text/Act3/",
       {"adam2pre", "adam2post", "penitentpre", "penitentpost", "tribunalpre", "tribunalpost",
        "megalithpre", "megalithpost", "revenantpre", "revenantpost", "matronpre",
        "act3endsoftcore", "act3endclassic"}},
      {"Terminal/Text/Act4/",
       {"darkfirst",   "earthfirst",   "waterfirst", "windfirst", "firefirst", "lightfirst",
        "darkpre",     "earthpre",     "waterpre",   "windpre",   "firepre",   "lightpre",
        "darkpost",    "earthpost",    "waterpost",  "windpost",  "firepost",  "lightpost",
        "infernalpre", "infernalpost", "act4end",    "act4"}},
  };
  return folders;
}

}  // namespace

const std::vector<std::string>& storyTextFiles() {
  // The lambda is called on the spot, so the list is built once, when storyTextFiles is first
  // called.
  static const std::vector<std::string> files = [] {
    std::vector<std::string> all;
    for (const ActFolder& act : actFolders()) {
      // Names are joined as written, letter case included; for example this gives
      // "Terminal/Text/Act1/terminalpre.dat". "guardianPre" and "guardianpre" therefore become two
      // separate entries.
      for (const char* name : act.names) all.push_back(std::string(act.folder) + name + ".dat");
    }
    // The order callers see is fixed here: all act folders first, then the act scripts, then the
    // pamphlets.
    for (const std::string& path : actScriptFiles()) all.push_back(path);
    // Runs from 1 to kPamphletCount inclusive, giving b1.dat to b23.dat.
    for (int n = 1; n <= kPamphletCount; ++n) all.push_back(pamphletPath(n));
    return all;
  }();
  return files;
}

const std::vector<StoryTestEntry>& storyTestOrder() {
  // There are forty entries: 11 from act 1, 13 each from acts 2 and 3, and 3 from act 4. It has
  // none of the act-4 element texts and neither capitalised guardian name. Here act3endclassic
  // comes before act3endsoftcore, the reverse of the folder list.
  static const std::vector<StoryTestEntry> order = {
      {"terminalpre", "Terminal/Text/Act1/terminalpre.dat"},
      {"terminalpost", "Terminal/Text/Act1/terminalpost.dat"},
      {"doctorpre", "Terminal/Text/Act1/doctorpre.dat"},
      {"doctorpost", "Terminal/Text/Act1/doctorpost.dat"},
      {"reaperpre", "Terminal/Text/Act1/reaperpre.dat"},
      {"reaperpost", "Terminal/Text/Act1/reaperpost.dat"},
      {"guardianpre", "Terminal/Text/Act1/guardianpre.dat"},
      {"guardianpost", "Terminal/Text/Act1/guardianpost.dat"},
      {"fallenpre", "Terminal/Text/Act1/fallenpre.dat"},
      {"fallenpost", "Terminal/Text/Act1/fallenpost.dat"},
      {"act1end", "Terminal/Text/Act1/act1end.dat"},
      {"adampre", "Terminal/Text/Act2/adampre.dat"},
      {"adampost", "Terminal/Text/Act2/adampost.dat"},
      {"seekerpre", "Terminal/Text/Act2/seekerpre.dat"},
      {"seekerpost", "Terminal/Text/Act2/seekerpost.dat"},
      {"crusherpre", "Terminal/Text/Act2/crusherpre.dat"},
      {"crusherpost", "Terminal/Text/Act2/crusherpost.dat"},
      {"machinistpre", "Terminal/Text/Act2/machinistpre.dat"},
      {"machinistpost", "Terminal/Text/Act2/machinistpost.dat"},
      {"cynpre", "Terminal/Text/Act2/cynpre.dat"},
      {"cynpost", "Terminal/Text/Act2/cynpost.dat"},
      {"keeperpre", "Terminal/Text/Act2/keeperpre.dat"},
      {"keeperpost", "Terminal/Text/Act2/keeperpost.dat"},
      {"act2end", "Terminal/Text/Act2/act2end.dat"},
      {"adam2pre", "Terminal/Text/Act3/adam2pre.dat"},
      {"adam2post", "Terminal/Text/Act3/adam2post.dat"},
      {"penitentpre", "Terminal/Text/Act3/penitentpre.dat"},
      {"penitentpost", "Terminal/Text/Act3/penitentpost.dat"},
      {"tribunalpre", "Terminal/Text/Act3/tribunalpre.dat"},
      {"tribunalpost", "Terminal/Text/Act3/tribunalpost.dat"},
      {"megalithpre", "Terminal/Text/Act3/megalithpre.dat"},
      {"megalithpost", "Terminal/Text/Act3/megalithpost.dat"},
      {"revenantpre", "Terminal/Text/Act3/revenantpre.dat"},
      {"revenantpost", "Terminal/Text/Act3/revenantpost.dat"},
      {"matronpre", "Terminal/Text/Act3/matronpre.dat"},
      {"act3endclassic", "Terminal/Text/Act3/act3endclassic.dat"},
      {"act3endsoftcore", "Terminal/Text/Act3/act3endsoftcore.dat"},
      {"infernalpre", "Terminal/Text/Act4/infernalpre.dat"},
      {"infernalpost", "Terminal/Text/Act4/infernalpost.dat"},
      {"act4end", "Terminal/Text/Act4/act4end.dat"},
  };
  return order;
}

const std::vector<std::string>& actScriptFiles() {
  static const std::vector<std::string> files = {"Terminal/Text/act1.dat", "Terminal/Text/act2.dat",
                                                 "Terminal/Text/act3.dat",
                                                 "Terminal/Text/act4.dat"};
  return files;
}

// The number is written without padding or a range check. For example, 7 gives
// "Terminal/Text/Etc/b7.dat" and 0 gives b0.dat.
std::string pamphletPath(int number) {
  return "Terminal/Text/Etc/b" + std::to_string(number) + ".dat";
}
