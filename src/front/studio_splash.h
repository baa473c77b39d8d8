#pragma once
void playStudioSplash();
void drawStudioLogo();
void drawCreditsHide();
