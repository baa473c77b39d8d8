#pragma once
void playTitleAnimation();
