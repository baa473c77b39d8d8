#pragma once
void checkLevelUp();
void assignStatPoints();
