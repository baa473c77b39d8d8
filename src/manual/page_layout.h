#pragma once

#include <initializer_list>
#include <string>

// Shared shape of the reference pages: coloured rows at the cursor, then the row budget that
// puts the key prompt on the bottom row.

void pageBlank(int count = 1);
// A whole row in one colour; colour 15 is set again afterwards.
void pageRow(int color, const std::string& text);
// "     - " and the text, in white.
void pageBullet(const std::string& text);
// "     - ", the name padded with '-' to `width`, ": " and the meaning, in white.
void pageListRow(const std::string& name, int width, const std::string& meaning);
// Coloured pieces on one row, each {colour, text}; ends the row and leaves colour 15.
struct PagePiece {
  int color;
  const char* text;
};
void pagePieces(std::initializer_list<PagePiece> pieces);
// Sections one after another with an empty row between them: a green heading at four
// blanks, then its white rows.
struct PageSection {
  const char* heading;
  std::initializer_list<const char*> rows;
};
void pageSections(std::initializer_list<PageSection> sections);
// A heading centred with printCentered in green, then colour 15.
void pageCentredHeading(const std::string& text);
// Empty rows down to row 24, the key prompt there, then a clear.
void finishPageScreen();
// The same without the clear (the ult/rage page leaves its text for the caller).
void padToPrompt();
