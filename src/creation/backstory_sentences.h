#pragma once

// The fixed sentences of the backstory screen, one table per line of the story. A drawn value
// n picks entry n - 1.
namespace creation {

extern const char* const kBirthSentences[50];
extern const char* const kUpbringingSentences[50];
extern const char* const kRegretSentences[50];
extern const char* const kHobbySentences[50];
extern const char* const kRecentDeedSentences[50];
extern const char* const kFaintingSentences[50];
// For the arrival draws 1 to 50; the draws 51 to 100 take a line of the text lists.
extern const char* const kArrivalSentences[50];
extern const char* const kReactionSentences[100];

}  // namespace creation
