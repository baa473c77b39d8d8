#pragma once
void handlePlayerDeath();
