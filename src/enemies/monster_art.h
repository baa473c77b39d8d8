#pragma once

// Sounds of the current monsterKind on the monster effect bank; a word outside the twelve
// kinds plays nothing.
void playMonsterAppearSound();
void playMonsterDeathSound();
// A random "MABash1" .. "MASwipe3" hit, from a d15.
void playMonsterAttackSound();

// The kind pictures, each one of its kind's fixed pictures.
void drawDragonArt();
void drawSlimeArt();
void drawInsectArt();
void drawBirdArt();
void drawBeastArt();
void drawRobotArt();
void drawGiantRobotArt();
void drawBatArt();
void drawDemonArt();
void drawTitanArt();
// The human and skeleton figures, every part drawn at random.
void drawRandomHumanFigure();
void drawRandomSkeletonFigure();

// The picture of the current monsterKind; a word outside the twelve kinds draws nothing.
void drawEnemyArt();
// A random picture of eleven (never the skeleton), whatever the kind; the d11 is kept.
void drawRandomMonsterArt();
