#pragma once

// A dig that finds nothing: a d10 (kept in lastRoll) picks one of ten notices.
void printDiggingLine();
