#pragma once

// The end of an act: its flag set, both files saved, back at the hub. None comes back.
void completeAct1();
void completeAct2();
void completeAct3();
