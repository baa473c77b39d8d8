#pragma once
void rollEncounterLines();
