/*
 * Prints the outline of the hide. Each row is stored without its leading blanks, together with the
 * column where it starts. printRawHideRows pads every row with that many spaces, writes its text
 * and ends the line, without changing the colour.
 */
#include "pictures/raw_hide.h"

#include <iterator>
#include <string>
#include <string_view>

#include "runtime/print_stream.h"

namespace {

// Each row starts at its own column.
struct HideRow {
  // Counted from column 0. A value of 52 writes 52 spaces before the text.
  int firstColumn;
  std::string_view text;
};

constexpr HideRow kHideRows[] = {
    {52, R"hide(_.--.)hide"},
    {42, R"hide(_.-'"""""'     `.)hide"},
    {29, R"hide(_.--""'''"""'    ,    '   .  ;'.)hide"},
    {21, R"hide(_.-''""`    .    '   *    ,    .  '   ' \)hide"},
    {18, R"hide(,-'   ,    '    +    .   '   ;    '   .   ,|)hide"},
    {17, R"hide((    '   .    ;    '   0   .    *   '   .  '))hide"},
    {18, R"hide(\   .   =    '   ,    .   '    +   .   '  , })hide"},
    {19, R"hide()   ,   '   .   *   '    ;   .   ,   '  .__/)hide"},
    {19, R"hide(:  '   .   -   '   .  ,  ___...---'''''-')hide"},
    {20, R"hide(\   ,   '   .   .  __..-')hide"},
    {21, R"hide(\  '  .   ___..-')hide"},
    {22, R"hide(`-..__.-')hide"},
};
// Keeps the table at the twelve rows that the header promises.
static_assert(std::size(kHideRows) == 12);

}  // namespace

void printRawHideRows() {
  for (const HideRow& row : kHideRows) {
    out() << std::string(static_cast<std::size_t>(row.firstColumn), ' ') << row.text << "\n";
  }
}
