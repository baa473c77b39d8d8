#pragma once

#include <span>
#include <string>

// The three parts of the last charm name and the name they make.
extern std::string charmNameHead;
extern std::string charmNameTail;
extern std::string charmNameKind;  // with its leading blank
extern std::string generatedCharmName;

// Builds a new charm name; lastRoll is left holding the kind roll (1 to 10).
void buildCharmName();
void rollCharmNameHead();
void rollCharmNameTail();
void rollCharmNameKind();
void joinCharmName();

// The words by face; an empty word marks a face that names nothing.
std::span<const char* const> charmHeadFaces();
std::span<const char* const> charmTailFaces();
std::span<const char* const> charmKindFaces();
