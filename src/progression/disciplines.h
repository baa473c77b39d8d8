#pragma once

#include <string>

// The Voice's offer of a discipline (the class's three, the Battlemage taking the Ranger's);
// stores the choice in disciplineName, writes the character file and returns.
void chooseDiscipline();
// The menu's header: rows 10 to 20 of a Voice picture rolled 1..3, in cyan.
void drawDisciplineHeader();
// Prints the entry of a discipline name with its key and two effect lines; false (and
// nothing printed) for a name that is no discipline, such as a class word.
bool printDisciplineEntry(const std::string& name);

void printMarauderDiscipline();
void printBerzerkerDiscipline();
void printBrawlerDiscipline();
void printShadowDiscipline();
void printRogueDiscipline();
void printThiefDiscipline();
void printTemplarDiscipline();
void printAvengerDiscipline();
void printPriestDiscipline();
void printSorcererDiscipline();
void printMesmerDiscipline();
void printFrostbornDiscipline();
void printShamanDiscipline();
void printRavagerDiscipline();
void printRitualistDiscipline();
void printHunterDiscipline();
void printMarksmanDiscipline();
void printDuelistDiscipline();
