/*
 * Holds 201 generated fantasy names and serves them three ways. fantasyNameList exposes the array
 * in order, pickFantasyName takes one uniform draw on randomTextEngine and returns a copy, and
 * printFantasyNames writes ten such picks to out(), one per line. Each pick advances the shared
 * engine, so printing the list also moves every later text draw along.
 */
#include <iterator>

#include "runtime/print_stream.h"
#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {
// Invented names in alphabetical order, then one plain given name.
const char* const kFantasyNames[] = {
    "Aegacthane",  "Aegerporeu", "Aelysidu",    "Aiall",       "Aicl",        "Alen",
    "Alioeam",     "Anicreus",   "Arnce",       "Arnisan",     "Artilem",     "Asserona",
    "Barthusis",   "Bemnotit",   "Biausthelyn", "Boro",        "Bosidae",     "Cenesaregd",
    "Ceriorusius", "Chusc",      "Cileu",       "Cisonel",     "Ctrsita",     "Cylerer",
    "Cysusoph",    "Daleamper",  "Deonanu",     "Dimury",      "Dithis",      "Doidiste",
    "Doponcemen",  "Dorax",      "Dormemo",     "Elylatel",    "Enalis",      "Eniletru",
    "Eprailyit",   "Ereronurg",  "Erunerolia",  "Esopori",     "Essa",        "Ethy",
    "Faele",       "Fale",       "Falluth",     "Gacedo",      "Gacicrea",    "Gaiameus",
    "Ganelusm",    "Gausus",     "Gdag",        "Gdasiar",     "Gegrialu",    "Gonem",
    "Grni",        "Haiuseneit", "Hedocrn",     "Hentalyl",    "Heonchae",    "Hesciteu",
    "Heuse",       "Hialesi",    "Hicthestali", "Hiuseanthet", "Hone",        "Hoteaetesa",
    "Iadus",       "Iandalus",   "Iausteu",     "Ilonethon",   "Ilymusamiu",  "Iono",
    "Itarnesicet", "Itusan",     "Jodastesy",   "Jodelil",     "Joniclu",     "Joniort",
    "Jonoius",     "Jont",       "Jonusialyto", "Jortasaen",   "Kreus",       "Kreustobrt",
    "Krialy",      "Kriasmulis", "Krithis",     "Kroni",       "Krybetipyia", "Lalersu",
    "Lempalusali", "Lepocaro",   "Lesitali",    "Lilus",       "Lipust",      "Liusilembia",
    "Luseusaro",   "Lusth",      "Lymusu",      "Macaricrt",   "Maiarore",    "Mbesiarole",
    "Merarian",    "Mesylathan", "Meulusouse",  "Meunon",      "Miaust",      "Milyme",
    "Mnon",        "Mosor",      "Motuthta",    "Musai",       "Musesis",     "Musmatr",
    "Nalelidodil", "Nciabrer",   "Neusers",     "Neususio",    "Ntaretesel",  "Nthae",
    "Nusy",        "Odeus",      "Oilylopabel", "Olctaron",    "Oleuletr",    "Olysus",
    "Onthes",      "Oprtereorp", "Opyler",      "Ortesusc",    "Osaneara",    "Osecri",
    "Ouso",        "Oxymeict",   "Poceocal",    "Pothar",      "Proe",        "Raxylom",
    "Rergdiae",    "Rgrericl",   "Riaro",       "Risc",        "Rnatan",      "Roci",
    "Ronesuni",    "Rontaseusi", "Rphior",      "Rthe",        "Rusthaei",    "Saiorobasiu",
    "Sareo",       "Sars",       "Sidi",        "Siustalcer",  "Sthotho",     "Taidi",
    "Teusmus",     "Thelusais",  "Thesstus",    "Thici",       "Thio",        "Thoni",
    "Thonist",     "Thuss",      "Tomait",      "Tuseus",      "Tusthido",    "Usanias",
    "Usano",       "Usegop",     "Usmusepa",    "Usolvisela",  "Usseusai",    "Ustes",
    "Usteset",     "Usther",     "Usthu",       "Ustronth",    "Viaeus",      "Vidauso",
    "Vidoera",     "Vileg",      "Vioitho",     "Viprer",      "Viseron",     "Visiun",
    "Xeiau",       "Xeiophegal", "Xenisas",     "Xetero",      "Xybiaph",     "Xymegonersi",
    "Ybomei",      "Ymeo",       "Yneles",      "Ynilegale",   "Yrsice",      "Yson",
    "Zeonole",     "Zesy",       "Harold"};
// 201 entries, so each name has a 1 in 201 chance per pick. "Harold" sits last with the same
// weight as every invented name. Across the ten picks of printFantasyNames it shows up at least
// once with a chance of about 1 - (200/201)^10, roughly 4.9%.
static_assert(std::size(kFantasyNames) == 201);
}  // namespace

// Returns a view of the static array, valid for the whole run and indexed in draw order.
std::span<const char* const> fantasyNameList() {
  return kFantasyNames;
}

std::string RandomText::pickFantasyName() {
  return pickFrom(kFantasyNames);
}

// Ten independent picks, each calling pickFantasyName and so each spending one engine draw.
// Nothing removes a name once it is drawn, so the same name can appear twice in one printout. Each
// name is followed by a bare "\n", which leaves the cursor at the start of a fresh line.
void RandomText::printFantasyNames() {
  for (int i = 0; i < 10; ++i) out() << pickFantasyName() << "\n";
}
