// The dialogs' suites: a scripted host with the add-on's DataWindow objects and dialog classes, a
// column's value store as the drop-down panel keeps one, and the steps a user takes in the dialogs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/s_vandrelmark_parms.h"
#include "dialogs/s_vandrelmark_restore_parms.h"
#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"
#include "platform/dw/datawindow.h"
#include "tests/support/host_fixture.h"

namespace vandrelmark::testing {

// Language columns of d_vandrelmark_languages.
inline constexpr int kEnglish = 2;
inline constexpr int kChinese = 3;
inline constexpr int kEmptyTexts = 4;
inline constexpr int kMostlyNull = 7;

class DialogTest : public ::testing::Test {
  protected:
    DialogTest();

    // A row of the value store, as the panel's value list writes it: the value as text and, for the
    // kinds that have one, its typed copy.
    void AddValue(const std::string& item, std::optional<double> number = std::nullopt);

    // The record the panel would open the dialog with for a text column: no conditions, English, the
    // store as parm7.
    s_vandrelmark_parms Record() const;

    // Opens the custom filter dialog with `open`, runs `step` on it while it is open, and returns the
    // answer the opener finds once it has closed (the test fails without one).
    s_vandrelmark_parms RunCustom(const s_vandrelmark_parms& open,
                                  const std::function<void(w_vandrelmark_custom&)>& step);
    // The same for the restore prompt, opened with the number `parm` and the host window as parent.
    s_vandrelmark_restore_parms RunPrompt(double parm,
                                          const std::function<void(w_vandrelmark_prompt_to_restore&)>& step);

    rt::ui::testing::ScriptedHost host_;
    std::shared_ptr<rt::dw::DataStore> store_;  // the column's value store, on d_vandrelmark
};

// Stand-ins for the user, for the tests of the dialog's own logic only (what OK and Cancel answer from what
// the cells hold): they set the cells directly. The roads a person takes, by clicks, keys and typed text,
// are in custom_roads_test.cpp.
//
// The user picks row `row` of an operator cell's drop-down list: the list's current row, and the row's key
// in the cell.
void ChooseOperator(rt::ui::DataWindowControl& cell, rt::dw::DataWindow& list, int64_t row);
// The user types `text` into a value cell without leaving it: the edit is not accepted yet.
void Type(rt::ui::DataWindowControl& cell, const std::string& text);
// A field's text for a failure message: its value, or "null".
std::string Show(const rt::NString& s);

}  // namespace vandrelmark::testing
