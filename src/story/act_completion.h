#pragma once

// The end of an act: the origin notice (Classic and Lunatic, once per account), the act flag,
// both files saved, the open book and the "(ACT n COMPLETE)" page, the act's closing story
// text (acts 1 and 2), then a fresh hub pass that runs the daily refresh. None comes back.
[[noreturn]] void completeAct1();
[[noreturn]] void completeAct2();
[[noreturn]] void completeAct3();
[[noreturn]] void completeAct4();
