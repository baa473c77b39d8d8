/*
 * Implements the shared page helpers. Each row helper sets its colour, writes its text and returns
 * to colour 15, so callers can assume white afterwards.
 */
#include "manual/page_layout.h"

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

void pageBlank(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

void pageRow(int color, const std::string& text) {
  setTextColor(color);
  out() << text << "\n";
  setTextColor(15);
}

void pageBullet(const std::string& text) {
  pageRow(15, "     - " + text);
}

void pageListRow(const std::string& name, int width, const std::string& meaning) {
  std::string padded = name;
  // Only shorter names are padded. For example, "Fire" at width 9 becomes "Fire-----", while a
  // longer name is left as it is.
  if (static_cast<int>(padded.size()) < width) padded.append(width - padded.size(), '-');
  pageRow(15, "     - " + padded + ": " + meaning);
}

void pagePieces(std::initializer_list<PagePiece> pieces) {
  for (const PagePiece& piece : pieces) {
    setTextColor(piece.color);
    out() << piece.text;
  }
  setTextColor(15);
  out() << "\n";
}

// A blank row goes only between sections, never before the first or after the last.
void pageSections(std::initializer_list<PageSection> sections) {
  bool first = true;
  for (const PageSection& section : sections) {
    if (!first) pageBlank();
    first = false;
    pageRow(10, section.heading);
    for (const char* row : section.rows) pageRow(15, row);
  }
}

void pageCentredHeading(const std::string& text) {
  setTextColor(10);
  printCentered(text);
  setTextColor(15);
}

// If the cursor is already at row 24 or beyond, no rows are added and the prompt appears wherever
// the cursor is.
void padToPrompt() {
  // Pages start at the top of a cleared screen, so the cursor row counts the line ends.
  while (terminal.row < 24) out() << "\n";
  pauseForKey();
}

void finishPageScreen() {
  padToPrompt();
  runConsoleCommand("CLS");
}
