// The service's state and its attachment: defaults and colour names, the original filter and sort, the
// unit factors in every units setting, the windows above the DataWindow, the drop-down offsets and the
// replace-all routine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/datawindow_control.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"
#include "tests/service/service_fixture.h"
#include "tests/support/replace_cases.h"

namespace vandrelmark::testing {
namespace {

using rt::Decimal;
using rt::NString;
using rt::ui::DataWindowControl;
using rt::ui::Ref;
using rt::ui::Window;

// Parses an expected factor from its text, so that the comparison is between exact decimals and no
// binary rounding comes in. The result of the parse is dereferenced unchecked, so pass only
// well-formed numbers.
Decimal Dec(const char* text) {
    return *Decimal::Parse(text);
}

TEST_F(ServiceTest, StartsWithTheDeclaredDefaults) {
    const n_cst_vandrelmark& s = *service_;
    EXPECT_EQ(s.maxitems, 10000);
    // These are the service's own sizes. A check box hands over 76 and 87 instead, so a service
    // made by a box never shows these two.
    EXPECT_EQ(s.buttonheight, 64);
    EXPECT_EQ(s.buttonwidth, 73);
    EXPECT_TRUE(s.maintainoriginalfilter);
    EXPECT_FALSE(s.maintaingroups);
    EXPECT_FALSE(s.promptusertorestore);
    EXPECT_TRUE(s.restoreoriginalsort);
    EXPECT_TRUE(s.restoreoriginalfilter);
    EXPECT_TRUE(s.allowquicksort);
    EXPECT_EQ(s.defaulttiptext, "(Showing All)");
    EXPECT_FALSE(s.keepnewrows);
    EXPECT_EQ(s.backgroundcolor, "Link");
    EXPECT_FALSE(s.checked);
    EXPECT_EQ(s.language_column(), 3) << "never set: the first further language";
    EXPECT_EQ(s.maxcol(), 0);
    // Zero marks a service that was never attached. A successful attachment puts at least 1 here,
    // even when it doesn't know the units setting.
    EXPECT_TRUE(s.idec_unitxfactor.IsZero());
    EXPECT_FALSE(rt::ui::IsValid(s.idw_dw));
    // A Ref can be unset, null or bound to an object. IsValid is false for the first two alike, so
    // the second check is needed to tell them apart.
    for (const auto* panel :
         {&s.iu_vandrelmark_dropdown, &s.iu_vandrelmark_predeffilters, &s.iu_vandrelmark_monthopts}) {
        EXPECT_FALSE(rt::ui::IsValid(*panel));
        EXPECT_FALSE(rt::ui::IsNull(*panel)) << "unset, not null";
    }
}

// The 22 colour variables and the colour lookup name the same values.
TEST_F(ServiceTest, ColourVariablesAgreeWithTheColourLookup) {
    const n_cst_vandrelmark& s = *service_;
    // Each row holds the name, the member's value and the expected number, so a member and a
    // lookup that drift apart are reported under the colour's name.
    const struct {
        const char* name;
        int32_t variable;
        int32_t value;
    } cases[] = {
        {"silver", s.silver, 12632256},
        {"buttonface", s.buttonface, 67108864},
        {"scrollbar", s.scrollbar, 134217728},
        {"desktop", s.desktop, 134217729},
        {"activetitlebar", s.activetitlebar, 134217730},
        {"inactivetitlebar", s.inactivetitlebar, 134217731},
        {"menubar", s.menubar, 134217732},
        {"windowframe", s.windowframe, 134217734},
        {"activeborder", s.activeborder, 134217738},
        {"inactiveborder", s.inactiveborder, 134217739},
        {"highlight", s.highlight, 134217741},
        {"buttonshadow", s.buttonshadow, 134217744},
        {"buttonhighlight", s.buttonhighlight, 134217748},
        {"buttondarkshadow", s.buttondarkshadow, 134217749},
        {"buttonlightshadow", s.buttonlightshadow, 134217750},
        {"tooltip", s.tooltip, 134217752},
        {"link", s.link, 134217856},
        {"linkhover", s.linkhover, 134217857},
        {"linkactive", s.linkactive, 134217858},
        {"linkvisited", s.linkvisited, 134217859},
        {"applicationworkspace", s.applicationworkspace, 268435456},
        {"windowbackground", s.windowbackground, 1073741824},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.variable, c.value);
        // The lookup returns the colour number itself, not a status such as the 0 or -1 of
        // of_setdw.
        EXPECT_EQ(service_->of_setbackgroundcolor(c.name), c.value);
    }
}

TEST_F(ServiceTest, AttachingRefusesAReferenceToNoDataWindow) {
    auto& other = host_.window().AddControl<DataWindowControl>("dw_2");
    // The reference is taken while the control lives and goes stale when the control is destroyed.
    // That gives the third kind of unusable reference, next to unset and null.
    Ref<DataWindowControl> stale = &other;
    rt::ui::Destroy(other);
    for (const Ref<DataWindowControl>& r :
         {Ref<DataWindowControl>(), Ref<DataWindowControl>::Null(), stale}) {
        EXPECT_EQ(service_->of_setdw(r), -1);
        EXPECT_FALSE(rt::ui::IsValid(service_->idw_dw));
        // The refusal has to come before the units are worked out: a factor of 1 here would make
        // the service look attached.
        EXPECT_TRUE(service_->idec_unitxfactor.IsZero());
    }
    // Both need an attached DataWindow to read from, and every attempt above was refused.
    EXPECT_EQ(service_->of_setoriginalfilter(), -1);
    EXPECT_EQ(service_->of_setoriginalsort(), -1);
}

// Describe answers "?" where there is no filter, but the service keeps an empty string, so the
// "neither" row also covers that translation.
TEST_F(ServiceTest, CapturesTheOriginalFilterAndSortAsDescribeAnswersThem) {
    const struct {
        const char* label;
        const char* filter;  // "" for none
        const char* sort;
        const char* original_filter;
        const char* original_sort;
    } cases[] = {
        {"neither", "", "", "", ""},
        {"both", "salary > 900", "emp_id D", "salary > 900", "emp_id D"},
        // Tildes belong to the filter: an escaped quote and a literal tilde survive.
        {"escaped quote", "emp_name = \"O~\"Neil\"", "", "emp_name = \"O~\"Neil\"", ""},
        {"literal tilde", "emp_name <> 'a~~b'", "", "emp_name <> 'a~~b'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(dw().SetFilter(c.filter), 1);
        ASSERT_EQ(dw().SetSort(c.sort), 1);
        // The same service is attached again in each round, so an attachment must overwrite both
        // originals. The "escaped quote" row has no sort and follows one with "emp_id D"; a sort
        // left over from that round would show here.
        ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
        NString filter;
        EXPECT_EQ(service_->of_getoriginalfilter(filter), 0);
        EXPECT_EQ(filter, c.original_filter);
        EXPECT_EQ(service_->is_originalsort, c.original_sort);
    }
}

TEST_F(ServiceTest, TakesTheFilterOrSortInForceAsTheNewOriginal) {
    // Attach before changing anything: attaching captures the filter and sort of that moment, and
    // the test needs them to differ from the ones set next.
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    ASSERT_EQ(dw().SetFilter("emp_id > 2"), 1);
    ASSERT_EQ(dw().SetSort("salary A"), 1);
    EXPECT_EQ(service_->of_setoriginalfilter(), 0);
    EXPECT_EQ(service_->originalfilter(), "emp_id > 2");
    // The DataWindow is already sorted by salary at this point. The value is still the one
    // captured at attachment, because taking the filter doesn't refresh the sort.
    EXPECT_EQ(service_->is_originalsort, "emp_id A") << "the sort is taken on its own";
    EXPECT_EQ(service_->of_setoriginalsort(), 0);
    EXPECT_EQ(service_->is_originalsort, "salary A");
}

// The factors by units setting; each case attaches the same service again, so an unknown setting shows
// what it keeps.
TEST_F(ServiceTest, UnitFactorsFollowTheUnitsSetting) {
    // The order of the rows matters. "9" must come first, while no factor is set, and "x" and the
    // empty setting must follow known ones: "x" keeps the 2.264368 of "2", and the empty one keeps
    // the 5.770115 of "3".
    const struct {
        const char* units;
        const char* x;
        const char* y;
    } cases[] = {
        {"9", "1", "1"},  // never attached: 1 and 1, not 0
        {"0", "1", "1"},
        {"1", "0.217", "0.249"},  // pixels per unit: UnitsToPixels(1000) / 1000
        {"2", "2.264368", "2.592105"},
        {"x", "2.264368", "2.592105"},  // attached before: kept
        {"3", "5.770115", "6.605263"},
        {"", "5.770115", "6.605263"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("units ") + c.units);
        // Modify answers an empty string when it succeeds and an error text otherwise.
        ASSERT_EQ(dw().Modify(std::string("DataWindow.Units='") + c.units + "'"), "");
        ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
        // The setting is stored even when it is unknown, so is_dwunits and the factors can belong
        // to different settings.
        EXPECT_EQ(service_->is_dwunits, c.units);
        EXPECT_EQ(service_->idec_unitxfactor, Dec(c.x));
        EXPECT_EQ(service_->idec_unityfactor, Dec(c.y));
    }
}

// A service that has been switched on.
class SwitchedOnService : public n_cst_vandrelmark {
  public:
    // Raises only the flag. No buttons or panels are created, so the test sees the refusal in
    // of_setdw by itself.
    void MarkSwitchedOn() { ib_switchedon = true; }
};

TEST(ServiceAttachTest, AttachingWhileSwitchedOnChangesNothing) {
    AddOnHost host;
    auto service = rt::ui::Create<SwitchedOnService>();
    ASSERT_EQ(service->of_setdw(&host.dw()), 0);
    service->MarkSwitchedOn();
    auto& other = host.window().AddControl<DataWindowControl>("dw_2");
    ASSERT_EQ(other.SetDataObject("d_host"), 1);
    // The second DataWindow differs from the first in both filter and units, so that even a
    // half-done attachment would show: the factor would become 2.264368 and the original filter
    // "emp_id = 1".
    ASSERT_EQ(other.engine().SetFilter("emp_id = 1"), 1);
    ASSERT_EQ(other.engine().Modify("DataWindow.Units='2'"), "");
    EXPECT_EQ(service->of_setdw(&other), -1);
    EXPECT_EQ(service->idw_dw.get(), &host.dw());
    EXPECT_EQ(service->originalfilter(), "");
    EXPECT_EQ(service->idec_unitxfactor, Decimal(1));
}

class w_plain : public Window {
  public:
    w_plain() : Window("w_plain") {}
};

// A sheet whose DataWindow sits inside a user object.
class w_sheet : public Window {
  public:
    // The DataWindow's direct parent is the user object, so a search that looks only one level up
    // finds no window.
    w_sheet() : Window("w_sheet") {
        auto& holder = AddControl<rt::ui::UserObject>("uo_holder", "u_holder");
        dw = &holder.AddControl<DataWindowControl>("dw_1");
    }
    DataWindowControl* dw;
};

TEST_F(ServiceTest, FindsTheWindowAboveTheDataWindowAndTheTopOfItsChain) {
    Ref<Window> found;
    EXPECT_EQ(service_->of_getparentwindow(found), -1) << "not attached";
    // The reference started out unset, so finding it null proves that the failed call wrote to it.
    // A caller can't keep an earlier window in it across a failure.
    EXPECT_TRUE(rt::ui::IsNull(found));
    EXPECT_EQ(service_->of_getframe(found), -1);
    EXPECT_TRUE(rt::ui::IsNull(found));

    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->of_getparentwindow(found), 1);
    EXPECT_EQ(found.get(), &host_.window());
    EXPECT_EQ(service_->of_getframe(found), 1);
    EXPECT_EQ(found.get(), &host_.window()) << "a window without a parent window is its own top";

    // Three windows are needed: with only two, a search that climbs a single step would also reach
    // the top. The second argument of Open is the parent window.
    Ref<w_plain> frame, middle;
    Ref<w_sheet> sheet;
    rt::ui::Open(frame);
    rt::ui::Open(middle, frame.get());
    rt::ui::Open(sheet, middle.get());
    // Attaching to another DataWindow is accepted here because the service is off.
    ASSERT_EQ(service_->of_setdw(sheet->dw), 0);
    EXPECT_EQ(service_->of_getparentwindow(found), 1);
    EXPECT_EQ(found.get(), sheet.get()) << "through the user object that holds the DataWindow";
    EXPECT_EQ(service_->of_getframe(found), 1);
    EXPECT_EQ(found.get(), frame.get());
    EXPECT_FALSE(rt::ui::IsValid(service_->iw_parent)) << "the searches leave iw_parent alone";
}

TEST_F(ServiceTest, KeepsTheParentWindowWhenGivenNone) {
    // A real window is set first, so that the two refused calls have something they could wrongly
    // clear.
    EXPECT_EQ(service_->of_setparentwindow(&host_.window()), 1);
    EXPECT_EQ(service_->of_setparentwindow(Ref<Window>::Null()), -1);
    EXPECT_EQ(service_->of_setparentwindow(Ref<Window>()), -1);
    EXPECT_EQ(service_->iw_parent.get(), &host_.window());
}

TEST_F(ServiceTest, DropDownOffsetsAreStoredAsGivenInAnyUnits) {
    // In these units the x factor is 2.264368, so an offset that was converted on the way in or
    // out would come back as about 22 instead of 10.
    ASSERT_EQ(dw().Modify("DataWindow.Units='2'"), "");
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service_->of_setdropdownoffset(10, -20), 0);
    int32_t x = 0, y = 0;
    EXPECT_EQ(service_->of_getdropdownoffset(x, y), 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, -20);
}

TEST_F(ServiceTest, ReplaceAllResumesAfterTheInsertedText) {
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.label);
        // of_replace changes its argument in place, so each case works on its own copy.
        NString text = c.text;
        EXPECT_EQ(service_->of_replace(text, c.old_text, c.new_text), 0);
        EXPECT_EQ(testing::Shown(text), testing::Shown(c.expected));
    }
}

}  // namespace
}  // namespace vandrelmark::testing
