/*
 * Holds the role credits as constant data. Each role's names are a constexpr std::array. A
 * CreditGroup pairs a heading with a span over one of those arrays, and each page is an array of
 * groups. kPages gives the seven pages in showing order. Every span points into static arrays, so
 * what creditRolePages returns stays valid for the whole run. creditPageTrailingBlanks rebuilds
 * the page height from the same layout that the role page prints, which lets the data's shape be
 * checked.
 */
#include <array>

#include "cinematics/credits.h"

namespace {

// Seven pages of roles; every page with its blanks fills 24 rows above the key prompt.
constexpr std::array kDevelopmentLead{"Orsolya Brandvik"};
constexpr std::array kMarketingLead{"Tamsin Okonkwo-Reyes"};
constexpr std::array kMusic{"Halvard Ptacek"};
constexpr std::array kQaWriting{"Idris Vellacourt"};
constexpr std::array kArtist{"Mirela Sandoval"};

constexpr std::array kWritingLead{"Casimir Dunmore"};
constexpr std::array kExecutiveProducer{"Beatrix Hollowell"};
constexpr std::array kProducers{"Anselm Kettridge", "Yusra Fairweather", "Lorcan Abernethy"};

constexpr std::array kPrimaryDesign{"Orsolya Brandvik"};
constexpr std::array kAdditionalDesign{"Teodor Marchetti", "Wren Castellane",   "Ingrid Solberg",
                                       "Mateus Farrow",    "Priya Lindqvist",   "Oskar Brennagh",
                                       "Delphine Achebe",  "Ruairi Thistlewood"};

constexpr std::array kAdditionalArt{"Saskia Varnholt", "Emeka Drummond", "Lisbet Orrin",
                                    "Jun-ho Petrakis"};
constexpr std::array kAdditionalWriting{"Clement Haverstock", "Noor Ellingsen", "Agathe Moravec",
                                        "Bram Quillfeather",  "Sunniva Castro", "Pellam Greaves"};
constexpr std::array kAdditionalProgramming{"Vidar Okafor", "Henrike Saltmarsh",
                                            "Tobiah Lanceford"};

constexpr std::array kIconArt{"Marisol Tennant"};
constexpr std::array kSeniorTesters{"Gideon Ashgrove", "Elowen Bergqvist"};
// Ten names make the longest group. Page 5 comes to 2 + (2 + 3 + 11) + 4 = 22 rows, which leaves
// only 2 trailing blanks.
constexpr std::array kTesters{"Rafferty Stoke",   "Ilse Warrender",  "Dmitri Oakhollow",
                              "Keziah Montrose",  "Fenwick Adeyemi", "Sabine Crowther",
                              "Lucan Harrowgate", "Minna Tolvanen",  "Ezra Blackthorn",
                              "Oriane Calloway"};

// A second "[Testers]" heading carries the list on to page 6, since page 5 has two rows to spare.
constexpr std::array kMoreTesters{"Jovan Redfern", "Tilde Margrave", "Corwin Asplund",
                                  "Hesper Nakamura", "Ambrose Pennick"};
constexpr std::array kWebDevelopment{"Soren Ledbetter", "Ayla Fenwright", "Quentin Marsh",
                                     "Rosalind Ibarra"};
constexpr std::array kStoreIconArt{"Niamh Holloway"};

constexpr std::array kCommunity{"Bartholomew Cray", "Linnea Okoro",  "Gwydion Parr",
                                "Celestine Rook",   "Magnus Ellery", "Tova Brightwater"};
constexpr std::array kLegacyTeam{"Aurelio Venn", "Hedda Stromberg", "Piotr Ashdown",
                                 "Winifred Calder"};
constexpr std::array kInMemory{"Old Barnaby, the studio cat"};

// Five one-name groups give 2 + 5 × 2 + 4 × 2 = 20 rows, so this page gets 4 trailing blanks.
constexpr CreditGroup kPage1[] = {
    {"[Development Lead]", kDevelopmentLead},
    {"[Marketing Lead]", kMarketingLead},
    {"[Music & SFX]", kMusic},
    {"[Quality Assurance Lead & Writing]", kQaWriting},
    {"[Artist]", kArtist},
};
constexpr CreditGroup kPage2[] = {
    {"[Writing Lead]", kWritingLead},
    {"[Executive Producer]", kExecutiveProducer},
    {"[Producers]", kProducers},
};
constexpr CreditGroup kPage3[] = {
    {"[Primary Game Design]", kPrimaryDesign},
    {"[Additional Game Design]", kAdditionalDesign},
};
constexpr CreditGroup kPage4[] = {
    {"[Additional Art]", kAdditionalArt},
    {"[Additional Writing]", kAdditionalWriting},
    {"[Additional Programming]", kAdditionalProgramming},
};
constexpr CreditGroup kPage5[] = {
    {"[Icon Art]", kIconArt},
    {"[Senior Testers]", kSeniorTesters},
    {"[Testers]", kTesters},
};
constexpr CreditGroup kPage6[] = {
    {"[Testers]", kMoreTesters},
    {"[Web Development]", kWebDevelopment},
    {"[Store Page Icon Art]", kStoreIconArt},
};
constexpr CreditGroup kPage7[] = {
    {"[Community Management]", kCommunity},
    {"[Legacy Team]", kLegacyTeam},
    {"[In Memory Of]", kInMemory},
};

// Each brace pair builds a CreditPage whose span takes its size from the group array. The order
// here is the order the pages are shown.
constexpr CreditPage kPages[] = {{kPage1}, {kPage2}, {kPage3}, {kPage4},
                                 {kPage5}, {kPage6}, {kPage7}};

}  // namespace

std::span<const CreditPage> creditRolePages() {
  return kPages;
}

// Worked for page 3: 2 opening blanks, plus 1 + 1 and 1 + 8 for the two groups, plus one gap of 2,
// gives 15 rows and 9 blanks. A page taller than 24 rows gives a negative count, and the printing
// loop then adds nothing.
int creditPageTrailingBlanks(const CreditPage& page) {
  int rows = 2;  // the page opens with two blank lines
  for (const CreditGroup& group : page.groups) rows += 1 + static_cast<int>(group.names.size());
  rows += 2 * (static_cast<int>(page.groups.size()) - 1);
  return 24 - rows;
}
