// The custom filter dialog: its design, the opening from the parameter record, the replace-all routine, its
// texts, and its answer.
#include "dialogs/w_vandrelmark_custom.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/button_close.h"
#include "dialogs/dialog_classes.h"
#include "filterlogic/blank_text.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/condition_request.h"
#include "filterlogic/replace_all.h"
#include "platform/core/strings.h"
#include "platform/core/value.h"
#include "platform/dw/syntax.h"
#include "platform/ui/context.h"
#include "platform/ui/message_box.h"
#include "platform/ui/response.h"
#include "texts/language_table.h"

namespace vandrelmark {

using rt::NInt;
using rt::NString;
using rt::Value;
using rt::ValueType;
using rt::ui::CheckBox;
using rt::ui::CommandButton;
using rt::ui::DataWindowControl;
using rt::ui::RadioButton;
using rt::ui::StaticText;

namespace {

// The display text of each operator the lists offer: its language row and the variable it is loaded into.
struct OperatorText {
    ConditionOperator op;  // the list row's key is the operator's
    TextRow row;
    std::string w_vandrelmark_custom::*text;
};
// of_setlanguage walks this table twice: first to load each text into its window variable through
// the member pointer, then to write that variable onto the operator's row in both lists. Every one
// of the kDialogOperatorCount entries must be filled, since a left-out one would hold a null
// member pointer.
const std::array<OperatorText, kDialogOperatorCount> kOperatorTexts = {{
    {ConditionOperator::Equals, TextRow::Equals, &w_vandrelmark_custom::is_equals},
    {ConditionOperator::DoesNotEqual, TextRow::DoesNotEqual, &w_vandrelmark_custom::is_doesnotequal},
    {ConditionOperator::IsGreaterThan, TextRow::IsGreaterThan, &w_vandrelmark_custom::is_isgreaterthan},
    {ConditionOperator::IsGreaterThanOrEqualTo, TextRow::IsGreaterThanOrEqualTo,
     &w_vandrelmark_custom::is_isgreaterthanorequalto},
    {ConditionOperator::IsLessThan, TextRow::IsLessThan, &w_vandrelmark_custom::is_islessthan},
    {ConditionOperator::IsLessThanOrEqualTo, TextRow::IsLessThanOrEqualTo,
     &w_vandrelmark_custom::is_islessthanorequalto},
    {ConditionOperator::BeginsWith, TextRow::BeginsWith, &w_vandrelmark_custom::is_beginswith},
    {ConditionOperator::DoesNotBeginWith, TextRow::DoesNotBeginWith,
     &w_vandrelmark_custom::is_doesnotbeginwith},
    {ConditionOperator::EndsWith, TextRow::EndsWith, &w_vandrelmark_custom::is_endswith},
    {ConditionOperator::DoesNotEndWith, TextRow::DoesNotEndWith, &w_vandrelmark_custom::is_doesnotendwith},
    {ConditionOperator::Contains, TextRow::Contains, &w_vandrelmark_custom::is_contains},
    {ConditionOperator::DoesNotContain, TextRow::DoesNotContain, &w_vandrelmark_custom::is_doesnotcontain},
}};

// The search that finds an operator's row in an operator list by its key.
std::string RowOf(ConditionOperator op) {
    // For the key "equals" the search reads filtertype = 'equals'. These keys come from
    // OperatorKeyText and go in unquoted, unlike the record's keys in SetOperator.
    return "filtertype = '" + std::string(OperatorKeyText(op)) + "'";
}

// Sent before the column's kind is looked up; ShowValueColumn then turns one column back on. In
// the other order this would hide the chosen column again.
constexpr const char* kHideValueColumns =
    "timeitem.visible='0' dateitem.visible='0' datetimeitem.visible='0' numericitem.visible='0' "
    "item.visible='0' ";

void Place(rt::ui::Control& c, int32_t x, int32_t y, int32_t width, int32_t height) {
    c.X = x;
    c.Y = y;
    c.Width = width;
    c.Height = height;
}

// Sets the DataWindow object at once, so that open_script can ask the control's engine for its
// child list and insert rows.
DataWindowControl& AddField(rt::ui::Window& w, const char* name, const char* dataobject) {
    DataWindowControl& dw = w.AddControl<DataWindowControl>(name);
    dw.SetDataObject(dataobject);
    return dw;
}

// Keeps null apart from "": a null parameter becomes a null string item, not an empty text.
Value ItemValue(const NString& s) {
    return s.IsNull() ? Value::Null(ValueType::String) : Value::String(*s);
}

// A text put between single quotes in an expression: "~" to "~~", then "'" to "~'".
NString QuotedForExpression(const NString& s) {
    if (s.IsNull()) return s;
    std::string out;
    for (char c : *s) {
        // The tilde is the escape character, so it needs escaping too. The loop reads the input
        // and writes elsewhere, so it never meets the tildes it added: it's~ becomes it~'s~~.
        if (c == '~' || c == '\'') out += '~';
        out += c;
    }
    return out;
}

// A number read as Integer reads a text, shrunk by a tenth and rounded down; 0 outside -32768..32767.
std::string ShrunkByATenth(const std::string& number) {
    // Multiplying before dividing keeps the tenths exact: 255 gives 2295 tenths, hence 229.
    const int64_t tenths = int64_t{*rt::Integer(NString(number))} * 9;
    int64_t whole = tenths / 10;
    // C++ division cuts toward zero, so a negative result with a remainder needs one step down: -5
    // gives -45 tenths, -4 by division, and -5 here.
    if (tenths % 10 != 0 && tenths < 0) --whole;
    if (whole < -32768 || whole > 32767) whole = 0;
    return std::to_string(whole);
}

int32_t WholeNumber(const std::string& text) {
    return *rt::Integer(NString(text));
}

// The first operator or value of a condition: appends the cell's row and makes `key` its item; the list,
// when the cell has one, is moved to the key's row, or stays on its first row, the empty entry.
void SetOperator(DataWindowControl& cell, rt::dw::DataWindow* list, const NString& key) {
    cell.engine().InsertRow(0);
    // A null key would make the whole search text null, so the list is left where it is. The
    // list's current row matters later: cb_ok_clicked takes the operator's display text from it,
    // while the key itself comes from the cell's item.
    if (list && !key.IsNull()) {
        const NString find = "filtertype = '" + QuotedForExpression(key) + "'";
        const int64_t row = list->Find(*find, 1, list->RowCount());
        list->SetRow(row);
        list->ScrollToRow(row);
    }
    // Row 1 is the row inserted above. The item is set even when there is no list or the key is
    // null.
    cell.engine().SetItem(1, "item", ItemValue(key));
}

}  // namespace

// Builds the window with English texts only; whatever depends on the request waits for
// open_script. The English stays in place when of_setlanguage returns -1.
w_vandrelmark_custom::w_vandrelmark_custom()
    : Window(std::string(kCustomFilterClassName), rt::ui::WindowType::Response) {
    Width = 2203;
    Height = 864;
    Title = "Custom Filter";
    TitleBar = true;
    Icon = "AppIcon!";
    Center = true;
    BackColor = 67108864;

    dw_pic2 = &AddField(*this, "dw_pic2", "d_vandrelmark_pictureparm");
    dw_pic1 = &AddField(*this, "dw_pic1", "d_vandrelmark_pictureparm");
    dw_filter2 = &AddField(*this, "dw_filter2", "d_vandrelmark_customfilter");
    dw_filter1 = &AddField(*this, "dw_filter1", "d_vandrelmark_customfilter");
    cbx_matchcase = &AddControl<CheckBox>("cbx_matchcase");
    dw_parm2 = &AddField(*this, "dw_parm2", "d_vandrelmark_customparm");
    dw_parm1 = &AddField(*this, "dw_parm1", "d_vandrelmark_customparm");
    st_colheader = &AddControl<StaticText>("st_colheader");
    st_useasterisk = &AddControl<StaticText>("st_useasterisk");
    st_usequestionmark = &AddControl<StaticText>("st_usequestionmark");
    rb_or = &AddControl<RadioButton>("rb_or");
    rb_and = &AddControl<RadioButton>("rb_and");
    st_showrows = &AddControl<StaticText>("st_showrows");
    cb_cancel = &AddControl<CommandButton>("cb_cancel");
    cb_ok = &AddControl<CommandButton>("cb_ok");

    Place(*st_showrows, 32, 28, 1115, 52);
    st_showrows->Text = "Show rows where:";
    Place(*st_colheader, 96, 92, 2062, 52);
    st_colheader->Text = "ColHeader";
    Place(*dw_filter1, 137, 172, 722, 72);
    dw_filter1->TabOrder = 10;
    Place(*dw_parm1, 901, 172, 1088, 72);
    dw_parm1->TabOrder = 20;
    Place(*dw_pic1, 901, 256, 1006, 72);
    Place(*rb_and, 215, 272, 315, 64);
    rb_and->Text = "And";
    rb_and->TabOrder = 30;
    rb_and->Checked = true;
    Place(*rb_or, 549, 272, 293, 64);
    rb_or->Text = "Or";
    rb_or->TabOrder = 40;
    Place(*dw_filter2, 137, 360, 722, 72);
    dw_filter2->TabOrder = 50;
    Place(*dw_parm2, 901, 360, 1088, 72);
    dw_parm2->TabOrder = 60;
    Place(*dw_pic2, 901, 440, 1006, 72);
    Place(*st_usequestionmark, 32, 500, 1733, 60);
    st_usequestionmark->Text = "Use ? to represent any single character";
    Place(*st_useasterisk, 32, 564, 1810, 60);
    st_useasterisk->Text = "Use * to represent any series of characters";
    Place(*cbx_matchcase, 32, 680, 859, 68);
    cbx_matchcase->Text = "Match Case";
    cbx_matchcase->TabOrder = 70;
    Place(*cb_ok, 1390, 656, 370, 100);
    cb_ok->Text = "OK";
    cb_ok->TabOrder = 80;
    cb_ok->Default = true;
    Place(*cb_cancel, 1792, 656, 370, 100);
    cb_cancel->Text = "Cancel";
    cb_cancel->TabOrder = 90;
    cb_cancel->Cancel = true;

    for (DataWindowControl* dw : {dw_filter1, dw_parm1, dw_filter2, dw_parm2})
        dw->Border = false;
    // ShowPictures reveals these views and moves them over the value cells.
    for (DataWindowControl* dw : {dw_pic1, dw_pic2})
        dw->Visible = false;
    for (StaticText* st : {st_showrows, st_colheader, st_usequestionmark, st_useasterisk}) {
        st->Enabled = false;
        st->FocusRectangle = false;
    }
    for (rt::ui::TextControl* c :
         std::initializer_list<rt::ui::TextControl*>{st_showrows, rb_and, rb_or, st_usequestionmark,
                                                     st_useasterisk, cbx_matchcase, cb_ok, cb_cancel}) {
        // Must follow the Text assignments above: the tag keeps the design's English, such as
        // "//MULTILANG OK", after of_setlanguage has replaced Text. st_colheader is left out
        // because its text is the column's title from the record.
        c->Tag = "//MULTILANG " + c->Text.get();
    }

    open.Bind(this, &w_vandrelmark_custom::open_script);
    closequery.Bind(this, &w_vandrelmark_custom::closequery_script);
    cb_ok->clicked.Bind(this, &w_vandrelmark_custom::cb_ok_clicked);
    cb_cancel->clicked.Bind(this, &w_vandrelmark_custom::cb_cancel_clicked);
}

// ---- Opening ------------------------------------------------------------------------------------------

long w_vandrelmark_custom::open_script() {
    // The record is copied because the Message object is shared, and closing the dialog puts the
    // answer there. cb_cancel_clicked needs the copy to hand the opening conditions back. Without
    // a record of this type, is_openparms stays as it was.
    if (const auto* received = rt::ui::Runtime().message().ObjectParm<s_vandrelmark_parms>()) {
        is_openparms = *received;
    }
    is_returnparms.parm8 = "";
    is_colformat = is_openparms.parm11;
    st_colheader->Text = is_openparms.parm6.IsNull() ? std::string() : *is_openparms.parm6;
    cbx_matchcase->Checked = is_openparms.parm9;

    // Kept in members because of_setlanguage and cb_ok_clicked use the lists too. A missing list
    // is reported but does not stop the opening, so each later use tests the pointer.
    filter_child1 = dw_filter1->engine().GetChild("Item");
    if (!filter_child1) rt::ui::MessageBox("Error", "Not a DataWindowChild");
    filter_child2 = dw_filter2->engine().GetChild("Item");
    if (!filter_child2) rt::ui::MessageBox("Error", "Not a DataWindowChild");

    // The texts come before the operators: they write the operator lists' display texts and is_blank.
    of_setlanguage(is_openparms.parm14);

    // Lower-casing lets a key such as "Equals" find its row. is_openparms itself keeps the given
    // spelling, so Cancel returns it unchanged.
    SetOperator(*dw_filter1, filter_child1, rt::Lower(is_openparms.parm1));
    SetOperator(*dw_filter2, filter_child2, rt::Lower(is_openparms.parm3));

    // "and" and "AND" both choose And, while "" chooses Or. Both buttons are set from the one
    // result, so exactly one ends up checked, whatever the design had.
    const bool and_chosen = rt::Upper(is_openparms.parm5) == "AND";
    rb_and->Checked = and_chosen;
    rb_or->Checked = !and_chosen;

    // Each value cell works on a single row: SetItem here and GetItemString in cb_ok_clicked both
    // address row 1, so it must be inserted first.
    dw_parm1->engine().InsertRow(0);
    dw_parm1->engine().SetItem(1, "Item", ItemValue(is_openparms.parm2));
    dw_parm2->engine().InsertRow(0);
    dw_parm2->engine().SetItem(1, "Item", ItemValue(is_openparms.parm4));

    rt::dw::DataWindow* value_child1 = dw_parm1->engine().GetChild("Item");
    if (!value_child1) rt::ui::MessageBox("Error", "Not a DataWindowChild");
    rt::dw::DataWindow* value_child2 = dw_parm2->engine().GetChild("Item");
    if (!value_child2) rt::ui::MessageBox("Error", "Not a DataWindowChild");
    const std::array<rt::dw::DataWindow*, 2> value_lists = {value_child1, value_child2};

    // Both value lists show the store's rows while the dialog is open; the store stays the primary.
    const std::shared_ptr<rt::dw::DataStore> store = is_openparms.parm7.lock();
    // The record only observes the store. When that has gone or was never given, nothing is shared
    // and the rest of the opening goes on.
    for (rt::dw::DataWindow* list : value_lists) {
        if (store && list) store->ShareData(*list);
    }
    for (rt::dw::DataWindow* list : value_lists) {
        if (list) list->Modify(kHideValueColumns);
    }

    // The blank entry holds the blank text of this language: t_blank shows on its row, with that text.
    for (rt::dw::DataWindow* list : value_lists) {
        if (list) WriteBlankText(*list, is_blank);
    }

    // The kind chooses the value column shown; Match Case and the pictures are for text columns only.
    const ColumnKind* kind = FindColumnKindIgnoringCase(is_openparms.parm10);
    // All value columns are hidden by now, so an unrecognized kind leaves the dialog open with
    // none of them shown in the lists.
    if (!kind) {
        rt::ui::MessageBox("Error", "Column type is not recognized");
        return 0;
    }
    // Hiding the box does not uncheck it: Checked still holds the value from parm9, and
    // cb_ok_clicked returns it.
    if (!kind->is_text()) cbx_matchcase->Visible = false;
    ShowValueColumn(kind->list_column, value_child1, value_child2);
    if (kind->is_text() && store) ShowPictures(*store, value_child1, value_child2);
    // No focus is set: dw_filter1, first in the tab order, takes it.
    return 0;
}

// Gives both value lists the display format and turns on the one column for the kind. For
// numericitem and the format #,##0.00 the commands are numericitem.Format="#,##0.00" and
// numericitem.visible="1".
void w_vandrelmark_custom::ShowValueColumn(std::string_view column, rt::dw::DataWindow* list1,
                                           rt::dw::DataWindow* list2) {
    // A display format holding quotes or tildes reaches the list as written.
    const NString format =
        is_colformat.IsNull() ? NString::Null() : NString(rt::dw::EscapeForDoubleQuotes(*is_colformat));
    const NString format_command = std::string(column) + ".Format=\"" + format + "\"";
    const std::string visible_command = std::string(column) + ".visible=\"1\" ";
    for (rt::dw::DataWindow* list : {list1, list2}) {
        if (!list) continue;
        // A null format makes the joined command null, and the list keeps its own format; an empty
        // format is still sent. The column is made visible in either case.
        if (!format_command.IsNull()) list->Modify(*format_command);
        list->Modify(visible_command);
    }
}

void w_vandrelmark_custom::ShowPictures(rt::dw::DataStore& store, rt::dw::DataWindow* list1,
                                        rt::dw::DataWindow* list2) {
    // The store's own column says whether its texts name pictures. Any answer but "yes", in
    // whatever case, leaves the dialog in its text form.
    if (rt::text::Lower(store.Describe("item.BitmapName")) != "yes") return;
    cbx_matchcase->Visible = false;
    st_usequestionmark->Visible = false;
    st_useasterisk->Visible = false;

    std::string ls_width = store.Describe("item.width");
    std::string ls_height = store.Describe("item.height");
    // Width and height shrink in the same pass, which keeps the proportions but for rounding: 500
    // by 300 becomes 450 by 270, then 405 by 243, then 364 by 218. Each pass lowers a positive
    // height by at least 1. The sizes stay texts because Describe answers texts and Modify
    // commands are built from them.
    while (WholeNumber(ls_height) > kMaxPictureHeight) {
        ls_height = ShrunkByATenth(ls_height);
        ls_width = ShrunkByATenth(ls_width);
    }
    // The detail band is 8 units taller than the picture, so a height of 364 gives 372. The sum is
    // made in 64 bits so that it cannot overflow.
    const std::string ls_heightplus = std::to_string(int64_t{WholeNumber(ls_height)} + 8);

    for (DataWindowControl* pic : {dw_pic1, dw_pic2}) {
        pic->Visible = true;
        // The views will lie over the value cells, so they must be in front to be seen.
        pic->BringToTop = true;
    }
    for (rt::dw::DataWindow* list : {list1, list2}) {
        if (!list) continue;
        // With BitmapName on, the column draws the picture its text names instead of the text. The
        // row height follows, so that each entry has room for its picture.
        list->Modify("item.BitmapName='Yes'");
        list->Modify("item.width=" + ls_width);
        list->Modify("item.height=" + ls_height);
        list->Modify("DataWindow.Detail.Height=" + ls_heightplus);
    }
    // Each value cell lends its row to its picture view, laid over it at the pictures' height.
    for (auto [cell, pic] : {std::pair{dw_parm1, dw_pic1}, std::pair{dw_parm2, dw_pic2}}) {
        // Both controls then work on the same row, so a value chosen in the cell shows in the
        // picture view without being copied.
        cell->engine().ShareData(pic->engine());
        pic->engine().Modify("item.width=" + ls_width);
        pic->engine().Modify("item.height=" + ls_height);
        pic->engine().Modify("DataWindow.Detail.Height=" + ls_heightplus);
        cell->Height = WholeNumber(ls_heightplus);
        pic->Height = WholeNumber(ls_height) + 8;
        // The design puts dw_pic1 at 256, below its cell at 172; here it moves up to 172. Both
        // start at X 901, but the view is 1006 wide and the cell 1088, so the cell's last 82 units
        // stay uncovered. dw_parm2 begins 188 units below dw_parm1, so a picture taller than 180
        // would make the first cell reach into it.
        pic->Y = cell->Y.get();
        cell->engine().Modify("item.height=" + ls_height);
        cell->engine().Modify("DataWindow.Detail.Height=" + ls_heightplus);
    }
}

// ---- Functions ----------------------------------------------------------------------------------------

int w_vandrelmark_custom::of_replace(NString& as_string, const NString& as_old, const NString& as_new) const {
    // The change is made in as_string itself; the 0 does not tell whether anything was replaced.
    ReplaceAll(as_string, as_old, as_new);
    return 0;
}

int w_vandrelmark_custom::of_setlanguage(const NInt& ai_languagenumber) {
    const NInt li_lang = ai_languagenumber;
    {
        // Both refusals come before the first assignment, so -1 leaves the variables, controls and
        // lists untouched. open_script does not look at the result and goes on with the texts
        // already there.
        if (li_lang.IsNull()) return -1;
        LanguageTexts lds_lang(*li_lang);
        if (!lds_lang.ok()) return -1;
        for (const OperatorText& op : kOperatorTexts)
            this->*op.text = lds_lang.Text(op.row);
        // Not written to a control here: open_script passes it to WriteBlankText for the value
        // lists, so it has to be loaded before that call.
        is_blank = lds_lang.Text(TextRow::Blank);
        is_and = lds_lang.Text(TextRow::And);
        is_cancel = lds_lang.Text(TextRow::Cancel);
        is_customfilter = lds_lang.Text(TextRow::CustomFilter);
        is_matchcase = lds_lang.Text(TextRow::MatchCase);
        is_ok = lds_lang.Text(TextRow::Ok);
        is_or = lds_lang.Text(TextRow::Or);
        is_showrowswhere = lds_lang.Text(TextRow::ShowRowsWhere);
        is_useasterisk = lds_lang.Text(TextRow::UseAsterisk);
        is_usequestionmark = lds_lang.Text(TextRow::UseQuestionMark);
    }  // the table's DataStore is released here, before any text goes onto the window

    cb_ok->Text = is_ok;
    cb_cancel->Text = is_cancel;
    cbx_matchcase->Text = is_matchcase;
    st_showrows->Text = is_showrowswhere;
    st_usequestionmark->Text = is_usequestionmark;
    st_useasterisk->Text = is_useasterisk;
    rb_and->Text = is_and;
    rb_or->Text = is_or;
    Title = is_customfilter;

    for (rt::dw::DataWindow* list : {filter_child1, filter_child2}) {
        if (!list) continue;
        const int64_t li_rows = list->RowCount();
        for (const OperatorText& op : kOperatorTexts) {
            const int64_t li_row = list->Find(RowOf(op.op), 1, li_rows);
            // Only the display text is translated. The key in filtertype stays, so SetOperator
            // finds the same row and the answer carries the same key in every language. An
            // operator that the list lacks is skipped.
            if (li_row > 0) list->SetItem(li_row, "displaytext", Value::String(this->*op.text));
        }
    }
    return 0;
}

// ---- The answer ---------------------------------------------------------------------------------------

long w_vandrelmark_custom::cb_ok_clicked() {
    // Text still being edited is not yet in the row. Enter presses OK as the default button, so
    // without this a value just typed would be missing from the answer read below.
    dw_parm1->engine().AcceptText();
    dw_parm2->engine().AcceptText();

    is_returnparms.parm1 = dw_filter1->engine().GetItemString(1, "Item");
    is_returnparms.parm2 = dw_parm1->engine().GetItemString(1, "Item");
    // The display text exists only in the list, so it comes from the list's current row, unlike
    // the key, which is read from the cell.
    if (filter_child1)
        is_returnparms.parm12 = filter_child1->GetItemString(filter_child1->GetRow(), "displaytext");
    is_returnparms.parm3 = dw_filter2->engine().GetItemString(1, "Item");
    is_returnparms.parm4 = dw_parm2->engine().GetItemString(1, "Item");
    if (filter_child2)
        is_returnparms.parm13 = filter_child2->GetItemString(filter_child2->GetRow(), "displaytext");
    // rb_and alone decides. Lower case is enough, since open_script upper-cases the word before
    // comparing it.
    is_returnparms.parm5 = rb_and->Checked ? "and" : "or";
    is_returnparms.parm8 = kAnswerOk;
    is_returnparms.parm9 = cbx_matchcase->Checked;

    // Without an operator for the first condition there is nothing to filter by; a null key (the list's
    // empty entry) is refused as an empty one.
    if (is_returnparms.parm1.IsNull() || is_returnparms.parm1->empty()) {
        // Returning without CloseByButton keeps the dialog open with its entries, and
        // ib_buttonpressed stays false. The filled record is not sent; the next press writes its
        // answer afresh.
        rt::ui::MessageBox("Error", "Error in Filter Options, you must specify a Filter type");
        return 0;
    }
    return CloseByButton(*this, ib_buttonpressed, is_returnparms);
}

long w_vandrelmark_custom::cb_cancel_clicked() {
    // Gives back the opening conditions as received, nulls and letter case included, so nothing
    // edited in the dialog leaks into a cancelled answer.
    is_returnparms.parm1 = is_openparms.parm1;
    is_returnparms.parm2 = is_openparms.parm2;
    is_returnparms.parm3 = is_openparms.parm3;
    is_returnparms.parm4 = is_openparms.parm4;
    is_returnparms.parm5 = is_openparms.parm5;
    is_returnparms.parm9 = is_openparms.parm9;
    is_returnparms.parm8 = kAnswerCancel;
    return CloseByButton(*this, ib_buttonpressed, is_returnparms);
}

long w_vandrelmark_custom::closequery_script() {
    // A title bar close runs this twice: first the flag is false, the close is refused and a
    // Cancel click is posted; that click sets the flag and closes again, and this time the close
    // goes ahead with Cancel's record.
    return RefuseCloseWithoutButton(ib_buttonpressed, *cb_cancel);
}

std::optional<s_vandrelmark_parms> RunCustomFilterDialog(const s_vandrelmark_parms& open) {
    rt::ui::Context& runtime = rt::ui::Runtime();
    // Clears whatever an earlier window left behind, which could otherwise be taken for this
    // dialog's answer.
    runtime.message().PowerObjectParm.reset();
    rt::ui::Ref<rt::ui::Window> dialog;
    const int opened = rt::ui::OpenWithParm(dialog, open, kCustomFilterClassName);
    // Points into the Message object, which the next dialog may change, so the caller is given a
    // copy.
    const s_vandrelmark_parms* answer = runtime.message().ObjectParm<s_vandrelmark_parms>();
    // A dialog that closed without answering leaves the record it was opened with in the Message object;
    // the dialog's own answers never carry the value store.
    const std::shared_ptr<rt::dw::DataStore> store = open.parm7.lock();
    // The store serves as the mark of the opening record: the same live store in the answer means
    // that no button replaced the record. For this reason neither button handler may copy parm7
    // into is_returnparms; a real answer would then come back as nullopt. When `open` has no live
    // store, the comparison is left out.
    const bool answered = opened == 1 && answer && !(store && store == answer->parm7.lock());
    if (!answered) return std::nullopt;
    return *answer;
}

}  // namespace vandrelmark
