#pragma once

// The move panel under the battle screen, ending at the ">" prompt. Drawing it marks the
// battle as on screen and spends one turn of an active Mantra. With the enemy down it draws
// no panel: it shows the weapon, plays the death sound, waits for Enter and goes on to the
// victory without coming back.
void showSkillMenu();
