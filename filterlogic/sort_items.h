// A sort text read item by item as the DataWindow reads it, and the test whether an item sorts on a given
// expression whatever its spelling. The grouped sort uses it to drop a column's own item, the pictures to
// find the direction a column is sorted in.
//
//   for (const SortItem& item : ReadSortItems("team A, (lookupdisplay(grade)) d")) ...
//   // {"team A", "team", ascending}, {"(lookupdisplay(grade)) d", "(lookupdisplay(grade))", descending}
//   SameSortExpression("(lookupdisplay(grade))", "LookupDisplay( Grade )");   // true
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrelmark {

struct SortItem {
    std::string_view text;        // the item as written, without outer blanks
    std::string_view expression;  // the item without its direction word
    bool descending = false;      // the direction word "D" (any case); "A" or none is ascending
};

// The non-empty items of `sort`, split at the commas outside parentheses and quotes.
std::vector<SortItem> ReadSortItems(std::string_view sort);

// True when the expressions `a` and `b` are written alike but for letter case and blanks outside quoted
// texts and for parentheses around the whole.
bool SameSortExpression(std::string_view a, std::string_view b);

// True when `item` sorts on one of `expressions`, as SameSortExpression tells.
bool SortsOnAny(const SortItem& item, const std::vector<std::string>& expressions);

// The expression of the display-value field of `column`: the text its code table or drop-down child shows.
std::string DisplayExpression(std::string_view column);

}  // namespace vandrelmark
