#pragma once
void showCharacterScreen();
