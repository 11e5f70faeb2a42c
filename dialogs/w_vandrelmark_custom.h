// The custom filter dialog: the response window in which the user states up to two conditions on one
// column (an operator from a fixed list of twelve and a value, typed or picked from the column's distinct
// values), joined by And or Or, with Match Case for text columns. It opens from an s_vandrelmark_parms
// record and answers with one: "OK" with the conditions set up, "CANCEL" with those it was opened with.
//
//   s_vandrelmark_parms open;  // filled by the drop-down panel
//   std::optional<s_vandrelmark_parms> answer = RunCustomFilterDialog(open);   // once it has closed
//   if (!answer || AnswerOf(*answer) == DialogAnswer::Cancel) ...
//
// While it is open, both value drop-downs share the rows of the column's value store (parm7); the dialog
// changes neither the store's rows nor its attributes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/s_vandrelmark_parms.h"
#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/buttons.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/window.h"

namespace vandrelmark {

class w_vandrelmark_custom : public rt::ui::Window {
  public:
    w_vandrelmark_custom();

    // ---- Controls, in creation order (owned by the window) ----
    rt::ui::DataWindowControl* dw_pic2;     // the picture view of the second value
    rt::ui::DataWindowControl* dw_pic1;     // and of the first
    rt::ui::DataWindowControl* dw_filter2;  // the second operator cell
    rt::ui::DataWindowControl* dw_filter1;  // the first operator cell
    rt::ui::CheckBox* cbx_matchcase;
    rt::ui::DataWindowControl* dw_parm2;  // the second value cell
    rt::ui::DataWindowControl* dw_parm1;  // the first value cell
    rt::ui::StaticText* st_colheader;
    rt::ui::StaticText* st_useasterisk;
    rt::ui::StaticText* st_usequestionmark;
    rt::ui::RadioButton* rb_or;
    rt::ui::RadioButton* rb_and;
    rt::ui::StaticText* st_showrows;
    rt::ui::CommandButton* cb_cancel;
    rt::ui::CommandButton* cb_ok;

    // ---- Instance variables, in declaration order ----
    s_vandrelmark_parms is_returnparms;  // the answer
    s_vandrelmark_parms is_openparms;    // the record the dialog was opened with
    rt::NString is_colformat;            // the display format of the value column shown
    // The drop-down lists of the two operator cells (on d_vandrelmark_filterlist), owned by the cells'
    // DataWindows; nullptr when a cell has none.
    rt::dw::DataWindow* filter_child1 = nullptr;
    rt::dw::DataWindow* filter_child2 = nullptr;
    bool ib_buttonpressed = false;  // set by a button right before it closes the window
    // The texts of_setlanguage loads, "" until then.
    std::string is_equals;
    std::string is_doesnotequal;
    std::string is_isgreaterthan;
    std::string is_isgreaterthanorequalto;
    std::string is_islessthan;
    std::string is_islessthanorequalto;
    std::string is_beginswith;
    std::string is_doesnotbeginwith;
    std::string is_endswith;
    std::string is_doesnotendwith;
    std::string is_contains;
    std::string is_doesnotcontain;
    std::string is_blank;
    std::string is_and;
    std::string is_cancel;
    std::string is_customfilter;
    std::string is_matchcase;
    std::string is_ok;
    std::string is_or;
    std::string is_showrowswhere;
    std::string is_useasterisk;
    std::string is_usequestionmark;

    // ---- Operations ----

    // The open event: fills the dialog from the record in the Message object: the column title, Match
    // Case, both operators and values, And or Or, the value drop-downs on the value store with the blank
    // entry's text, the value column and display format of the column kind, and the picture display.
    long open_script();
    // The service's replace-all (ReplaceAll, filterlogic/replace_all.h): 0.
    int of_replace(rt::NString& as_string, const rt::NString& as_old, const rt::NString& as_new) const;
    // Loads the dialog's texts from language column `ai_languagenumber` (2 English, 3 to 7 the further
    // languages; a null cell gives "") and puts them on the title, the controls and the operator display
    // texts of both operator lists: 0. A column outside 2..7, or null, gives -1 and leaves every text as
    // it was.
    int of_setlanguage(const rt::NInt& ai_languagenumber);
    // Answers "OK" with both conditions, And or Or, Match Case and the operators' display texts; without
    // a first operator it shows an error and stays open.
    long cb_ok_clicked();
    // Answers "CANCEL" with the conditions the dialog was opened with.
    long cb_cancel_clicked();
    // The closequery event: refuses a close that no button started and posts Cancel's click instead (1);
    // lets a button's close go ahead (0).
    long closequery_script();

    // The largest picture height the value cells show; a taller picture shrinks by a tenth at a time.
    static constexpr int kMaxPictureHeight = 144;

  private:
    // Shows `column` in both value lists, in the display format is_colformat.
    void ShowValueColumn(std::string_view column, rt::dw::DataWindow* list1, rt::dw::DataWindow* list2);
    // Shows the values as pictures when the store's item says so, sized from the store's item.
    void ShowPictures(rt::dw::DataStore& store, rt::dw::DataWindow* list1, rt::dw::DataWindow* list2);
};

// Opens the dialog by its class name with `open` as a response window, naming no parent window, and waits
// until it has closed. Its answer record; nullopt when it gave none (it could not be opened, or it was
// closed by force, which the host's modal loop can do).
std::optional<s_vandrelmark_parms> RunCustomFilterDialog(const s_vandrelmark_parms& open);

}  // namespace vandrelmark
