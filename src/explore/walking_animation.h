#pragma once
void playWalkingAnimation();
