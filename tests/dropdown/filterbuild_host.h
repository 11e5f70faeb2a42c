// The host for the value-list and filter-building suites: the panel host on a grid with a column of every
// kind, the panel set to it as of_initialize leaves it (one value store per column, quick sort allowed)
// with its English texts, and a way to open it for a column as of_open does before the filling.
//
//   FilterBuildHost host;
//   host.AddGridRows({{"1", "Oslo", ...}});
//   host.SetColumn(2, "city");          // the panel's column variables for column 2, unfiltered
//   host.panel().of_getvalues("city");
//   host.ListItems();                    // "(Blank),Berlin,Oslo"
#pragma once

#include <string>
#include <vector>

#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark::testing {

// Columns, numbered as the service numbers them: 1 id (long), 2 city (char(40)), 3 qty (long),
// 4 price (decimal(2), format "#,##0.00"), 5 order_date (date, format "dd.mm.yyyy"), 6 stamp (datetime),
// 7 at (time), 8 photo (char(60) shown as pictures, 400 by 230), 9 ratio (real).
extern const char* const kFilterGrid;

class FilterBuildHost : public PanelHost {
  public:
    explicit FilterBuildHost(std::string_view definition = kFilterGrid);

    // Attaches a filter service to the grid with its nine columns and their header buttons, and gives it
    // to the panel as of_initialize does.
    n_cst_vandrelmark& AttachService();
    // The header button's tooltip of column `number`.
    std::string Tooltip(int32_t number);
    // The ids of the rows the grid shows, as "1,3".
    std::string ShownIds();
    // The two marks of the command rows and the list's check mark, as "active selected p_1".
    std::string Marks();

    // Sets the panel's column variables for column `number` named `name` with filter `filter`, as of_open
    // does; the kind comes from the grid.
    void SetColumn(int32_t number, const std::string& name, const rt::NString& filter = "");
    rt::dw::DataStore& store(int32_t number) { return *panel().ids_vandrelmark[number]; }
    rt::dw::DataWindow& list() { return panel().dw_vandrelmark->engine(); }

    // The items of a DataWindow on the value-list object, in row order, as "a,b,c"; with the check
    // states as "a:1,b:0" when `checks`.
    static std::string Items(const rt::dw::DataWindow& dw, bool checks = false);
    std::string ListItems(bool checks = false) { return Items(list(), checks); }
    std::string StoreItems(int32_t number, bool checks = false) { return Items(store(number), checks); }
    // The command rows' texts, "|"-separated.
    std::string ButtonTexts();

  private:
    std::shared_ptr<n_cst_vandrelmark> service_;
};

}  // namespace vandrelmark::testing
