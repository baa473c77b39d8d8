#pragma once
void chooseEncounterHint();
