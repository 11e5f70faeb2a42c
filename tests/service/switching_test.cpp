// Switching the service on and off: what switching on creates and opens and where, what switching off
// removes, the restore prompt and its answers, the original filter and sort put back as the options say,
// print preview, repeated switching, and a service with no window to open its panel on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/strings.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/focus.h"
#include "tests/service/switching_fixture.h"
#include "tests/support/road_host.h"
#include "texts/language_table.h"

namespace vandrelmark::testing {
namespace {

using rt::ui::DataWindowControl;
using rt::ui::Ref;
using rt::ui::Window;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Ids = std::vector<int64_t>;
using Names = std::vector<std::string>;

// Both the order of the window's Control array and the order of the constructor events are
// compared with this list, so the sequence of the names matters as much as the names.
const Names kPanelObjects = {"u_vandrelmark_dropdown", "u_vandrelmark_predeffilters",
                             "u_vandrelmark_monthopts"};

// The 14 columns of the host's header band, with the display-value fields of status, dept and grade.
Names SwitchedOnObjects() {
    // The buttons come before the fields because AddOnObjects lists names in the DataWindow's
    // order, and the comparison is element by element.
    Names names;
    for (int n = 1; n <= 14; ++n)
        names.push_back("b_vandrelmark" + std::to_string(n));
    // The number in a field's name is the position of its column: status is column 3, dept 4 and
    // grade 5. Columns without a field leave no gap in this list, only in the numbering.
    for (const char* field : {"vlkztcmp_3", "vlkztcmp_4", "vlkztcmp_5"})
        names.push_back(field);
    return names;
}

// Checks what switching on writes into the DataWindow: the number of Modify commands, the names,
// the place and picture of the first buttons, and the service's own record of the display-value
// fields in is_lookup.
TEST_F(SwitchingTest, SwitchingOnCreatesEveryButtonAndDisplayFieldWithItsPictureAndPlace) {
    // The counter keeps running from the set-up on, so only its growth over the switching counts.
    // It must be read before Switch; the growth expected below is 1 + 3 + 14 + 1 = 19.
    const int64_t modifies = dw().modify_count();
    EXPECT_EQ(Switch(true), 0);
    EXPECT_TRUE(service_->switched_on());
    EXPECT_TRUE(service_->checked);
    EXPECT_EQ(AddOnObjects(), SwitchedOnObjects());
    // One command for all the buttons, one per display-value field, one picture per button, one placement.
    EXPECT_EQ(dw().modify_count() - modifies, 1 + 3 + 14 + 1);

    // The four properties are joined into one text, so a failure shows the whole rectangle at once
    // instead of one side of it.
    EXPECT_EQ(Describe("b_vandrelmark1.x") + "," + Describe("b_vandrelmark1.y") + "," +
                  Describe("b_vandrelmark1.width") + "," + Describe("b_vandrelmark1.height"),
              "236,16,73,64");
    EXPECT_EQ(Describe("b_vandrelmark1.filename"), "VL_SortedUp_VL6.bmp") << "the grid is sorted emp_id A";
    EXPECT_EQ(Describe("b_vandrelmark2.filename"), "VL_DownArrow_VL6.bmp");
    // Compared with the column's own answer, not with a literal, since the button takes over the
    // visibility its column has in the host's grid.
    EXPECT_EQ(Describe("b_vandrelmark2.visible"), Describe("emp_name.visible"));

    // Column numbers start at 1, in is_lookup as in the object names.
    for (int32_t n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const char* field = n == 3 ? "vlkztcmp_3" : n == 4 ? "vlkztcmp_4" : n == 5 ? "vlkztcmp_5" : nullptr;
        if (field) {
            EXPECT_EQ(service_->is_lookup[n], field);
        } else {
            // A column without a display-value field holds null here, not an empty string; IsNull
            // tells the two apart, and a comparison with "" would not check this.
            EXPECT_TRUE(service_->is_lookup[n].IsNull());
        }
    }
    // Column 4 is dept. Its field computes the display text of the stored code, which is the text
    // that a filter or sort written on the field then works with.
    EXPECT_EQ(Describe("vlkztcmp_4.expression"), "lookupdisplay(dept)");
}

// Follows the three panel objects from their construction to their links: where they stand, in
// which order they came, what they point to, and that they start hidden.
TEST_F(SwitchingTest, SwitchingOnOpensTheLinkedPanelObjectsOnTheParentWindow) {
    // The trace collects events until it is cleared. Without this, constructor events from before
    // the switching would count in the order checked below.
    host_.trace().Clear();
    ASSERT_EQ(Switch(true), 0);
    EXPECT_EQ(service_->iw_parent.get(), &host_.window());
    EXPECT_EQ(UserObjectsOn(host_.window()), kPanelObjects);

    // Opened in order, each set up before the next opens.
    Names constructed;
    // The Control array shows where the objects ended up; the trace shows when each was
    // constructed. Both are checked, since one order does not prove the other.
    for (const auto& e : host_.trace().entries()) {
        // rfind with position 0 can match at the start of the text alone, so this is a prefix
        // test. It keeps constructor events of other controls out of the list.
        if (e.event == "constructor" && e.object.rfind("u_vandrelmark_", 0) == 0)
            constructed.push_back(e.object);
    }
    EXPECT_EQ(constructed, kPanelObjects);

    // The pointers are asserted before use, because panel(), predef() and months() return null
    // when the service holds nothing or an object of another class.
    u_vandrelmark_dropdown* p = panel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(predef(), nullptr);
    ASSERT_NE(months(), nullptr);
    EXPECT_FALSE(p->Visible);
    EXPECT_FALSE(predef()->Visible);
    EXPECT_FALSE(months()->Visible);

    // The addresses are compared, not the contents: the panel has to work with this very service
    // and this very DataWindow control.
    EXPECT_EQ(p->iu_vandrelmark_checkbox.get(), service_.get());
    EXPECT_EQ(p->idw_dw.get(), &host_.dw());
    EXPECT_EQ(p->column_count(), 14);
    EXPECT_EQ(p->is_defaulttiptext, "(Showing All)");
    EXPECT_EQ(predef()->iu_vandrelmark_checkbox.get(), service_.get());
    EXPECT_EQ(predef()->idw_dw.get(), &host_.dw());
    EXPECT_EQ(months()->iu_vandrelmark_checkbox.get(), service_.get());

    // Cross-linked: the menus know the panel and each other, and the panel puts both away as it closes.
    EXPECT_EQ(predef()->iu_vandrelmark_dropdown.get(), p);
    // These links run both ways, menu to menu and menu to panel. A link missing on one side would
    // leave that object unable to reach its partner, though the other direction still worked.
    EXPECT_EQ(predef()->iu_vandrelmark_monthopts.get(), months());
    EXPECT_EQ(months()->iu_vandrelmark_dropdown.get(), p);
    EXPECT_EQ(months()->iu_vandrelmark_predeffilters.get(), predef());
    // Both menus start hidden, so they are shown by hand first. Otherwise the two checks after
    // of_close would pass even if of_close did nothing to them.
    predef()->Visible = true;
    months()->Visible = true;
    p->of_close();
    EXPECT_FALSE(predef()->Visible);
    EXPECT_FALSE(months()->Visible);

    // Each in the service's language.
    EXPECT_EQ(p->ii_lang, 2);
    // SetUp chose language 0, which the panel holds as ii_lang 2. One text of each object is
    // enough to show that all three received the language.
    EXPECT_EQ(p->cb_ok->Text, "OK");
    EXPECT_EQ(predef()->is_equals_ellipsis, "Equals...");
    EXPECT_EQ(months()->is_quarter1, "Quarter 1");
}

// A sheet or child window: the window the DataWindow is on has a parent window.
class w_frame : public Window {
  public:
    // A bare window without controls; it serves as the parent of a sheet or as an unrelated second
    // window.
    w_frame() : Window("w_frame") {}
};
// A window with a DataWindow control of its own, so a test can resize or close it without
// disturbing the fixture's host window.
class w_sheet : public Window {
  public:
    w_sheet() : Window("w_sheet") {
        dw_1 = &AddControl<DataWindowControl>("dw_1");
        dw_1->Resize(2000, 1000);
    }
    // A plain pointer to a control that lives with the window. It must not be used once the sheet
    // is closed.
    DataWindowControl* dw_1;
};

// Checks which window the service picks for its panel. The height of the DataWindow's window
// decides, the parent window is the way out when it is too small, and a window named by the host
// overrides both.
TEST_F(SwitchingTest, ThePanelObjectsOpenAboveASmallWindowUnlessTheHostChoseIt) {
    // The first two cases sit on either side of the limit: at 2080 the sheet holds the panel
    // itself, at 2079 the panel moves up to the frame. The last two are far below it and still
    // stay on the sheet, one for lack of a parent window, the other because of_setparentwindow
    // named it.
    const struct {
        const char* label;
        int32_t sheet_height;
        bool with_frame;
        bool host_sets_sheet;
        const char* opened_on;
    } cases[] = {
        {"a window of 2080 and more", 2080, true, false, "w_sheet"},
        {"a small window: the top of its chain", 2079, true, false, "w_frame"},
        {"a small window without a parent window", 1000, false, false, "w_sheet"},
        {"a small window the host chose", 1000, true, true, "w_sheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<w_frame> frame;
        ASSERT_EQ(rt::ui::Open(frame), 1);
        Ref<w_sheet> sheet;
        // The frame is open in each case, but it is the sheet's parent only when with_frame is
        // set. The third case thereby also shows that an open window that is no parent is not
        // picked.
        ASSERT_EQ(rt::ui::Open(sheet, c.with_frame ? frame.get() : nullptr), 1);
        // The height that decides is that of the work space, so it is set directly, before the
        // service looks for its window.
        sheet->ResizeWorkSpace(3000, c.sheet_height);
        ASSERT_EQ(sheet->dw_1->SetDataObject("d_host"), 1);
        auto service = rt::ui::Create<n_cst_vandrelmark>();
        ASSERT_EQ(service->of_setdw(sheet->dw_1), 0);
        // Must come before switching on, as the search for a window takes place then. Note the
        // result: of_setparentwindow answers 1 for success where of_setdw answers 0.
        if (c.host_sets_sheet) {
            ASSERT_EQ(service->of_setparentwindow(sheet.get()), 1);
        }

        service->checked = true;
        EXPECT_EQ(service->ue_clicked(), 0);
        // A fatal check, because the lines below dereference iw_parent.
        ASSERT_TRUE(rt::ui::IsValid(service->iw_parent));
        EXPECT_EQ(service->iw_parent->ClassName(), c.opened_on);
        const Window& on = *service->iw_parent;
        // Whichever of the two windows was not chosen. The cast gives both branches a common type,
        // since w_sheet and w_frame are siblings and neither converts to the other; the reference
        // still binds to the window itself.
        const Window& other = &on == frame.get() ? static_cast<const Window&>(*sheet) : *frame;
        EXPECT_EQ(UserObjectsOn(on), kPanelObjects);
        EXPECT_THAT(UserObjectsOn(other), IsEmpty());

        // Switched off while both windows are open, so the reference `on` is still good for the
        // check that the panel objects have left it.
        service->checked = false;
        EXPECT_EQ(service->ue_clicked(), 0);
        EXPECT_THAT(UserObjectsOn(on), IsEmpty());
        // The sheet closes before the frame that may be its parent. Both close in each round, so
        // the next case starts without windows of this one.
        rt::ui::Close(*sheet);
        rt::ui::Close(*frame);
    }
}

// A failed switching on must leave the DataWindow untouched and the service usable. The same
// service object is therefore tried twice, first without a window and then with one.
TEST_F(SwitchingTest, WithoutAWindowNothingIsCreatedUntilOneIsThere) {
    // A DataWindow control that stands on no window.
    DataWindowControl alone("dw_alone");
    ASSERT_EQ(alone.SetDataObject("d_host"), 1);
    auto service = rt::ui::Create<n_cst_vandrelmark>();
    ASSERT_EQ(service->of_setdw(&alone), 0);

    service->checked = true;
    // The service itself takes `checked` back to false after the failure, so the property does not
    // claim a state that was not reached.
    EXPECT_EQ(service->ue_clicked(), -1);
    EXPECT_FALSE(service->checked);
    EXPECT_FALSE(service->switched_on());
    // "!" is the DataWindow's answer for an object or property it does not know, so this says that
    // no button exists. The later checks use it in both directions.
    EXPECT_EQ(alone.engine().Describe("b_vandrelmark1.x"), "!");
    EXPECT_FALSE(rt::ui::IsValid(service->iu_vandrelmark_dropdown));
    EXPECT_FALSE(rt::ui::IsNull(service->iw_parent)) << "a failed search is not kept";

    // Given a window later, the same service switches on.
    ASSERT_EQ(service->of_setparentwindow(&host_.window()), 1);
    service->checked = true;
    EXPECT_EQ(service->ue_clicked(), 0);
    // The panel stands on the named window although the DataWindow control is on none. The
    // fixture's own service is off here, so these objects belong to the local one.
    EXPECT_EQ(UserObjectsOn(host_.window()), kPanelObjects);
    EXPECT_NE(alone.engine().Describe("b_vandrelmark1.x"), "!");
    service->checked = false;
    EXPECT_EQ(service->ue_clicked(), 0);
    EXPECT_EQ(alone.engine().Describe("b_vandrelmark1.x"), "!");
}

// The counterpart of the missing window: here a window is named, so the missing DataWindow is the
// one thing that can stop the switching.
TEST_F(SwitchingTest, WithoutADataWindowNothingIsSwitchedOn) {
    auto service = rt::ui::Create<n_cst_vandrelmark>();
    ASSERT_EQ(service->of_setparentwindow(&host_.window()), 1);
    service->checked = true;
    EXPECT_EQ(service->ue_clicked(), -1);
    EXPECT_FALSE(service->checked);
    // The window was available, yet no panel object may be left on it after the refusal.
    EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
}

// A runtime whose set-up did not register the add-on's classes has nothing to open.
TEST(SwitchingWithoutTheClasses, NothingIsCreated) {
    // Built directly and not through SwitchingTest, whose constructor registers the classes. That
    // registration is exactly what has to be absent at first.
    AddOnHost host;
    auto service = rt::ui::Create<n_cst_vandrelmark>();
    ASSERT_EQ(service->of_setdw(&host.dw()), 0);
    service->checked = true;
    EXPECT_EQ(service->ue_clicked(), -1);
    EXPECT_FALSE(service->checked);
    // The panel could not be opened, and the DataWindow has no button either: buttons without a
    // panel behind them must not remain.
    EXPECT_EQ(host.engine().Describe("b_vandrelmark1.x"), "!");

    // Registering late is enough. The service that failed is used again without attaching the
    // DataWindow a second time, so the failure has not detached it.
    host.RegisterClasses();
    service->checked = true;
    EXPECT_EQ(service->ue_clicked(), 0);
    EXPECT_NE(host.engine().Describe("b_vandrelmark1.x"), "!");
}

// A service made as a plain object, not by the runtime's object creation, switches on as any other: its
// panel and menus observe it, and a filter through the panel reaches it and the DataWindow.
TEST_F(SwitchingTest, APlainServiceSwitchesOnAndItsPanelFiltersThroughIt) {
    // A local variable, whose lifetime ends with the test's scope. The panel's link to it is
    // checked by address further down.
    n_cst_vandrelmark plain;
    ASSERT_EQ(plain.of_setdw(&host_.dw()), 0);
    plain.checked = true;
    EXPECT_EQ(plain.ue_clicked(), 0);
    EXPECT_TRUE(plain.checked);
    EXPECT_TRUE(plain.switched_on());
    EXPECT_TRUE(host_.message_boxes().calls().empty());
    const auto* p = dynamic_cast<u_vandrelmark_dropdown*>(plain.iu_vandrelmark_dropdown.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->iu_vandrelmark_checkbox.get(), &plain);
    // Goes through the service but ends in the DataWindow's rows, so it exercises the links
    // between service, panel and DataWindow and not just their presence.
    EXPECT_EQ(plain.of_quickfilter("emp_name", rt::Value::String("Bob")), 0);
    // Without a row the loop below would check nothing and pass, hence the fatal check.
    ASSERT_GT(dw().RowCount(), 0);
    for (int64_t r = 1; r <= dw().RowCount(); ++r)
        EXPECT_EQ(*dw().GetItemString(r, "emp_name"), "Bob");
    // Switched off before `plain` goes out of scope, so that no panel object is left on the host's
    // window with a link to it.
    plain.checked = false;
    EXPECT_EQ(plain.ue_clicked(), 0);
    EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
    EXPECT_THAT(AddOnObjects(), IsEmpty());
}

// Compares the state after a full round with a snapshot from before it, and counts the commands
// and redraw switches that the way back takes.
TEST_F(SwitchingTest, SwitchingOffRemovesEverythingSwitchingOnCreated) {
    // The whole object list is kept as text. Equality afterwards proves two things at once: the
    // add-on's objects are gone, and the host's own are all there in their old order.
    const std::string objects_before = Describe("DataWindow.Objects");
    ASSERT_EQ(Switch(true), 0);
    // Gives switching off something to undo: column 3, status, is filtered, so the rows and the
    // entry in columnfilters both have to return to their first state.
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);

    // Read after the filter is set, so the commands of switching on and of the filter do not
    // count.
    const int64_t modifies = dw().modify_count();
    const rt::dw::RedrawCounts redraws = dw().redraw_counts();
    EXPECT_EQ(Switch(false), 0);
    EXPECT_FALSE(service_->switched_on());
    EXPECT_FALSE(service_->checked);
    // The filter is put back in the same step, and the total still stays at 2, so restoring it
    // costs no Modify.
    EXPECT_EQ(dw().modify_count() - modifies, 2) << "one for the buttons, one for the fields";
    // One off and one on: the redraw switches must pair up, or the DataWindow would stop painting.
    // The check of redraw() below covers the final state, these two cover the count.
    EXPECT_EQ(dw().redraw_counts().off - redraws.off, 1);
    EXPECT_EQ(dw().redraw_counts().on - redraws.on, 1);
    EXPECT_TRUE(dw().redraw());

    EXPECT_EQ(Describe("DataWindow.Objects"), objects_before);
    EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
    EXPECT_FALSE(rt::ui::IsValid(service_->iu_vandrelmark_dropdown));
    EXPECT_FALSE(rt::ui::IsValid(service_->iu_vandrelmark_predeffilters));
    EXPECT_FALSE(rt::ui::IsValid(service_->iu_vandrelmark_monthopts));
    // The array is emptied, not filled with nulls; an entry left over would name a field that no
    // longer exists.
    EXPECT_EQ(service_->is_lookup.UpperBound(), 0);
    for (int32_t n = 1; n <= 14; ++n)
        EXPECT_EQ(service_->columnfilters()[n], "") << n;
    EXPECT_EQ(ShownIds(), (Ids{1, 2, 3, 4, 5, 6})) << "the original filter is back";
}

// Keeps apart the window the panel stands on and the window named for the next opening. The two
// differ once the host names another window while the service is on.
TEST_F(SwitchingTest, ThePanelObjectsCloseOnTheWindowThatHoldsThem) {
    ASSERT_EQ(Switch(true), 0);
    Ref<w_frame> other;
    ASSERT_EQ(rt::ui::Open(other), 1);
    ASSERT_EQ(service_->of_setparentwindow(other.get()), 1) << "named while on";
    EXPECT_EQ(Switch(false), 0);
    // Closing by the newly named window would look on w_frame and leave all three objects here, on
    // the host's window.
    EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
    EXPECT_THAT(AddOnObjects(), IsEmpty());
    rt::ui::Close(*other);
}

// The DataWindow and the panel vanish without the service being told. Switching off must then
// succeed with nothing left to remove, and later calls must fail in an orderly way.
TEST_F(SwitchingTest, AWindowClosedWhileOnTakesThePanelObjectsAndTheDataWindowWithIt) {
    // A service of its own, attached to the sheet's DataWindow, so the fixture's service and host
    // stay out of it. It is declared before the sheet and outlives it.
    auto service = rt::ui::Create<n_cst_vandrelmark>();
    Ref<w_sheet> sheet;
    ASSERT_EQ(rt::ui::Open(sheet), 1);
    ASSERT_EQ(sheet->dw_1->SetDataObject("d_host"), 1);
    ASSERT_EQ(service->of_setdw(sheet->dw_1), 0);
    service->checked = true;
    ASSERT_EQ(service->ue_clicked(), 0);
    rt::ui::Close(*sheet);

    service->checked = false;
    // The result is 0 and not -1: having nothing left to remove counts as success, and the service
    // ends up off.
    EXPECT_EQ(service->ue_clicked(), 0);
    EXPECT_FALSE(service->switched_on());
    service->checked = true;
    EXPECT_EQ(service->ue_clicked(), -1) << "no DataWindow to switch on";
    // The same loss seen from another entry point: the quick filter reports -1 as well, since
    // there is no DataWindow to filter.
    EXPECT_EQ(service->of_quickfilter("emp_id", rt::Value::Long(1)), -1);
}

// Removal has to go by what was created, not by the columns found at the time of switching off.
TEST_F(SwitchingTest, SwitchingOffRemovesExactlyWhatWasCreatedWhateverTheColumnsAreNow) {
    ASSERT_EQ(Switch(true), 0);
    // The layout changes under the service: two column titles go, the host removes a button itself.
    ASSERT_EQ(dw().Modify("destroy emp_id_t destroy hired_t destroy b_vandrelmark9"), "");
    // One button is already gone when the service removes its own. Its absence must not keep the
    // others from being removed.
    EXPECT_EQ(Switch(false), 0);
    // Two titles fewer turn 14 columns into 12. A removal that counted buttons up to the new
    // number would leave b_vandrelmark13 and b_vandrelmark14 behind.
    EXPECT_EQ(service_->maxcol(), 12) << "the columns are read again";
    EXPECT_THAT(AddOnObjects(), IsEmpty());
}

// Columns named by the host are fixed, in contrast to discovered ones, which are read again when
// the layout has changed.
TEST_F(SwitchingTest, HostColumnsAreNeverRediscovered) {
    ASSERT_EQ(service_->of_setcolumns({"salary", "dept"}), 0);
    ASSERT_EQ(Switch(true), 0);
    // The numbers follow the position in the host's list, not in the grid: dept is second here, so
    // its field is vlkztcmp_2 where discovery gives vlkztcmp_4. The salary column has no field.
    EXPECT_THAT(AddOnObjects(), ElementsAre("b_vandrelmark1", "b_vandrelmark2", "vlkztcmp_2"));
    ASSERT_EQ(dw().Modify("destroy salary_t"), "");
    EXPECT_EQ(Switch(false), 0);
    EXPECT_THAT(AddOnObjects(), IsEmpty());
    // Still 2 although the title of salary is gone. With discovered columns a removed title lowers
    // the count.
    EXPECT_EQ(service_->maxcol(), 2);
    EXPECT_EQ(service_->is_colname[1], "salary");
}

// Runs one round of switching on and off per case and compares the filter, the sort, the
// remembered original sort and the rows. The two restore options are independent, so a filter may
// go back while a sort is kept, and the reverse.
TEST_F(SwitchingTest, SwitchingOffPutsTheOriginalsBackAsTheOptionsSay) {
    // An expected "?" is the DataWindow's answer when it has no filter or sort. In the two cases
    // with unsorted_item the place of emp_id 10 tells whether a sort ran: 4, 5, 10 means sorted,
    // 1, 2, 10, 4, 5, 6 means left alone.
    const struct {
        const char* label;
        const char* original_filter;
        const char* original_sort;
        bool restore_filter, restore_sort;
        const char* column_filter;  // for column 3 while on ("" for none)
        const char* sort;           // set and applied while on (nullptr for none)
        bool unsorted_item;         // emp_id 3 (status 1) becomes 10 while on, without a sort
        const char* filter_after;
        const char* sort_after;
        const char* original_sort_after;
        Ids rows;
    } cases[] = {
        {"nothing changed",
         "",
         "emp_id A",
         true,
         true,
         "",
         nullptr,
         false,
         "?",
         "emp_id A",
         "emp_id A",
         {1, 2, 3, 4, 5, 6}},
        {"a column filter, put back",
         "",
         "emp_id A",
         true,
         true,
         "(status = 1)",
         nullptr,
         false,
         "?",
         "emp_id A",
         "emp_id A",
         {1, 2, 3, 4, 5, 6}},
        {"a column filter kept",
         "",
         "emp_id A",
         false,
         true,
         "(status = 1)",
         nullptr,
         false,
         "(status = 1)",
         "emp_id A",
         "emp_id A",
         {3, 4, 5}},
        {"the original filter under the column's, put back",
         "salary > 900",
         "emp_id A",
         true,
         true,
         "(status = 2)",
         nullptr,
         false,
         "salary > 900",
         "emp_id A",
         "emp_id A",
         {1, 3, 4, 5}},
        {"an original filter with an escaped quote, unchanged",
         "emp_name <> 'O~'Neil'",
         "emp_id A",
         true,
         true,
         "",
         nullptr,
         false,
         "emp_name <> 'O~'Neil'",
         "emp_id A",
         "emp_id A",
         {1, 2, 3, 4, 5, 6}},
        {"an original filter with an escaped quote, put back",
         "emp_name <> 'O~'Neil'",
         "emp_id A",
         true,
         true,
         "(status = 1)",
         nullptr,
         false,
         "emp_name <> 'O~'Neil'",
         "emp_id A",
         "emp_id A",
         {1, 2, 3, 4, 5, 6}},
        {"a sort, put back",
         "",
         "emp_id A",
         true,
         true,
         "",
         "emp_name D",
         false,
         "?",
         "emp_id A",
         "emp_id A",
         {1, 2, 3, 4, 5, 6}},
        {"a sort kept",
         "",
         "emp_id A",
         true,
         false,
         "",
         "emp_name D",
         false,
         "?",
         "emp_name D",
         "emp_id A",
         {5, 4, 3, 2, 1, 6}},
        {"no original sort: the sort stays and becomes the original",
         "",
         "",
         true,
         true,
         "",
         "emp_name D",
         false,
         "?",
         "emp_name D",
         "emp_name D",
         {5, 4, 3, 2, 1, 6}},
        {"the same sort set and applied again, the filter kept",
         "",
         "emp_id A",
         false,
         true,
         "(status = 1)",
         nullptr,
         true,
         "(status = 1)",
         "emp_id A",
         "emp_id A",
         {4, 5, 10}},
        {"nothing changed: not sorted again",
         "",
         "emp_id A",
         true,
         true,
         "",
         nullptr,
         true,
         "?",
         "emp_id A",
         "emp_id A",
         {1, 2, 10, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // PromptsOpened counts over the whole trace, so the trace has to start empty in each case.
        host_.trace().Clear();
        // SetFilter and SetSort only store the expression; Filter and Sort apply it. Both steps
        // are needed for the rows to match the expression before the originals are taken.
        ASSERT_EQ(dw().SetFilter(c.original_filter), 1);
        ASSERT_EQ(dw().Filter(), 1);
        ASSERT_EQ(dw().SetSort(c.original_sort), 1);
        ASSERT_EQ(dw().Sort(), 1);
        // The service took its originals when SetUp attached the DataWindow. They are taken again
        // here, before switching on, because each case brings its own filter and sort.
        ASSERT_EQ(service_->of_setoriginalfilter(), 0);
        ASSERT_EQ(service_->of_setoriginalsort(), 0);
        // One service serves all cases, so both options are set every time and none carries over
        // from the case before.
        service_->restoreoriginalfilter = c.restore_filter;
        service_->restoreoriginalsort = c.restore_sort;

        ASSERT_EQ(Switch(true), 0);
        if (*c.column_filter) {
            // The filter is given for column 3 and joins the original one. In the salary case both
            // apply while the service is on, and switching off has to leave "salary > 900" alone.
            ASSERT_EQ(service_->of_buildfilter(c.column_filter, 3), 0);
        }
        if (c.sort) {
            ASSERT_EQ(dw().SetSort(c.sort), 1);
            ASSERT_EQ(dw().Sort(), 1);
        }
        if (c.unsorted_item) {
            // Looked up by value, since the row number depends on the filter and sort in force.
            // With the filter on status the row of emp_id 3 comes first, without it third.
            const int64_t row = dw().Find("emp_id = 3", 1, dw().RowCount());
            ASSERT_GT(row, 0);
            // Changing the item does not move the row. It now stands out of order, which makes a
            // later sort visible in the rows even when the sort expression stays the same.
            ASSERT_EQ(dw().SetItem(row, "emp_id", 10.0), 1);
        }
        EXPECT_EQ(Switch(false), 0);
        // promptusertorestore is not set in this test, so the options alone decide.
        EXPECT_EQ(PromptsOpened(), 0);
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), c.filter_after);
        EXPECT_EQ(Describe("DataWindow.Table.Sort"), c.sort_after);
        // Differs from the original in one case only: with an empty original sort there is nothing
        // to put back, so "emp_name D" stays and is remembered as the original from then on.
        EXPECT_EQ(service_->is_originalsort, c.original_sort_after);
        EXPECT_EQ(ShownIds(), c.rows);
        // Undoes the change for the next case, as all cases share the same rows. The filter is
        // cleared first so that Find searches all rows and not just the filtered ones.
        if (c.unsorted_item) {
            ASSERT_EQ(dw().SetFilter(""), 1);
            ASSERT_EQ(dw().Filter(), 1);
            const int64_t row = dw().Find("emp_id = 10", 1, dw().RowCount());
            ASSERT_GT(row, 0);
            ASSERT_EQ(dw().SetItem(row, "emp_id", 3.0), 1);
        }
    }
}

// The prompt's two boxes end up in the restore options, its Cancel keeps the service on, and
// without a changed filter or sort it does not open at all.
TEST_F(SwitchingTest, TheRestorePromptAsksOnlyWhenTheFilterOrSortChanged) {
    // Any way of leaving the prompt other than OK counts as Cancel: the close box, too, gives -1
    // and leaves the service on with its options as they were.
    const struct {
        const char* label;
        bool change_filter;
        bool change_sort;
        Prompt answer;
        long result;
        bool prompted;
        bool on_after;
        bool restore_filter_after, restore_sort_after;
        const char* filter_after;
        const char* sort_after;
    } cases[] = {
        {"unchanged: no prompt", false, false, Prompt::Ok, 0, false, false, true, true, "?", "emp_id A"},
        {"OK", true, true, Prompt::Ok, 0, true, false, true, true, "?", "emp_id A"},
        {"OK with the filter box cleared", true, true, Prompt::OkWithoutFilter, 0, true, false, false, true,
         "(status = 1)", "emp_id A"},
        {"OK with the sort box cleared", true, true, Prompt::OkWithoutSort, 0, true, false, true, false, "?",
         "emp_name D"},
        {"OK with both cleared", false, true, Prompt::OkWithNeither, 0, true, false, false, false, "?",
         "emp_name D"},
        {"Cancel", true, false, Prompt::Cancel, -1, true, true, true, true, "(status = 1)", "emp_id A"},
        {"closed without a button", true, false, Prompt::CloseBox, -1, true, true, true, true, "(status = 1)",
         "emp_id A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        host_.trace().Clear();
        // An answer of OK writes the state of the boxes into these options. They are set again for
        // each case, or one cleared box would decide the cases after it.
        service_->promptusertorestore = true;
        service_->restoreoriginalfilter = true;
        service_->restoreoriginalsort = true;
        ASSERT_EQ(Switch(true), 0);
        if (c.change_filter) {
            ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
        }
        if (c.change_sort) {
            ASSERT_EQ(dw().SetSort("emp_name D"), 1);
            ASSERT_EQ(dw().Sort(), 1);
        }
        // Scripted before switching off, because the prompt is a response window: ue_clicked does
        // not return until the prompt has been closed.
        if (c.prompted) AnswerPrompt(c.answer);

        EXPECT_EQ(Switch(false), c.result);
        EXPECT_EQ(PromptsOpened(), c.prompted ? 1 : 0);
        // No scripted answer is left over, so the prompt that opened is the one that used it.
        EXPECT_EQ(host_.driver().remaining(), 0u);
        EXPECT_EQ(rt::ui::GetFocus(), &host_.dw()) << "the DataWindow has the focus again";
        // Switch(false) cleared `checked` beforehand. After Cancel the service has to set it to
        // true again, so that it matches the service, which is still on.
        EXPECT_EQ(service_->checked, c.on_after);
        EXPECT_EQ(service_->switched_on(), c.on_after);
        EXPECT_EQ(service_->restoreoriginalfilter, c.restore_filter_after);
        EXPECT_EQ(service_->restoreoriginalsort, c.restore_sort_after);
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), c.filter_after);
        EXPECT_EQ(Describe("DataWindow.Table.Sort"), c.sort_after);
        if (c.on_after) {
            // Cancelled: the service is on as before.
            EXPECT_EQ(AddOnObjects(), SwitchedOnObjects());
            EXPECT_EQ(UserObjectsOn(host_.window()), kPanelObjects);
            EXPECT_EQ(service_->columnfilters()[3], "(status = 1)");
            EXPECT_EQ(service_->is_lookup[3], "vlkztcmp_3");
            // This second switching off is only the way out of the cancelled state. With the
            // prompt still enabled it would open again without a scripted answer.
            service_->promptusertorestore = false;
            ASSERT_EQ(Switch(false), 0);
        }
        EXPECT_THAT(AddOnObjects(), IsEmpty());
        // A case may have kept its filter or sort. Both are set back to the grid's first state, so
        // the next case starts from all rows in the order of emp_id.
        ASSERT_EQ(dw().SetFilter(""), 1);
        ASSERT_EQ(dw().Filter(), 1);
        ASSERT_EQ(dw().SetSort("emp_id A"), 1);
        ASSERT_EQ(dw().Sort(), 1);
    }
}

// An answer in the prompt is more than a choice for one time: it changes the option, which then
// also holds when the prompt is turned off.
TEST_F(SwitchingTest, ThePromptsAnswerStaysForLaterSwitchingOff) {
    service_->promptusertorestore = true;
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
    AnswerPrompt(Prompt::OkWithoutFilter);
    ASSERT_EQ(Switch(false), 0);

    // Without the prompt the next switching off keeps the column filter too.
    service_->promptusertorestore = false;
    ASSERT_EQ(Switch(true), 0);
    // The filter kept from the first round does not join this one. If it did, status would have to
    // be 1 and 2 at once and no row would show, but rows 1 and 6 do.
    ASSERT_EQ(service_->of_buildfilter("(status = 2)", 3), 0);
    ASSERT_EQ(Switch(false), 0);
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "(status = 2)");
    EXPECT_EQ(ShownIds(), (Ids{1, 6}));
    EXPECT_FALSE(service_->restoreoriginalfilter);
}

// The prompt takes its texts when it opens, not when the service is switched on, and it opens over
// the window that holds the panel.
TEST_F(SwitchingTest, ThePromptSpeaksTheLanguageOfTheMomentOverTheParentWindow) {
    service_->promptusertorestore = true;
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
    ASSERT_EQ(service_->of_setlanguage(1), 0) << "set while on";
    std::string title, parent;
    // The answer captures the local variables by reference. That holds because it runs inside the
    // Switch(false) below, while they still exist. It reads the window before the click on OK
    // closes it.
    host_.driver().Then([&](Window& w) {
        title = w.Title;
        parent = w.ParentWindow() ? w.ParentWindow()->ClassName() : "";
        static_cast<w_vandrelmark_prompt_to_restore&>(w).cb_ok->clicked();
    });
    ASSERT_EQ(Switch(false), 0);
    // Language 1 of the setter answers to number 3 of the table, just as language 0 in SetUp gave
    // the panel 2.
    EXPECT_EQ(title, LanguageTexts(3).Text(83));
    // Makes sure the comparison above means something: it would also pass with the English title
    // if both languages had the same text.
    EXPECT_NE(title, "Restore Original?");
    EXPECT_EQ(parent, "w_host");
}

// A second call in the same direction succeeds with 0 but must not create, open or ask again.
// Switching on twice does have one effect: the buttons follow columns that have moved.
TEST_F(SwitchingTest, SwitchingAgainInTheSameDirectionOnlyReplacesTheButtons) {
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(dw().Modify("emp_id.x='600'"), "");
    EXPECT_EQ(Switch(true), 0);
    EXPECT_EQ(AddOnObjects(), SwitchedOnObjects()) << "no button or field made twice";
    EXPECT_EQ(UserObjectsOn(host_.window()), kPanelObjects) << "no second panel";
    // The button stands 227 to the right of the column's x: 600 + 227 = 827. Before the move it
    // stood at 236.
    EXPECT_EQ(Describe("b_vandrelmark1.x"), "827") << "re-placed";

    service_->promptusertorestore = true;
    // With the filter not restored, it still differs from the original after switching off. That
    // leaves "already off" as the one reason for the second call not to prompt.
    service_->restoreoriginalfilter = false;
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
    AnswerPrompt(Prompt::OkWithoutFilter);
    ASSERT_EQ(Switch(false), 0);
    ASSERT_EQ(PromptsOpened(), 1);
    EXPECT_EQ(Switch(false), 0);
    EXPECT_EQ(PromptsOpened(), 1) << "already off: no prompt, though the filter differs";
    EXPECT_FALSE(service_->checked);

    // On and off again, as often as the host likes.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The filter on the grid differs from the original by now, so an enabled prompt would open
        // in each round without an answer.
        service_->promptusertorestore = false;
        EXPECT_EQ(Switch(true), 0);
        EXPECT_EQ(AddOnObjects(), SwitchedOnObjects());
        EXPECT_EQ(UserObjectsOn(host_.window()), kPanelObjects);
        EXPECT_EQ(Switch(false), 0);
        EXPECT_THAT(AddOnObjects(), IsEmpty());
        EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
    }
}

// While the service is on, of_setdw refuses with -1 and leaves the remembered original filter
// alone, even when it is given the DataWindow that is already attached.
TEST_F(SwitchingTest, AttachingAnotherDataWindowWaitsUntilTheServiceIsOff) {
    // Keeps "emp_id > 2" on the DataWindow through switching off. If the original were restored,
    // the attaching at the end would find no filter to capture.
    service_->restoreoriginalfilter = false;
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(dw().SetFilter("emp_id > 2"), 1);
    EXPECT_EQ(service_->of_setdw(&host_.dw()), -1);
    EXPECT_EQ(service_->originalfilter(), "") << "nothing captured";
    ASSERT_EQ(Switch(false), 0);
    EXPECT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->originalfilter(), "emp_id > 2");
}

// The service turns the preview's button setting on while it needs it and gives the host's value
// back, but writes only when the DataWindow is in preview at that moment.
TEST_F(SwitchingTest, InPrintPreviewTheButtonsShowAndTheSettingComesBack) {
    // The spelling shows who wrote a value: the service writes "Yes", the host "yes" or "no". In
    // the last case the service writes nothing when switching on, remembers "yes", and writes that
    // over the host's "no" because the preview is on when switching off.
    const struct {
        const char* label;
        const char* preview_on;   // DataWindow.Print.Preview when switching on
        const char* buttons;      // DataWindow.Print.Preview.Buttons before switching on
        const char* buttons_on;   // the setting then
        const char* host_sets;    // the setting the host gives it while on (nullptr for none)
        const char* preview_off;  // DataWindow.Print.Preview when switching off
        const char* buttons_off;  // the setting after switching off
    } cases[] = {
        {"not in preview", "no", "no", "no", nullptr, "no", "no"},
        {"in preview", "yes", "no", "Yes", nullptr, "yes", "no"},
        {"in preview, upper case", "YES", "no", "Yes", nullptr, "YES", "no"},
        {"preview left while on: not written back", "yes", "no", "Yes", nullptr, "no", "Yes"},
        {"preview entered while on: the setting read when switching on", "no", "yes", "yes", "no", "yes",
         "yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(dw().Modify(std::string("DataWindow.Print.Preview.Buttons='") + c.buttons +
                              "' DataWindow.Print.Preview='" + c.preview_on + "'"),
                  "");
        // Neither the first row nor the first column, so a current position reset by the change of
        // setting would show in the checks below.
        ASSERT_EQ(dw().SetRow(3), 1);
        ASSERT_EQ(dw().SetColumn(2), 1);
        ASSERT_EQ(Switch(true), 0);
        EXPECT_EQ(Describe("DataWindow.Print.Preview.Buttons"), c.buttons_on);
        EXPECT_EQ(dw().GetRow(), 3);
        EXPECT_EQ(dw().GetColumn(), 2);
        if (c.host_sets) {
            ASSERT_EQ(dw().Modify(std::string("DataWindow.Print.Preview.Buttons='") + c.host_sets + "'"), "");
        }
        // Set just before switching off, because the service looks at the preview again at that
        // point and does not rely on what it found when switching on.
        ASSERT_EQ(dw().Modify(std::string("DataWindow.Print.Preview='") + c.preview_off + "'"), "");
        ASSERT_EQ(Switch(false), 0);
        EXPECT_EQ(Describe("DataWindow.Print.Preview.Buttons"), c.buttons_off);
        EXPECT_EQ(dw().GetRow(), 3);
        EXPECT_EQ(dw().GetColumn(), 2);
    }
}

// The emp_ids of the rows shown, in their order.
Ids InOrder(UserRoadHost& host) {
    // Nothing is sorted here, so comparing two results of this function compares the order of the
    // rows as well as which rows are shown.
    Ids ids;
    for (int64_t r = 1; r <= host.engine().RowCount(); ++r)
        ids.push_back(host.engine().GetItem(r, "emp_id")->integer());
    return ids;
}

// The text is lowered first, so a field written in capitals counts too. The prefix is enough,
// whatever column number follows it.
bool NamesAField(const std::string& text) {
    return rt::text::Lower(text).find("vlkztcmp_") != std::string::npos;
}

// A filter or sort of a drop-down or code-table column is written on its display-value field. What
// switching off keeps of them names the expression the field stood for instead, so the rows and their
// order stay, the host can filter and sort again, and the next switching on takes a live original.
TEST(SwitchingOffKeepingADisplayFieldsFilterOrSort, KeepsTheRowsWithoutNamingTheField) {
    // Two cases keep a filter, once by the option and once by the prompt, and two keep a sort,
    // because with an empty original sort there is none to put back.
    const struct {
        const char* label;
        std::function<void(UserRoadHost&)> before;  // options, before switching on
        std::function<void(UserRoadHost&)> road;    // what the user does while on
        bool prompt_without_filter;  // the restore prompt answered with its filter box unticked
    } cases[] = {
        {"the original filter is not restored; status filtered through its list",
         [](UserRoadHost& h) { h.service().restoreoriginalfilter = false; },
         [](UserRoadHost& h) {
             h.OpenPanel("status");
             h.ClickValue("Retired");
             h.ClickOk();
         },
         false},
        {"the prompt's filter box unticked; grade filtered through its list",
         [](UserRoadHost& h) { h.service().promptusertorestore = true; },
         [](UserRoadHost& h) {
             h.OpenPanel("grade");
             h.ClickValue("Junior");
             h.ClickOk();
         },
         true},
        {"no original sort; dept sorted from the panel",
         [](UserRoadHost& h) { ASSERT_EQ(h.engine().SetSort(""), 1); },
         [](UserRoadHost& h) {
             h.OpenPanel("dept");
             h.ClickCommandRow(1);
         },
         false},
        {"no original sort; grade sorted descending from the panel",
         [](UserRoadHost& h) { ASSERT_EQ(h.engine().SetSort(""), 1); },
         [](UserRoadHost& h) {
             h.OpenPanel("grade");
             h.ClickCommandRow(2);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case, so options, filters and remembered originals start afresh.
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        // Has to run before the first click, since it sets the options and the sort that the
        // service starts from.
        c.before(host);
        host.ClickFilterBox();
        c.road(host);
        const std::string filter = host.engine().Describe("DataWindow.Table.Filter");
        const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
        // The premise of the case: if neither expression named a field while the service was on,
        // the checks after switching off would prove nothing.
        ASSERT_TRUE(NamesAField(filter) || NamesAField(sort)) << filter << " / " << sort;
        const Ids rows = InOrder(host);
        if (c.prompt_without_filter) {
            // Answers as a user does, by clicking the box and then OK. The cast to a reference
            // throws if the open window is not the restore prompt.
            host.driver().Then([](rt::ui::Window& w) {
                auto& prompt = dynamic_cast<w_vandrelmark_prompt_to_restore&>(w);
                rt::ui::Click(*prompt.cbx_filter);
                rt::ui::Click(*prompt.cb_ok);
            });
        }
        // The same click as before, now in the other direction, with the scripted answer used on
        // the way.
        host.ClickFilterBox();
        ASSERT_FALSE(host.service().switched_on());
        EXPECT_EQ(host.driver().remaining(), 0u);
        EXPECT_FALSE(NamesAField(host.engine().Describe("DataWindow.Table.Filter")));
        EXPECT_FALSE(NamesAField(host.engine().Describe("DataWindow.Table.Sort")));
        // The remembered sort counts as well: a kept sort can become the original, and would bring
        // the field's name back on a later restore.
        EXPECT_FALSE(NamesAField(host.service().is_originalsort));
        EXPECT_EQ(InOrder(host), rows);
        // By now the fields are gone. Applying both expressions again succeeds only if they can be
        // evaluated without them, which the unchanged rows alone would not show.
        EXPECT_EQ(host.engine().Filter(), 1);
        EXPECT_EQ(host.engine().Sort(), 1);
        EXPECT_EQ(InOrder(host), rows) << "filtered and sorted again by the host";

        host.ClickFilterBox();
        ASSERT_TRUE(host.service().switched_on());
        EXPECT_FALSE(NamesAField(host.service().originalfilter()));
        // An empty filter for column 1 makes the service build the whole filter anew from its
        // parts, so the original one is applied and the result 0 confirms that it is valid.
        EXPECT_EQ(host.service().of_buildfilter("", 1), 0) << "the original filter joins as a live one";
        EXPECT_EQ(InOrder(host), rows);
    }
}

// A host's filter or sort that names a display-value field at a neighbouring row (grade's field, at the row
// before or after) is written out as the language takes it, the display text of the column at that row:
// the rows and their order stay. What the language cannot take once the field is gone, the DataWindow
// gives up and says so; nothing left names the field.
TEST(SwitchingOffWithADisplayFieldAtAnotherRow, KeepsTheRowsOrSaysTheyCannotBeKept) {
    // An empty `refused` means the expression can be rewritten, so rows and order stay. Otherwise
    // the message is expected, together with an empty filter or sort. `original` sends the same
    // rewriting through the restoring of the original filter instead of the keeping of the current
    // one.
    const struct {
        const char* label;
        const char* filter;   // set and applied by the host while the service is on ("" none)
        const char* sort;     // likewise
        const char* refused;  // the message switching off shows, "" none
        // The host takes the filter for the original, filters a column besides, and has the original
        // restored when switching off.
        bool original = false;
    } cases[] = {
        {"a filter comparing a row with the one before", "vlkztcmp_5[-1] <> vlkztcmp_5", "", ""},
        {"a filter on the next row, written with a plus and blanks",
         "vlkztcmp_5 [ +1 ] = 'Senior' or emp_id = 6", "", ""},
        {"a sort on the next row's text", "", "vlkztcmp_4[1] D, emp_id A", ""},
        {"a filter the language cannot take without the field", "lookupdisplay(vlkztcmp_5) = 'Junior'", "",
         "The filter could not be applied"},
        {"a sort the language cannot take without the field", "", "lookupdisplay(vlkztcmp_5) D",
         "The sort could not be applied"},
        {"an original filter on the next row, restored", "vlkztcmp_3[1] = 'Retired'", "", "", true},
        {"an original filter the language cannot take without the field, restored",
         "lookupdisplay(vlkztcmp_5) = 'Junior'", "", "The filter could not be applied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        // False keeps the filter in force, true puts the original one back. Either way the
        // expression that remains must do without the field.
        host.service().restoreoriginalfilter = c.original;
        // Without an original sort, a sort set by the host is kept when switching off and has to
        // be rewritten, not replaced.
        ASSERT_EQ(host.engine().SetSort(""), 1);
        host.ClickFilterBox();
        ASSERT_TRUE(host.service().switched_on());
        if (*c.filter) {
            ASSERT_EQ(host.engine().SetFilter(c.filter), 1);
            ASSERT_EQ(host.engine().Filter(), 1);
        }
        if (*c.sort) {
            ASSERT_EQ(host.engine().SetSort(c.sort), 1);
            ASSERT_EQ(host.engine().Sort(), 1);
        }
        // What the user sees now, and again after switching off (with the original filter back).
        const Ids rows = InOrder(host);
        if (c.original) {
            // Takes the host's filter, field name included, as the original. The filter on column
            // 1 then joins it, so that switching off has something to undo.
            ASSERT_EQ(host.filter().of_setoriginalfilter(), 0);
            ASSERT_EQ(host.filter().of_buildfilter("(emp_id > 3)", 1), 0);
            // The additional filter must change the rows, or the later comparison could not tell a
            // restored filter from one that was left as it was.
            ASSERT_NE(InOrder(host), rows);
        }
        // Messages from before do not count; what follows has to come from switching off.
        host.message_boxes().Clear();
        host.ClickFilterBox();
        ASSERT_FALSE(host.service().switched_on());
        const std::string filter = host.engine().Describe("DataWindow.Table.Filter");
        const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
        EXPECT_FALSE(NamesAField(filter)) << filter;
        EXPECT_FALSE(NamesAField(sort)) << sort;
        EXPECT_FALSE(NamesAField(host.service().is_originalsort)) << host.service().is_originalsort;
        if (!*c.refused) {
            EXPECT_TRUE(host.message_boxes().calls().empty());
            EXPECT_EQ(InOrder(host), rows);
            if (*c.filter) {
                // The stored text is applied again by the DataWindow itself, which shows that it
                // is valid after the fields are gone and still selects the same rows.
                EXPECT_EQ(host.engine().Filter(), 1);
                EXPECT_EQ(InOrder(host), rows) << "filtered again by the host: " << filter;
            }
            continue;
        }
        // One refused expression gives one message. The loop below reads the text without
        // indexing, so an empty list fails here and does not break the test.
        EXPECT_EQ(host.message_boxes().calls().size(), 1u);
        for (const auto& box : host.message_boxes().calls()) {
            EXPECT_EQ(box.title, "Error");
            EXPECT_EQ(box.text, c.refused);
        }
        if (*c.filter) {
            // Giving up the filter brings all six rows back, whereas giving up a sort leaves the
            // rows where they were, since clearing the expression moves nothing.
            EXPECT_EQ(filter, "?") << "the filter is given up";
            EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6");
        } else {
            EXPECT_EQ(sort, "?") << "the sort is given up";
            EXPECT_EQ(InOrder(host), rows) << "the rows keep their order";
        }
    }
}

// A grid of three columns, id, `second` (a plain text) and grade (a code table, so with a display-value
// field), each titled by a "_t" text, and `extra` among its objects.
std::string NamesGrid(const std::string& second, const std::string& extra) {
    // The second column's name goes in three times: into the table, into the title with "_t"
    // added, and into the column object. The "srd" delimiter lets the raw text hold quotes and
    // parentheses.
    return R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80 ) detail(height=88 )
table(column=(type=long name=id dbname="id" ) column=(type=char(10) name=)srd" +
           second + R"srd( dbname="second" )
 column=(type=char(1) name=grade dbname="grade" values="Junior~tJ/Senior~tS/" ) )
text(band=header text="Id" x="9" y="8" height="64" width="250" name=id_t )
text(band=header text="Second" x="269" y="8" height="64" width="250" name=)srd" +
           second + R"srd(_t )
text(band=header text="Grade" x="529" y="8" height="64" width="250" name=grade_t )
column(band=detail id=1 x="9" y="8" height="76" width="250" name=id )
column(band=detail id=2 x="269" y="8" height="76" width="250" name=)srd" +
           second + R"srd( )
column(band=detail id=3 x="529" y="8" height="76" width="250" name=grade edit.codetable=yes )
)srd" + extra +
           "\n";
}

// A column or object of the host's that bears a name the add-on gives its own objects in that DataWindow
// (a CSV header "b_vandrelmark1", say): switching on refuses and says which name, and builds nothing.
// Names the add-on does not need there are the host's to use.
TEST(SwitchingOnBesideTheHostsNames, RefusesANameTheAddOnNeedsAndSaysWhich) {
    // With three columns the service needs buttons 1 to 3 and, for grade, the field vlkztcmp_3.
    // That is why b_vandrelmark4 and vlkztcmp_2 may stay with the host, while the same kind of
    // name with a needed number is refused. Capitals make no difference, and the message gives the
    // name in the add-on's own spelling.
    const struct {
        const char* label;
        std::string second;  // the second column's name
        std::string extra;   // a further object of the grid
        const char* clash;   // the name switching on refuses for, nullptr when it switches on
    } cases[] = {
        {"a column named like the first column's button", "b_vandrelmark1", "", "b_vandrelmark1"},
        {"like its own button, in capitals", "B_VANDRELMARK2", "", "b_vandrelmark2"},
        {"like the code-table column's display-value field", "vlkztcmp_3", "", "vlkztcmp_3"},
        {"like the field of the average filters", "vandrelmark_computed_average", "",
         "vandrelmark_computed_average"},
        {"a computed field named like a button", "second",
         "compute(band=detail expression='id * 2' x='0' y='0' width='0' height='0' name=b_vandrelmark3 )",
         "b_vandrelmark3"},
        {"like the button of a column the grid does not have", "b_vandrelmark4", "", nullptr},
        {"like a display-value field no column needs", "vlkztcmp_2", "", nullptr},
        {"a prefix alone", "b_vandrelmark", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(NamesGrid(c.second, c.extra));
        host.AddRows({{"1", "x", "J"}, {"2", "y", "S"}});
        // The host's look-alikes can be in this list too, so the later checks compare with it and
        // do not expect an empty one.
        const Names hosts_own = rt::ui::testing::AddOnObjects(host.engine());
        if (!c.clash) {
            host.ClickFilterBox();
            EXPECT_TRUE(host.message_boxes().calls().empty());
            ASSERT_TRUE(host.service().switched_on());
            EXPECT_TRUE(host.filter().Checked);
            // Asks for the type and not just for existence, since in this test a column of the
            // host could bear such a name.
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(host.engine().Describe("b_vandrelmark" + std::to_string(n) + ".type"), "button")
                    << n;
            host.OpenPanel("grade");
            host.ClickFilterBox();
            EXPECT_FALSE(host.service().switched_on());
            // Removal must spare names that merely resemble the add-on's, such as a column
            // b_vandrelmark4 beside the buttons 1 to 3.
            EXPECT_EQ(rt::ui::testing::AddOnObjects(host.engine()), hosts_own) << "the host's own stay";
            continue;
        }
        const std::string text =
            std::string(
                "The filter cannot be switched on: the DataWindow already has a column or object named ") +
            c.clash;
        // The second attempt takes the other road, `checked` and ue_clicked without the box, and
        // also shows that the first refusal left nothing that would let a repeated try through.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt == 1 ? "the user's click" : "the host switching on");
            // Cleared per attempt, so that each one has to show exactly one message of its own.
            host.message_boxes().Clear();
            if (attempt == 1) {
                host.ClickFilterBox();
            } else {
                host.service().checked = true;
                EXPECT_EQ(host.service().ue_clicked(), -1);
            }
            EXPECT_EQ(host.message_boxes().calls().size(), 1u);
            for (const auto& box : host.message_boxes().calls()) {
                EXPECT_EQ(box.title, "Error");
                EXPECT_EQ(box.text, text);
            }
            EXPECT_FALSE(host.service().switched_on());
            // The service and the box are checked separately, as the user sees the box while the
            // host reads the service's property; both have to show "off".
            EXPECT_FALSE(host.service().checked);
            EXPECT_FALSE(host.filter().Checked) << "the box is unticked";
            // The clash has to be found before anything is created: the list equals the one from
            // before, and the window below holds no panel object.
            EXPECT_EQ(rt::ui::testing::AddOnObjects(host.engine()), hosts_own) << "nothing is left behind";
            EXPECT_THAT(rt::ui::testing::UserObjectsOn(host.window()), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace vandrelmark::testing
