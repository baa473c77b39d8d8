#pragma once

#include <string>
#include <vector>

// The story text opened last; both text players keep their argument here.
extern std::string storyTextPath;

// Shows a story text file, one framed paragraph per line, three to a screen, over the
// cutscene track. A missing or empty file shows nothing; the call always returns.
void playStoryText(const std::string& path);
// The same player over a dark speech track, for the pamphlets.
void playPamphletText(const std::string& path);

// Prints one paragraph at the cursor, wrapped at 75 columns; red when it opens with "[".
void printWrappedParagraph(const std::string& text);
// The whitespace-separated words of a text, in order.
std::vector<std::string> splitWords(const std::string& text);
// The wrapped text printWrappedParagraph prints (without its closing line break).
std::string wrapParagraph(const std::string& text);
