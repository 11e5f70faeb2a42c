// The restore prompt: its design, its texts, the fitting of its width, and its answer.
#include "dialogs/w_vandrelmark_prompt_to_restore.h"

#include <algorithm>
#include <cmath>

#include "dialogs/button_close.h"
#include "dialogs/dialog_classes.h"
#include "dialogs/s_vandrelmark_restore_parms.h"
#include "platform/core/strings.h"
#include "platform/ui/context.h"
#include "texts/language_table.h"

namespace vandrelmark {

using rt::ui::CheckBox;
using rt::ui::CommandButton;
using rt::ui::StaticText;

namespace {

// Sets position and size in one call, in the runtime units that the design constants use. Nothing
// is checked or clipped here, so a caller may place a control wider than the window.
void Place(rt::ui::Control& c, int32_t x, int32_t y, int32_t width, int32_t height) {
    c.X = x;
    c.Y = y;
    c.Width = width;
    c.Height = height;
}

// The integer part of the Message object's number; null when there is none that fits an integer.
rt::NInt TruncatedColumn(const rt::NDouble& number) {
    // Infinities and NaN are turned away before truncation, and the range is tested before the
    // cast, because converting a double that does not fit int32_t is undefined in C++. 2.9 gives 2
    // and -2.9 gives -2.
    if (number.IsNull() || !std::isfinite(*number)) return rt::NInt::Null();
    const double whole = std::trunc(*number);
    if (whole < INT32_MIN || whole > INT32_MAX) return rt::NInt::Null();
    return rt::NInt(static_cast<int32_t>(whole));
}

}  // namespace

w_vandrelmark_prompt_to_restore::w_vandrelmark_prompt_to_restore()
    : Window(std::string(kRestorePromptClassName), rt::ui::WindowType::Response) {
    // The design size is only the starting point: open_script compares Width with the room the
    // loaded texts need and may enlarge it.
    Width = kDesignWidth;
    Height = kDesignHeight;
    Title = "Restore Original?";
    TitleBar = true;
    Icon = "AppIcon!";
    Center = true;
    BackColor = 67108864;

    // The class gives these pointers no default, so each must be assigned here before the placing
    // and binding below dereference it.
    st_2 = &AddControl<StaticText>("st_2");
    st_1 = &AddControl<StaticText>("st_1");
    cbx_filter = &AddControl<CheckBox>("cbx_filter");
    cbx_sort = &AddControl<CheckBox>("cbx_sort");
    cb_cancel = &AddControl<CommandButton>("cb_cancel");
    cb_ok = &AddControl<CommandButton>("cb_ok");

    Place(*st_1, 0, 52, 2199, 52);
    st_1->Text = "You have made changes to the original Sort Order and/or Filtered Rows on Display.";
    Place(*st_2, 0, 124, 2199, 52);
    st_2->Text =
        "Would you like to restore the original definitions, or keep the current Sort and Filter "
        "definitions?";
    for (StaticText* st : {st_1, st_2}) {
        st->Enabled = false;
        st->FocusRectangle = false;
        st->Alignment = rt::ui::TextAlignment::Center;
        // The tag is taken from the design text. of_setlanguage later replaces Text but not Tag,
        // so the tag keeps the English wording in every language.
        st->Tag = "//MULTILANG " + st->Text.get();
    }
    Place(*cbx_sort, 713, 276, 1454, 64);
    cbx_sort->Text = "Restore Original Sort Order";
    Place(*cbx_filter, 713, 356, 1458, 64);
    cbx_filter->Text = "Restore Original Filter Definition";
    for (CheckBox* cbx : {cbx_sort, cbx_filter}) {
        // Both boxes start checked, so pressing OK straight away asks for both the sort order and
        // the filter to be restored.
        cbx->Checked = true;
        cbx->Tag = "//MULTILANG " + cbx->Text.get();
    }
    Place(*cb_ok, 1358, 476, 347, 100);
    cb_ok->Text = "OK";
    cb_ok->Default = true;
    // The tab order puts OK (10) ahead of Cancel (20), although Cancel is created first.
    cb_ok->TabOrder = 10;
    Place(*cb_cancel, 1737, 476, 347, 100);
    cb_cancel->Text = "Cancel";
    cb_cancel->Cancel = true;
    cb_cancel->TabOrder = 20;
    for (CommandButton* cb : {cb_ok, cb_cancel})
        cb->Tag = "//MULTILANG " + cb->Text.get();

    open.Bind(this, &w_vandrelmark_prompt_to_restore::open_script);
    closequery.Bind(this, &w_vandrelmark_prompt_to_restore::closequery_script);
    cb_ok->clicked.Bind(this, &w_vandrelmark_prompt_to_restore::cb_ok_clicked);
    cb_cancel->clicked.Bind(this, &w_vandrelmark_prompt_to_restore::cb_cancel_clicked);
}

// The texts have to be loaded before anything is measured. The result of of_setlanguage is not
// looked at: when it gives -1 the English design texts stay in place and are measured instead.
long w_vandrelmark_prompt_to_restore::open_script() {
    const rt::NInt li_languagenumber = TruncatedColumn(rt::ui::Runtime().message().DoubleParm);
    of_setlanguage(li_languagenumber);

    // Counted as the runtime counts text: a character beyond ASCII takes two.
    int64_t li_width = std::max(rt::text::Len(st_1->Text.get()), rt::text::Len(st_2->Text.get()));
    // The product is formed in 64 bits and clamped to INT32_MAX further down, so a very long text
    // cannot overflow the 32-bit Width.
    li_width *= kUnitsPerCharacter;
    // The window only ever grows. A line of 100 counted characters needs 2700 units against the
    // design width of 2171, so li_diff is 529: the check boxes move right by 264, which keeps them
    // about central, and the buttons by the full 529, which keeps their distance from the right
    // edge.
    if (Width < li_width) {
        const auto width = static_cast<int32_t>(std::min<int64_t>(li_width, INT32_MAX));
        const int32_t li_diff = width - Width;
        Width = width;
        st_1->Width = width;
        st_2->Width = width;
        cbx_filter->X = cbx_filter->X + li_diff / 2;  // half a unit is dropped
        cbx_sort->X = cbx_sort->X + li_diff / 2;
        cb_cancel->X = cb_cancel->X + li_diff;
        cb_ok->X = cb_ok->X + li_diff;
    }
    return 0;
}

int w_vandrelmark_prompt_to_restore::of_setlanguage(const rt::NInt& ai_languagenumber) {
    const rt::NInt li_lang = ai_languagenumber;
    {
        // Both failure returns come before the first assignment, so a refused column changes
        // neither the stored texts nor the window.
        if (li_lang.IsNull()) return -1;
        LanguageTexts lds_lang(*li_lang);
        if (!lds_lang.ok()) return -1;
        is_cancel = lds_lang.Text(TextRow::Cancel);
        is_ok = lds_lang.Text(TextRow::Ok);
        is_restoreoriginalfilterdefinition = lds_lang.Text(TextRow::RestoreOriginalFilterDefinition);
        is_restoreoriginalsortorder = lds_lang.Text(TextRow::RestoreOriginalSortOrder);
        is_restoreoriginal = lds_lang.Text(TextRow::RestoreOriginal);
        is_restoreoriginaldefinitions = lds_lang.Text(TextRow::RestoreOriginalDefinitions);
        is_youhavemadechanges = lds_lang.Text(TextRow::YouHaveMadeChanges);
    }  // the table's DataStore is released here, before any text goes onto the window

    Title = is_restoreoriginal;
    st_2->Text = is_restoreoriginaldefinitions;
    st_1->Text = is_youhavemadechanges;
    cbx_filter->Text = is_restoreoriginalfilterdefinition;
    cbx_sort->Text = is_restoreoriginalsortorder;
    cb_ok->Text = is_ok;
    cb_cancel->Text = is_cancel;
    return 0;
}

long w_vandrelmark_prompt_to_restore::cb_ok_clicked() {
    return Answer(true);
}

long w_vandrelmark_prompt_to_restore::cb_cancel_clicked() {
    return Answer(false);
}

// Cancel's answer carries the check box states too, so the receiver has to test buttonpressed
// before acting on restoresort or restorefilter.
long w_vandrelmark_prompt_to_restore::Answer(bool ok) {
    s_vandrelmark_restore_parms ls_response;
    ls_response.buttonpressed = ok;
    ls_response.restoresort = cbx_sort->Checked;
    ls_response.restorefilter = cbx_filter->Checked;
    return CloseByButton(*this, ib_buttonpressed, ls_response);
}

long w_vandrelmark_prompt_to_restore::closequery_script() {
    // Reads the same flag that Answer hands to CloseByButton, which is how a button's close is
    // told apart from one started in another way. Cancel is passed along because its click is what
    // gets posted on a refusal.
    return RefuseCloseWithoutButton(ib_buttonpressed, *cb_cancel);
}

}  // namespace vandrelmark
