// A sort text read item by item as the DataWindow reads it, and expressions told alike whatever their
// spelling.
#include "filterlogic/sort_items.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrelmark {
namespace {

// The items as "expression:A" or "expression:D", joined by "|".
std::string Read(std::string_view sort) {
    std::string out;
    for (const SortItem& item : ReadSortItems(sort)) {
        // An item adds at least ":A", so out is empty only before the first one, and a sort text
        // without items reads as "".
        if (!out.empty()) out += '|';
        out += std::string(item.expression) + (item.descending ? ":D" : ":A");
    }
    return out;
}

// A direction letter counts in either case and only after a blank or tab: "a d" is a descending,
// while "d" alone is an expression. Without a letter the item is ascending. Empty items between
// commas are dropped. A comma inside parentheses or quotes splits nothing, and ~' does not end a
// quoted text.
TEST(SortItemsTest, ItemsAndDirections) {
    const struct {
        const char* sort;
        const char* items;
    } cases[] = {
        {"", ""},
        {"emp_id A", "emp_id:A"},
        {"emp_id d", "emp_id:D"},
        {"emp_id", "emp_id:A"},
        {"status A,emp_id D", "status:A|emp_id:D"},
        {" status A , emp_id D ", "status:A|emp_id:D"},
        {"team A,,region D,", "team:A|region:D"},
        {"(lookupdisplay(grade)) A", "(lookupdisplay(grade)):A"},
        {"if(a > 1, 1, 2) D, b", "if(a > 1, 1, 2):D|b:A"},
        {"x + 1\tD", "x + 1:D"},
        {"if(a = 'x,y', 1, 2) A", "if(a = 'x,y', 1, 2):A"},
        {"if(a = 'x~',y', 1, 2) A", "if(a = 'x~',y', 1, 2):A"},
        {"d", "d:A"},
        {"a d", "a:D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        EXPECT_EQ(Read(c.sort), c.items);
    }
}

// Letter case and blanks count only inside quotes, and parentheses are dropped only where the pair
// encloses the whole expression. "(a)+(b)" begins and ends with one, but they are no pair, so it
// must not equal "a)+(b".
TEST(SortItemsTest, ExpressionsAlikeButForTheirSpelling) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"grade", "grade", true},
        {"GRADE", "grade", true},
        {"(lookupdisplay(grade))", "lookupdisplay(grade)", true},
        {"((LookupDisplay ( Grade )))", "lookupdisplay(grade)", true},
        {"(a)+(b)", "a)+(b", false},
        {"(a)+(b)", "a+b", false},
        {"grade", "grades", false},
        {"lookupdisplay(grade)", "lookupdisplay(dept)", false},
        {"if(a = 'X', 1, 2)", "if(a='X',1,2)", true},
        {"if(a = 'X', 1, 2)", "if(a = 'x', 1, 2)", false},
        {"if(a = 'x y', 1, 2)", "if(a = 'xy', 1, 2)", false},
        {"", "", true},
        {"()", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SameSortExpression(c.a, c.b), c.same);
        // Asked the other way round too, as the answer must not depend on which side is stripped.
        EXPECT_EQ(SameSortExpression(c.b, c.a), c.same);
    }
}

}  // namespace
}  // namespace vandrelmark
