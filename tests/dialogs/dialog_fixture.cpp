// The dialogs' test fixture.
#include "tests/dialogs/dialog_fixture.h"

#include "dataobjects/dataobjects.h"
#include "dialogs/dialog_classes.h"
#include "platform/ui/context.h"
#include "platform/ui/response.h"

namespace vandrelmark::testing {

namespace {

// The smallest grid the dialogs can be opened over: one text column with its header, and no rows.
constexpr const char* kHostGrid = R"srd(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=90 )
table(column=(type=char(20) name=city dbname="city" ) )
text(band=header text="City" x="0" y="8" height="64" width="400" name=city_t )
column(band=detail id=1 x="0" y="5" height="80" width="400" name=city )
)srd";

}  // namespace

// The objects have to be registered before store_ is created, because the DataStore is built from
// an object name.
DialogTest::DialogTest() : host_(kHostGrid) {
    const auto errors = RegisterDataObjects(host_.runtime().object_registry());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(RegisterDialogs(host_.runtime().classes()));
    store_ = std::make_shared<rt::dw::DataStore>("d_vandrelmark");
}

void DialogTest::AddValue(const std::string& item, std::optional<double> number) {
    const int64_t row = store_->InsertRow(0);
    store_->SetItem(row, "item", rt::Value::String(item));
    // Without a number, numericitem keeps the null that a new row starts with.
    if (number) store_->SetItem(row, "numericitem", *number);
}

s_vandrelmark_parms DialogTest::Record() const {
    s_vandrelmark_parms r;
    r.parm6 = "City";
    // Hands over the fixture's own store, so values added with AddValue are the ones the dialog
    // offers.
    r.parm7 = store_;
    r.parm10 = "char(";
    r.parm11 = "[general]";
    r.parm14 = kEnglish;
    return r;
}

// The step is queued first because OpenWithParm returns only after the dialog has closed, so
// nothing after that call could drive it.
s_vandrelmark_parms DialogTest::RunCustom(const s_vandrelmark_parms& open,
                                          const std::function<void(w_vandrelmark_custom&)>& step) {
    // The cast is to a reference, so a window of another class throws instead of passing a null
    // pointer to the step.
    host_.driver().Then([step](rt::ui::Window& w) { step(dynamic_cast<w_vandrelmark_custom&>(w)); });
    // Clears the answer of an earlier run, which could otherwise be taken for this one's.
    host_.runtime().message().PowerObjectParm.reset();
    rt::ui::Ref<w_vandrelmark_custom> dialog;
    rt::ui::OpenWithParm(dialog, open);
    EXPECT_FALSE(rt::ui::IsValid(dialog)) << "the dialog has closed";
    const auto* answer = host_.runtime().message().ObjectParm<s_vandrelmark_parms>();
    if (!answer) {
        ADD_FAILURE() << "no answer reached the opener";
        // An empty record lets the calling test go on and report its own failures, after the
        // missing answer has been recorded.
        return {};
    }
    return *answer;
}

// Works as RunCustom does, but passes a plain number and names the host's window as the parent.
s_vandrelmark_restore_parms DialogTest::RunPrompt(
    double parm, const std::function<void(w_vandrelmark_prompt_to_restore&)>& step) {
    host_.driver().Then(
        [step](rt::ui::Window& w) { step(dynamic_cast<w_vandrelmark_prompt_to_restore&>(w)); });
    host_.runtime().message().PowerObjectParm.reset();
    rt::ui::Ref<w_vandrelmark_prompt_to_restore> prompt;
    rt::ui::OpenWithParm(prompt, parm, &host_.window());
    EXPECT_FALSE(rt::ui::IsValid(prompt)) << "the prompt has closed";
    const auto* answer = host_.runtime().message().ObjectParm<s_vandrelmark_restore_parms>();
    if (!answer) {
        ADD_FAILURE() << "no answer reached the opener";
        return {};
    }
    return *answer;
}

// Moves the list's current row as well as setting the cell, since setting the item alone would
// leave the list on its old row. The empty operator has a null key, which is stored as a typed
// null.
void ChooseOperator(rt::ui::DataWindowControl& cell, rt::dw::DataWindow& list, int64_t row) {
    list.SetRow(row);
    list.ScrollToRow(row);
    const rt::NString key = list.GetItemString(row, "filtertype");
    cell.engine().SetItem(1, "item",
                          key.IsNull() ? rt::Value::Null(rt::ValueType::String) : rt::Value::String(*key));
}

// SetText writes to the edit of the current column, so the column is set first. The text stays in
// the edit, as while a user is typing, and is not yet the row's stored item.
void Type(rt::ui::DataWindowControl& cell, const std::string& text) {
    cell.engine().SetColumn("item");
    cell.engine().SetText(text);
}

std::string Show(const rt::NString& s) {
    return s.IsNull() ? "null" : "\"" + *s + "\"";
}

}  // namespace vandrelmark::testing
