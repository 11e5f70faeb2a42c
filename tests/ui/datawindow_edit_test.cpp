// The DataWindow control's edit and drop-down list on their own, driven by input only: which item takes the
// edit, typing with the column's limit, caret, selection and clipboard, accepting through itemchanged and
// itemerror, Tab between columns, the list's keys, pointer and wheel, and keys that press no Default or
// Cancel button while the list is open; then any keys and any pasted text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "platform/ui/buttons.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/focus.h"
#include "tests/support/host_fixture.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;
using testing::ScriptedHost;

// id has no tab order; city (char(10)) 10, day (date) 20, country (a drop-down list without typing, on
// d_countries) 30, note (char(40), protected on row 2) 40.
constexpr const char* kGrid = R"srd(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=100 )
table(column=(type=long name=id dbname="id" )
 column=(type=char(10) name=city dbname="city" )
 column=(type=date name=day dbname="day" )
 column=(type=char(2) name=country dbname="country" )
 column=(type=char(40) name=note dbname="note" ) )
column(band=detail id=1 x="0" y="10" height="80" width="200" name=id tabsequence=0 )
column(band=detail id=2 x="200" y="10" height="80" width="600" name=city tabsequence=10 font.height="-8" )
column(band=detail id=3 x="800" y="10" height="80" width="400" name=day tabsequence=20 )
column(band=detail id=4 x="1200" y="10" height="80" width="500" name=country tabsequence=30
 dddw.name=d_countries dddw.displaycolumn=name dddw.datacolumn=code dddw.lines=3 dddw.percentwidth=150
 dddw.allowedit=no dddw.useasborder=yes dddw.vscrollbar=yes )
column(band=detail id=5 x="1700" y="10" height="80" width="800" name=note tabsequence=40
 protect="0~tif(id = 2, 1, 0)" )
)srd";

// Five rows in a fixed order that the tests count on: 1 Norway, 2 Sweden, 3 Denmark, 4 Finland, 5
// Iceland. Only the name is drawn, while the code is what the country item stores. With no header
// and rows 64 high, the three lines kGrid asks for make a list 192 high, and five rows in three
// lines need scrolling.
constexpr const char* kCountries = R"srd(release 9;
datawindow(units=0 )
header(height=0 )
detail(height=64 )
table(column=(type=char(2) name=code dbname="code" ) column=(type=char(20) name=name dbname="name" ) )
column(band=detail id=2 x="0" y="0" height="60" width="600" name=name )
data("NO","Norway","SE","Sweden","DK","Denmark","FI","Finland","IS","Iceland",)
)srd";

// The events named `names` that `host` raised, with their arguments: "itemchanged(1,'city','Rome')".
std::vector<std::string> Raised(ScriptedHost& host, std::initializer_list<std::string_view> names) {
    std::vector<std::string> out;
    // Entries come out in the order they were raised, counted from the start of the host's trace
    // or its last Clear, so a test that clears first sees only what follows.
    for (const TraceEntry& e : host.trace().entries()) {
        if (e.kind != TraceKind::Event) continue;
        for (std::string_view name : names) {
            if (e.event == name) out.push_back(e.event + "(" + e.arguments + ")");
        }
    }
    return out;
}

// The grid with three rows, a Default and a Cancel button that count their clicks, and the events of the
// edit in the trace.
class EditTest : public ::testing::Test {
  protected:
    EditTest() : host_(kGrid) {
        host_.Register("d_countries", kCountries);
        // The values stand in the order of the table's columns, and nullopt makes a null item. Row
        // 3 has no city and no country, so its edit starts empty and its list has no value to open
        // on. Row 2 has the id that protects its note.
        host_.AddRows({{"1", "Oslo", "2024-01-31", "NO", ""},
                       {"2", "Bergen", std::nullopt, "SE", "locked"},
                       {"3", std::nullopt, "2024-03-01", std::nullopt, ""}});
        ok_ = &host_.window().AddControl<CommandButton>("cb_ok");
        ok_->Move(100, 2000);
        ok_->Resize(300, 100);
        ok_->TabOrder = 20;
        ok_->Default = true;
        // The comma expression counts the click and then gives 0L, so the handler returns a long.
        // The count lives in the fixture, which the lambda reaches through this.
        ok_->clicked.Bind([this] { return ++ok_clicks_, 0L; });
        cancel_ = &host_.window().AddControl<CommandButton>("cb_cancel");
        cancel_->Move(500, 2000);
        cancel_->Resize(300, 100);
        cancel_->TabOrder = 30;
        cancel_->Cancel = true;
        cancel_->clicked.Bind([this] { return ++cancel_clicks_, 0L; });
    }

    DataWindowControl& dw() { return host_.dw(); }
    dw::DataWindow& engine() { return host_.engine(); }
    // A null item reads as the word "null", so one EXPECT_EQ on a string can tell it from an empty
    // text. The value is dereferenced only after the null check.
    std::string Item(int64_t row, const char* column) {
        const NString s = engine().GetItemString(row, column);
        return s.IsNull() ? "null" : *s;
    }
    std::vector<std::string> Events(std::initializer_list<std::string_view> names = {
                                        "editchanged", "itemchanged", "itemerror"}) {
        return Raised(host_, names);
    }

    // Declared first, so the host exists before the constructor's body asks its window for the two
    // buttons.
    ScriptedHost host_;
    // Both button pointers are set in the constructor's body from the references AddControl
    // returns. The fixture only looks through them and deletes neither.
    CommandButton* ok_;
    CommandButton* cancel_;
    // gtest builds a new fixture for each TEST_F, so both counts start at zero in every test.
    int ok_clicks_ = 0;
    int cancel_clicks_ = 0;
};

TEST_F(EditTest, AClickPutsTheEditOnAnEditableCellAndTypingChangesOnlyTheEdit) {
    host_.ClickObject("id", 1);
    EXPECT_EQ(GetFocus(), &dw());
    EXPECT_EQ(engine().GetRow(), 1);
    EXPECT_EQ(dw().Edit().column_name, "city") << "id has no tab order: the first column in tab order";
    host_.ClickObject("city", 2);
    const DataWindowControl::EditView edit = dw().Edit();
    ASSERT_TRUE(edit.active);
    EXPECT_EQ(edit.row, 2);
    EXPECT_EQ(edit.text, "Bergen");
    EXPECT_TRUE(edit.typing);
    EXPECT_EQ(edit.caret, edit.anchor) << "a click places the caret";
    // The click leaves the caret wherever it landed in the word, so End is needed before the typed
    // s can be expected at the end.
    host_.Key(KeyCode::End);
    host_.TypeText("s");
    EXPECT_EQ(dw().GetText(), "Bergens");
    EXPECT_EQ(Item(2, "city"), "Bergen") << "the item changes only when the text is accepted";
    // Back takes the s off again, Home and Delete remove the B, and the b goes in at the front:
    // Bergens, Bergen, ergen, bergen. Each change raises one editchanged with the whole new text,
    // and keys that only move the caret raise none, which is why exactly four events are expected.
    host_.Key(KeyCode::Back);
    host_.Key(KeyCode::Home);
    host_.Key(KeyCode::Delete);
    host_.TypeText("b");
    EXPECT_EQ(dw().GetText(), "bergen");
    EXPECT_THAT(Events(), ElementsAre("editchanged(2,'city','Bergens')", "editchanged(2,'city','Bergen')",
                                      "editchanged(2,'city','ergen')", "editchanged(2,'city','bergen')"));
    EXPECT_EQ(dw().AcceptText(), 1);
    EXPECT_EQ(Item(2, "city"), "bergen");
}

// A click on such an item still counts for the row. The edit stays on city and follows to the
// clicked row, so the user can go on typing there.
TEST_F(EditTest, AClickOnAnItemWithoutTheEditMovesTheRowAndLeavesTheColumn) {
    host_.ClickObject("city", 1);
    host_.ClickObject("note", 2);  // protected on row 2
    EXPECT_EQ(engine().GetRow(), 2);
    EXPECT_EQ(dw().Edit().column_name, "city");
    host_.ClickObject("id", 3);  // no tab order
    EXPECT_EQ(engine().GetRow(), 3);
    EXPECT_EQ(dw().Edit().column_name, "city");
    // Row 3's city is null and its edit empty, so the typed text is the whole value without
    // selecting anything first. Up then has to accept it before the row changes, or it would be
    // lost.
    host_.TypeText("Rome");
    host_.Key(KeyCode::Up);
    EXPECT_EQ(engine().GetRow(), 2) << "Up and Down still move the row";
    EXPECT_EQ(Item(3, "city"), "Rome") << "once the text is in";
    // Up left the edit on row 2's city. The first Tab goes to day, the second to country, and the
    // third finds note protected because id is 2, so the focus leaves the grid for cb_ok.
    for (int i = 0; i < 3; ++i)
        host_.Key(KeyCode::Tab);  // day, country, then past the note, protected on row 2
    EXPECT_EQ(GetFocus(), ok_) << "the protected note is passed over";
}

TEST_F(EditTest, TheColumnsLimitCapsTypedAndPastedText) {
    host_.ClickObject("city", 3);
    // The first ten characters fill the column and the rest of the typing is dropped, without an
    // error and without cutting what is already there.
    host_.TypeText("Regensburg an der Donau");
    EXPECT_EQ(dw().GetText(), "Regensburg") << "char(10)";
    // Ctrl+A selects the whole text so that the next typing replaces it. Without it the full edit
    // would take nothing more.
    host_.Key(KeyCode::A, ControlFlag);
    // Six characters would count 12 against the limit of 10, so five go in and the sixth is
    // dropped whole.
    host_.TypeText("北京北京北京");
    EXPECT_EQ(dw().GetText(), "北京北京北") << "each Chinese character counts 2";
    // The bytes FF and FE never occur in UTF-8. Each one becomes its own U+FFFD, written EF BF BD,
    // and the good letters around them are kept.
    host_.runtime().clipboard().SetText(
        "x\xff\xfe"
        "yz");
    host_.Key(KeyCode::A, ControlFlag);
    host_.Key(KeyCode::V, ControlFlag);
    EXPECT_EQ(dw().GetText(),
              "x\xef\xbf\xbd\xef\xbf\xbd"
              "yz")
        << "malformed bytes pasted as U+FFFD";
}

TEST_F(EditTest, SelectionAndTheClipboardMoveTextBetweenItems) {
    host_.ClickObject("city", 1);
    // From Home, two Shift+Right select "Os". The cut leaves "lo", and pasting at the end gives
    // "loOs", so the test sees both the removal and the insertion at the caret.
    host_.Key(KeyCode::Home);
    host_.Key(KeyCode::Right, ShiftFlag);
    host_.Key(KeyCode::Right, ShiftFlag);
    host_.Key(KeyCode::X, ControlFlag);
    EXPECT_EQ(host_.runtime().clipboard().Text(), "Os");
    EXPECT_EQ(dw().GetText(), "lo");
    host_.Key(KeyCode::End);
    host_.Key(KeyCode::V, ControlFlag);
    EXPECT_EQ(dw().GetText(), "loOs");
    host_.Key(KeyCode::A, ControlFlag);
    host_.Key(KeyCode::C, ControlFlag);
    host_.ClickObject("city", 3);  // accepts row 1
    EXPECT_EQ(Item(1, "city"), "loOs");
    // Row 3 starts empty and each paste leaves the caret behind the new text, so two pastes put
    // the four characters side by side, eight in all and still within the limit.
    host_.Key(KeyCode::V, ControlFlag);
    host_.Key(KeyCode::V, ControlFlag);
    EXPECT_EQ(dw().GetText(), "loOsloOs");
    // A linked clipboard is read and written through its link.
    std::string system = "from the system";
    // Both callbacks work on the local string, one handing it to a paste and the other taking what
    // a copy writes. The pasted text has 15 characters and loses its last five to the column's
    // limit. Copying the rest back shows that the link works in both directions.
    host_.runtime().clipboard().Link([&] { return system; }, [&](std::string_view t) { system = t; });
    host_.Key(KeyCode::A, ControlFlag);
    host_.Key(KeyCode::V, ControlFlag);
    EXPECT_EQ(dw().GetText(), "from the s") << "cut to char(10)";
    host_.Key(KeyCode::A, ControlFlag);
    host_.Key(KeyCode::C, ControlFlag);
    EXPECT_EQ(system, "from the s");
}

// The sample mixes cases and holds letters outside ASCII, so a conversion that knew only A to Z
// would leave the Å or the ø as it was and fail.
TEST_F(EditTest, TheColumnsCaseHoldsForTypedAndPastedText) {
    const struct Case {
        const char* label;
        const char* edit_case;
        bool paste;
        const char* expected;
    } cases[] = {
        {"typed, upper", "upper", false, "ÅL-ØY"}, {"pasted, upper", "upper", true, "ÅL-ØY"},
        {"typed, lower", "lower", false, "ål-øy"}, {"pasted, lower", "lower", true, "ål-øy"},
        {"pasted, any", "any", true, "Ål-øY"},
    };
    host_.runtime().clipboard().SetText("Ål-øY");
    // The cases share one grid and one clipboard. Each sets the case anew before it clicks, and
    // Ctrl+A replaces what the case before left in the edit. Nothing is copied in the loop, so the
    // clipboard keeps its mixed-case text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(engine().Modify(std::string("city.edit.case='") + c.edit_case + "'"), "");
        host_.ClickObject("city", 1);
        host_.Key(KeyCode::A, ControlFlag);
        if (c.paste) {
            host_.Key(KeyCode::V, ControlFlag);
        } else {
            host_.TypeText("Ål-øY");
        }
        EXPECT_EQ(dw().GetText(), c.expected);
    }
}

TEST_F(EditTest, AcceptingRaisesItemChangedOnlyForAChangedValueAndHonoursItsAnswer) {
    // One accept and its expected outcome. accept is what AcceptText returns: 1 when the text is
    // settled, whether stored or given up for the old value, and -1 when it is refused. item and
    // edit differ only after a refusal, where the item still holds Oslo and the edit keeps Rome
    // for the user to correct.
    struct Case {
        const char* label;
        long itemchanged;  // -1: no script
        long itemerror;
        const char* typed;
        int accept;
        const char* item;
        const char* edit;
        std::vector<std::string> events;
        // Message boxes the runtime shows. Only an itemerror answer of 0 brings one up; 1, 2 and 3
        // settle the matter without a message.
        size_t boxes;
    } cases[] = {
        {"stored", 0, 0, "Rome", 1, "Rome", "Rome", {"itemchanged(1,'city','Rome')"}, 0},
        {"the same value raises nothing", 0, 0, "Oslo", 1, "Oslo", "Oslo", {}, 0},
        {"1 refuses, itemerror 1 quietly",
         1,
         1,
         "Rome",
         -1,
         "Oslo",
         "Rome",
         {"itemchanged(1,'city','Rome')", "itemerror(1,'city','Rome')"},
         0},
        {"1 refuses, itemerror 0 with the runtime's message",
         1,
         0,
         "Rome",
         -1,
         "Oslo",
         "Rome",
         {"itemchanged(1,'city','Rome')", "itemerror(1,'city','Rome')"},
         1},
        {"1 refuses, itemerror 2 stores after all",
         1,
         2,
         "Rome",
         1,
         "Rome",
         "Rome",
         {"itemchanged(1,'city','Rome')", "itemerror(1,'city','Rome')"},
         0},
        {"1 refuses, itemerror 3 shows the old value",
         1,
         3,
         "Rome",
         1,
         "Oslo",
         "Oslo",
         {"itemchanged(1,'city','Rome')", "itemerror(1,'city','Rome')"},
         0},
        {"2 keeps the old value", 2, 0, "Rome", 1, "Oslo", "Oslo", {"itemchanged(1,'city','Rome')"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own host, so the item starts as Oslo again and the trace, the message
        // boxes and the bound handlers of one case cannot reach the next.
        ScriptedHost host(kGrid);
        host.Register("d_countries", kCountries);
        host.AddRows({{"1", "Oslo", "2024-01-31", "NO", ""}});
        DataWindowControl& d = host.dw();
        if (c.itemchanged >= 0)
            d.itemchanged.Bind([&](int64_t, DwObject, std::string) { return c.itemchanged; });
        d.itemerror.Bind([&](int64_t, DwObject, std::string) { return c.itemerror; });
        host.ClickObject("city", 1);
        host.Key(KeyCode::A, ControlFlag);
        host.TypeText(c.typed);
        // The click and the typing have raised events of their own. Clearing here leaves only
        // those that AcceptText causes.
        host.trace().Clear();
        EXPECT_EQ(d.engine().AcceptText(), c.accept) << "the engine's AcceptText is the edit's";
        EXPECT_EQ(*d.engine().GetItemString(1, "city"), c.item);
        EXPECT_EQ(d.GetText(), c.edit);
        EXPECT_EQ(Raised(host, {"itemchanged", "itemerror"}), c.events);
        EXPECT_EQ(host.message_boxes().calls().size(), c.boxes);
    }
}

TEST_F(EditTest, AValueThatDoesNotConvertIsRefusedAndKeepsTheUserOnIt) {
    host_.ClickObject("day", 1);
    host_.Key(KeyCode::A, ControlFlag);
    host_.TypeText("31 Feb");
    // Clicking another row first tries to accept the text. It does not convert to a date, so the
    // move is called off and row 1 stays current. No itemerror handler is bound, which leaves the
    // runtime to show its own message.
    host_.ClickObject("day", 3);
    EXPECT_EQ(engine().GetRow(), 1) << "a refused value keeps its row current";
    ASSERT_EQ(host_.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host_.message_boxes().calls()[0].title, "DataWindow Error");
    EXPECT_EQ(host_.message_boxes().calls()[0].text, "Item '31 Feb' does not pass validation test.");
    EXPECT_EQ(dw().GetText(), "31 Feb") << "nothing typed is lost";
    EXPECT_EQ(engine().GetItemDate(1, "day"), NDate(*Date::Make(2024, 1, 31)));
    // Leaving for another control tries the same text again, hence the second message box. Unlike
    // a move to another row, a change of focus is not held back by the refusal.
    Click(*ok_);
    EXPECT_EQ(GetFocus(), ok_) << "a click elsewhere takes the focus on";
    EXPECT_EQ(host_.message_boxes().calls().size(), 2u);
    // Coming back does not reload the item over the refused text, so the user can go on correcting
    // it.
    host_.ClickObject("day", 1);
    EXPECT_EQ(dw().Edit().text, "31 Feb") << "the refused text waits in the edit";
    host_.Key(KeyCode::A, ControlFlag);
    // 2024 is a leap year, so this date is valid. Tab accepts it before moving, which is why the
    // item can be checked right after.
    host_.TypeText("2024-02-29");
    host_.Key(KeyCode::Tab);
    EXPECT_EQ(engine().GetItemDate(1, "day"), NDate(*Date::Make(2024, 2, 29)));
    EXPECT_EQ(dw().Edit().column_name, "country");
    // An emptied date is null.
    host_.Key(KeyCode::Tab, ShiftFlag);
    // Deleting the whole text leaves nothing to convert. For a date that counts as null and not as
    // a value that fails validation, so no refusal stops the Tab.
    host_.Key(KeyCode::A, ControlFlag);
    host_.Key(KeyCode::Delete);
    host_.Key(KeyCode::Tab);
    EXPECT_TRUE(engine().GetItemDate(1, "day").IsNull());
}

TEST_F(EditTest, TabMovesThroughTheRowsColumnsInTabOrderAndThenLeaves) {
    host_.ClickObject("city", 1);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        host_.Key(KeyCode::Tab);
        // While the grid has the focus the step is recorded by the edit's column, and afterwards
        // by the name of the control that took over. One list thus shows both the order of the
        // columns and the moment of leaving.
        seen.push_back(GetFocus() == &dw() ? dw().Edit().column_name : GetFocus()->Name());
    }
    EXPECT_THAT(seen, ElementsAre("day", "country", "note", "cb_ok"));
    host_.Key(KeyCode::Tab, ShiftFlag);
    EXPECT_EQ(GetFocus(), &dw());
    // The first Shift+Tab goes back into the grid at its last column, note, which row 1 does not
    // protect. The second therefore lands on country.
    host_.Key(KeyCode::Tab, ShiftFlag);
    EXPECT_EQ(dw().Edit().column_name, "country");
    // A typed text goes in when Tab leaves the control.
    host_.ClickObject("note", 1);
    host_.TypeText("ok");
    host_.Key(KeyCode::Tab);
    EXPECT_EQ(GetFocus(), ok_);
    EXPECT_EQ(Item(1, "note"), "ok");
}

TEST_F(EditTest, TheDropDownListOpensUnderItsCellAndPicksWithKeys) {
    host_.ClickObject("country", 1);  // without allowedit a click anywhere on the cell opens it
    DataWindowControl::DropDownView list = dw().DropDown();
    ASSERT_TRUE(list.open);
    dw::DataWindow* child = engine().GetChild("country");
    EXPECT_EQ(list.list, child) << "the list is the child DataWindow";
    // The list's area uses the same coordinates as the cell's, so its left edge and top can be
    // compared directly. The cell is 500 wide, and 150 percent of that gives 750.
    const DataWindowControl::Area cell = *dw().ObjectArea("country", 1);
    EXPECT_EQ(list.area.x, cell.x);
    EXPECT_EQ(list.area.y, cell.y + cell.height);
    EXPECT_EQ(list.area.width, 750) << "percentwidth 150";
    EXPECT_EQ(list.rows_shown, 3);
    EXPECT_EQ(list.area.height, 3 * 64);
    EXPECT_TRUE(list.scroll_bar);
    EXPECT_EQ(dw().Edit().text, "Norway");
    ASSERT_TRUE(dw().Edit().arrow);
    // The list opens on Norway, row 1, and three Downs reach row 4. With three rows in view the
    // list has to scroll by one, showing rows 2 to 4.
    host_.Key(KeyCode::Down);
    host_.Key(KeyCode::Down);
    host_.Key(KeyCode::Down);
    list = dw().DropDown();
    EXPECT_EQ(list.current_row, 4);
    EXPECT_EQ(list.first_row, 2) << "the current row stays shown";
    EXPECT_EQ(Item(1, "country"), "NO") << "moving in the list picks nothing yet";
    host_.Key(KeyCode::Enter);
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(1, "country"), "FI") << "the item takes the data value";
    EXPECT_EQ(dw().Edit().text, "Finland");
    EXPECT_EQ(engine().DisplayText(1, "country"), "Finland");
    EXPECT_EQ(ok_clicks_, 0) << "Enter in the open list presses no Default button";
    // Esc closes it unchanged.
    host_.Key(KeyCode::F4);
    host_.Key(KeyCode::Up);
    host_.Key(KeyCode::Escape);
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(1, "country"), "FI");
    EXPECT_EQ(child->GetRow(), 4) << "the list's row is put back";
    EXPECT_EQ(cancel_clicks_, 0) << "Esc in the open list presses no Cancel button";
    // Closed, the arrows step through the rows; a letter picks the next row beginning with it.
    host_.Key(KeyCode::Down);
    EXPECT_EQ(Item(1, "country"), "IS");
    host_.Key(KeyCode::Down);
    EXPECT_EQ(Item(1, "country"), "IS") << "the last row stays";
    // The search starts after the current row and wraps round: from Iceland, row 5, it comes to
    // Sweden, row 2. From there N passes rows 3 to 5 and wraps to Norway, row 1. The small s also
    // finds a capital S.
    host_.TypeText("s");
    EXPECT_EQ(Item(1, "country"), "SE");
    host_.TypeText("N");
    EXPECT_EQ(Item(1, "country"), "NO");
    // Four picks, four events. The Down on the last row and the list closed with Escape add none.
    EXPECT_THAT(Events({"itemchanged"}),
                ElementsAre("itemchanged(1,'country','FI')", "itemchanged(1,'country','IS')",
                            "itemchanged(1,'country','SE')", "itemchanged(1,'country','NO')"));
    // With the list closed, Enter and Esc reach the Default and Cancel buttons again.
    host_.Key(KeyCode::Enter);
    host_.Key(KeyCode::Escape);
    EXPECT_EQ(ok_clicks_, 1);
    EXPECT_EQ(cancel_clicks_, 1);
    host_.Key(KeyCode::Down, AltFlag);
    EXPECT_TRUE(dw().DropDown().open) << "Alt+Down opens it";
}

TEST_F(EditTest, TheListFollowsThePointerAndTheWheel) {
    host_.ClickObject("country", 2);
    DataWindowControl::DropDownView list = dw().DropDown();
    ASSERT_TRUE(list.open);
    const Point origin = dw().WindowPosition();
    // Turns a row's place in the list, 0 for the first shown, into a point in the window: the
    // control's origin, the list's area, its header, the rows above and 10 more to be inside the
    // row. Index 2 comes to 138 below the list's top.
    auto row_point = [&](int64_t index) {
        return Point{origin.x + list.area.x + 100, origin.y + list.area.y + list.header_height +
                                                       static_cast<int32_t>(index) * list.row_height + 10};
    };
    host_.MoveTo(row_point(2).x, row_point(2).y);
    EXPECT_EQ(dw().DropDown().hovered_row, 3);
    // One notch would go from row 1 to row 4, but with five rows and three in view the last page
    // begins at row 3. Five notches the other way likewise stop at row 1.
    EXPECT_TRUE(InjectWheel(1));
    EXPECT_EQ(dw().DropDown().first_row, 3) << "three rows a notch, up to the last page";
    EXPECT_TRUE(InjectWheel(-5));
    EXPECT_EQ(dw().DropDown().first_row, 1);
    // A popup widget moves the pointer in the list's own coordinates.
    InjectDropDownPointerMove(dw(), 100, 64 * 3 + 10 - 64);
    EXPECT_EQ(dw().DropDown().hovered_row, 3);
    host_.Press();
    host_.Release();
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(2, "country"), "DK") << "a click picks";
    // A press beside the open list closes it unchanged and acts where it lands.
    host_.ClickObject("country", 2);
    ASSERT_TRUE(dw().DropDown().open);
    Click(*ok_);
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(2, "country"), "DK");
    EXPECT_EQ(ok_clicks_, 1);
    // Once the list is closed, the input state must no longer hold a popup, or later pointer input
    // would still be tied to it.
    EXPECT_EQ(host_.runtime().input().popup.get(), nullptr);
    // A second press on the cell closes the list it opened.
    host_.ClickObject("country", 2);
    host_.ClickObject("country", 2);
    EXPECT_FALSE(dw().DropDown().open);
}

TEST_F(EditTest, APressOnTheCellDraggedIntoItsListPicksTheRowItIsReleasedOn) {
    // The middle of the list's row `index` (0 for the first shown) in the window's work space.
    auto row_point = [&](int64_t index) {
        const DataWindowControl::DropDownView list = dw().DropDown();
        const Point origin = dw().WindowPosition();
        return Point{origin.x + list.area.x + 100, origin.y + list.area.y + list.header_height +
                                                       static_cast<int32_t>(index) * list.row_height + 30};
    };
    host_.MoveOver("country", 1);  // Norway
    host_.Press();
    ASSERT_TRUE(dw().DropDown().open) << "the press drops the list";
    // The pointer enters at the top row and passes through the next two, marking each in turn. The
    // mark ends on row 3, the row the release then picks.
    for (int64_t index : {0, 1, 2})
        host_.MoveTo(row_point(index).x, row_point(index).y);
    EXPECT_EQ(dw().DropDown().current_row, 3) << "the rows the pointer passes are marked";
    EXPECT_EQ(Item(1, "country"), "NO") << "nothing is picked while the button is down";
    host_.Release();
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(1, "country"), "DK") << "released on Denmark";
    EXPECT_THAT(Events({"itemchanged"}), ElementsAre("itemchanged(1,'country','DK')"));

    // Released where it was pressed, the list stays open for a click.
    host_.MoveOver("country", 2);  // Sweden
    // Without a move into the list, the release is just the end of a click that opened it. If it
    // picked or closed, the list could not be used by plain clicking.
    host_.Press();
    host_.Release();
    ASSERT_TRUE(dw().DropDown().open);
    host_.Key(KeyCode::Escape);
    // Dragged over the list and released beside it: nothing is picked, and Esc leaves the item as it was.
    const int64_t list_row = engine().GetChild("country")->GetRow();
    // The pointer has not moved since it was over row 2's cell, so this press opens the list
    // again. The drag then marks Denmark and goes 2000 to the right, well beyond a list 750 wide,
    // before the release.
    host_.Press();
    host_.MoveTo(row_point(2).x, row_point(2).y);
    host_.MoveTo(row_point(2).x + 2000, row_point(2).y);
    host_.Release();
    EXPECT_TRUE(dw().DropDown().open);
    EXPECT_EQ(Item(2, "country"), "SE");
    host_.Key(KeyCode::Escape);
    EXPECT_FALSE(dw().DropDown().open);
    EXPECT_EQ(Item(2, "country"), "SE");
    EXPECT_EQ(engine().GetChild("country")->GetRow(), list_row) << "the list's row is put back";
}

TEST_F(EditTest, TheListDropsAboveItsCellWhenTheScreenHasNoRoomBelow) {
    const DataWindowControl::Area cell = *dw().ObjectArea("country", 1);
    // Adds up the window's work space, the control's place in it and the cell's place in the
    // control, which gives the cell's bottom in screen coordinates.
    const int32_t cell_bottom_on_screen =
        host_.window().WorkSpaceY() + dw().WindowPosition().y + cell.y + cell.height;
    // Moves the window by just so much that the cell's bottom ends 100 above the screen's lower
    // edge. The list needs 3 * 64 = 192, so it cannot fit below.
    host_.window().Move(host_.window().X,
                        host_.window().Y + host_.runtime().screen_height() - cell_bottom_on_screen - 100);
    host_.ClickObject("country", 1);
    const DataWindowControl::DropDownView list = dw().DropDown();
    ASSERT_TRUE(list.open);
    EXPECT_EQ(list.area.y + list.area.height, cell.y) << "its bottom at the cell's top";
}

TEST_F(EditTest, ThePointerSelectsByDraggingAndShiftExtendsTheSelection) {
    host_.ClickObject("city", 2);  // "Bergen"
    const DataWindowControl::EditView edit = dw().Edit();
    // The press is aimed at the start of the text as the edit itself reports it, so the anchor
    // must come out as 0 whatever the margin is.
    const Point start = host_.PointOf("city", 2, edit.text_x - edit.cell.x, -1);
    host_.MoveTo(start.x, start.y);
    host_.Press();
    host_.MoveTo(start.x + 2000, start.y);  // dragged past the text's end
    host_.Release();
    EXPECT_EQ(dw().Edit().anchor, 0u);
    // The drag ends far beyond the word, and the caret stops at its end, 6 for "Bergen".
    EXPECT_EQ(dw().Edit().caret, 6u);
    host_.TypeText("Bodø");
    EXPECT_EQ(dw().GetText(), "Bodø") << "typing replaces the selection";
    host_.Key(KeyCode::Home);
    const Point end = host_.PointOf("city", 2, edit.cell.width - 10, -1);
    host_.MoveTo(end.x, end.y);
    // Shift is held as a key of its own around the press and let go afterwards, since Press takes
    // no key flags. Home has put the anchor at 0, and the click near the cell's right edge only
    // moves the caret.
    InjectKeyDown(KeyCode::Shift, ShiftFlag);
    host_.Press();
    host_.Release();
    InjectKeyUp(KeyCode::Shift);
    EXPECT_EQ(dw().Edit().anchor, 0u) << "Shift+click keeps the anchor";
    // The caret counts bytes and not characters: "Bodø" has four letters, but ø takes two bytes in
    // UTF-8, so its end is 5.
    EXPECT_EQ(dw().Edit().caret, std::string("Bodø").size());
    // A script's SetText replaces the text without editchanged; AcceptText stores it.
    host_.trace().Clear();
    EXPECT_EQ(engine().SetText("Molde"), 1);
    EXPECT_EQ(engine().GetText(), "Molde");
    EXPECT_TRUE(Events({"editchanged"}).empty());
    EXPECT_EQ(engine().AcceptText(), 1);
    EXPECT_EQ(Item(2, "city"), "Molde");
}

TEST_F(EditTest, AScriptsRowInTheChildShowsInTheList) {
    dw::DataWindow* child = engine().GetChild("country");
    // The country in row 3 is null, so there is no value to look up when its list opens, and the
    // row the script set stays current. Row 5 shows on the last page, which begins at row 3. Enter
    // then picks it without any move in the list.
    child->ScrollToRow(child->Find("code = 'IS'", 1, child->RowCount()));
    host_.ClickObject("country", 3);
    const DataWindowControl::DropDownView list = dw().DropDown();
    EXPECT_EQ(list.current_row, 5);
    EXPECT_EQ(list.first_row, 3);
    host_.Key(KeyCode::Enter);
    EXPECT_EQ(Item(3, "country"), "IS");
}

TEST_F(EditTest, TheListOpensOnTheRowItsCellShows) {
    host_.ClickObject("country", 1);
    // End goes to the last row of the list, Iceland, and leaves the child there. The second half
    // of the test needs the child on a row other than Sweden's.
    host_.Key(KeyCode::End);
    host_.Key(KeyCode::Enter);
    ASSERT_EQ(Item(1, "country"), "IS");
    // Row 2 holds Sweden: its list opens there, not on the row picked for row 1, and Enter keeps it.
    host_.ClickObject("country", 2);
    const DataWindowControl::DropDownView list = dw().DropDown();
    ASSERT_TRUE(list.open);
    EXPECT_EQ(list.current_row, 2);
    host_.Key(KeyCode::Enter);
    EXPECT_EQ(Item(2, "country"), "SE");
    // Enter on Sweden confirms the value the item already has, so it raises nothing and only row
    // 1's pick is listed.
    EXPECT_THAT(Events({"itemchanged"}), ElementsAre("itemchanged(1,'country','IS')"));
}

// A negative height is in points and a positive one in pixels, so 16 pixels make 12 points, and a
// zoom of 150 turns 8 points into 12. The cases build on one grid and their settings last: the
// zoom stays until the bold case resets it, and the weight of 5000, held to 1000, still applies in
// the last case. There 2000000000 doubled no longer fits an int32_t, so the size stops at its
// maximum.
TEST_F(EditTest, TheEditsFontIsTheColumnsAtTheZoom) {
    const struct Case {
        const char* label;
        const char* modify;  // applied to the grid before the click
        int32_t points, weight;
    } cases[] = {
        {"points", "city.font.height='-8'", 8, 400},
        {"no height", "city.font.height='0'", 8, 400},
        {"pixels", "city.font.height='16'", 12, 400},
        {"zoomed", "city.font.height='-8' DataWindow.Zoom='150'", 12, 400},
        {"bold", "city.font.weight='700' DataWindow.Zoom='100'", 8, 700},
        {"heavier than the heaviest", "city.font.weight='5000'", 8, 1000},
        {"zoomed beyond the largest size", "city.font.height='-2000000000' DataWindow.Zoom='200'",
         std::numeric_limits<int32_t>::max(), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(engine().Modify(c.modify), "");
        host_.ClickObject("city", 1);
        const DataWindowControl::EditView edit = dw().Edit();
        ASSERT_EQ(edit.column_name, "city");
        EXPECT_EQ(edit.font.points, c.points);
        EXPECT_EQ(edit.font.weight, c.weight);
    }
}

// city left-aligned, amount and note right-aligned, title centred; each 600 wide.
constexpr const char* kAligned = R"srd(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=100 )
table(column=(type=char(100) name=city dbname="city" ) column=(type=decimal(2) name=amount dbname="amount" )
 column=(type=char(100) name=title dbname="title" ) column=(type=char(100) name=note dbname="note" ) )
column(band=detail id=1 x="0" y="10" height="80" width="600" name=city tabsequence=10 alignment="0" )
column(band=detail id=2 x="600" y="10" height="80" width="600" name=amount tabsequence=20 alignment="1" )
column(band=detail id=3 x="1200" y="10" height="80" width="600" name=title tabsequence=30 alignment="2" )
column(band=detail id=4 x="1800" y="10" height="80" width="600" name=note tabsequence=40 alignment="1" )
)srd";

// Works out on its own where the text should start, compares that with the edit, and then clicks
// across the field to see that the same layout decides which character is hit. A wide text ignores
// its alignment and is placed by scrolling alone.
TEST(EditAlignmentTest, TheTextStandsWhereTheColumnsAlignmentPutsItAndAClickFindsItsCharacters) {
    testing::ScriptedHost host(kAligned);
    const std::string long_text = "Lorem ipsum dolor \xE5\x8C\x97\xE4\xBA\xAC sit amet, consectetur";
    host.AddRows(
        {{"Oslo", "1234.5", "Mr", "\xE5\x8C\x97\xE4\xBA\xAC"}, {long_text, "-7", long_text, long_text}});
    enum Side { kLeft, kRight, kCentre };
    const struct Case {
        const char* label;
        const char* column;
        int64_t row;
        Side side;
        KeyCode key;  // pressed after the click that gives the item the edit
    } cases[] = {
        {"a short text at the left", "city", 1, kLeft, KeyCode::End},
        {"a number at the right, where the cell shows it", "amount", 1, kRight, KeyCode::Home},
        {"a short text centred", "title", 1, kCentre, KeyCode::End},
        {"Chinese at the right", "note", 1, kRight, KeyCode::End},
        {"a wide text scrolled to its end", "city", 2, kLeft, KeyCode::End},
        {"a wide right-aligned text begins at the left", "note", 2, kRight, KeyCode::Home},
        {"a wide right-aligned text scrolled to its end", "note", 2, kRight, KeyCode::End},
        {"a wide centred text scrolled to its end", "title", 2, kCentre, KeyCode::End},
    };
    const auto margin = static_cast<double>(DataWindowControl::kEditTextMargin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.ClickObject(c.column, c.row);
        host.Key(c.key);
        const DataWindowControl::EditView edit = host.dw().Edit();
        ASSERT_EQ(edit.column_name, c.column);
        // The edges of the characters as the runtime's estimate measures them from the text's start.
        std::vector<size_t> at;
        std::vector<double> x;
        // at holds the byte offset of each character and x the width of the text before it. The
        // end of the text is recorded before the loop breaks, so both have one entry more than
        // there are characters: two Chinese characters give the offsets 0, 3 and 6.
        for (size_t i = 0;; i = NextCharBoundary(edit.text, i)) {
            at.push_back(i);
            x.push_back(TextMetrics::Estimate(std::string_view(edit.text).substr(0, i), edit.font));
            if (i >= edit.text.size()) break;
        }
        const double room = edit.cell.width - 2 * margin, whole = x.back();
        double start = edit.cell.x + margin;  // where the text's first character is shown
        // Only a text narrower than the field is shifted by its alignment: by all the spare room
        // on the right, by half of it when centred. The cast drops the fraction, so the text
        // starts on a whole unit.
        if (whole < room && c.side != kLeft) {
            start += static_cast<int32_t>(c.side == kRight ? room - whole : (room - whole) / 2);
        } else if (whole > room && c.key == KeyCode::End) {
            // The difference is negative here and moves the start to the left of the field. After
            // Home neither branch applies, and a wide text begins at the margin even when
            // right-aligned.
            start += room - whole;  // its end at the field's right edge
        }
        const size_t first =
            static_cast<size_t>(std::find(at.begin(), at.end(), edit.shown_from) - at.begin());
        ASSERT_LT(first, at.size());
        // The first character shown may lie in the middle of a scrolled text. Taking off the width
        // of what comes before it gives the start of the whole text, shown or not.
        EXPECT_NEAR(edit.shown_x - x[first], start, 1e-6);
        // A click anywhere in the field puts the caret at the nearer edge of the character under it.
        for (int32_t dx = DataWindowControl::kEditTextMargin; dx <= edit.cell.width - margin; dx += 7) {
            const double point = edit.cell.x + dx;
            size_t under = 0;
            // Finds the last character whose left edge is at or before the point. Beyond the text
            // this stops at the final entry, so a click there expects the caret at the end.
            while (under + 1 < at.size() && start + x[under + 1] <= point)
                ++under;
            size_t expected = at[under];
            // From the middle of a character on, its right edge is the nearer one. If it spans 20
            // to 30, a point at 24 gives the edge at 20 and one at 25 the edge at 30.
            if (under + 1 < at.size() && point >= start + (x[under] + x[under + 1]) / 2)
                expected = at[under + 1];
            host.ClickObject(c.column, c.row, dx);
            ASSERT_EQ(host.dw().Edit().caret, expected) << "at " << dx;
        }
    }
}

// Checks rules that must hold after any input, not particular results: caret and anchor on
// character boundaries, an edited city within its limit, no control characters, and no malformed
// bytes in a text that was edited.
TEST_F(EditTest, AnyKeysAndAnyPasteLeaveWholeCharactersWithinTheLimit) {
    const KeyCode keys[] = {
        KeyCode::Left,   KeyCode::Right,    KeyCode::Home, KeyCode::End,   KeyCode::Back,   KeyCode::Delete,
        KeyCode::Up,     KeyCode::Down,     KeyCode::Tab,  KeyCode::Enter, KeyCode::Escape, KeyCode::F4,
        KeyCode::PageUp, KeyCode::PageDown, KeyCode::A,    KeyCode::C,     KeyCode::V,      KeyCode::X};
    const uint32_t flags[] = {NoKeyFlags, ShiftFlag, ControlFlag, AltFlag};
    // A fixed seed makes every run press the same keys, so a failure can be repeated.
    std::mt19937 random(20240229);
    // 100 KiB of arbitrary bytes, with zeros, control characters and broken UTF-8 among them, far
    // more than the column can take. A later Ctrl+C or Ctrl+X in the run may replace it.
    std::string paste(100 * 1024, '\0');
    for (char& c : paste)
        c = static_cast<char>(random() % 256);
    host_.runtime().clipboard().SetText(paste);
    host_.ClickObject("city", 1);
    for (int step = 0; step < 800; ++step) {
        // Tab can carry the focus out of the grid. The click brings it back to a random row, on
        // either the typed column or the one with the list.
        if (GetFocus() != &dw()) host_.ClickObject(random() % 2 ? "city" : "country", 1 + random() % 3);
        // Out of ten picks, 0 to 5 press a key with random flags, 6 to 8 send one to four raw
        // bytes, and 9 types valid text with wide and accented characters and quotes.
        const uint32_t pick = random() % 10;
        if (pick < 6) {
            host_.Key(keys[random() % std::size(keys)], flags[random() % std::size(flags)]);
        } else if (pick < 9) {
            std::string typed(1 + random() % 4, '\0');
            for (char& c : typed)
                c = static_cast<char>(random() % 256);
            InjectText(typed);
        } else {
            host_.TypeText("北 é~'\"*?");
        }
        const DataWindowControl::EditView edit = dw().Edit();
        if (!edit.active) continue;
        ASSERT_TRUE(IsCharBoundary(edit.text, edit.caret));
        ASSERT_TRUE(IsCharBoundary(edit.text, edit.anchor));
        // The limit is checked on text the user has changed, since an untouched edit just shows
        // its item.
        if (edit.column_name == "city" && edit.changed) {
            ASSERT_LE(text::Len(edit.text), 10);
        }
        for (size_t i = 0; i < edit.text.size();) {
            const Utf8Char c = DecodeUtf8(edit.text, i);
            ASSERT_TRUE(c.valid() || !edit.changed);
            ASSERT_FALSE(c.code < 0x20) << "no control character";
            // Moves on by at least one byte, so the loop ends even if a character is reported with
            // no bytes.
            i += std::max<size_t>(c.bytes, 1);
        }
    }
    // Moving about has accepted some of the texts on the way. The limit must hold for what reached
    // the items too, not only for what the edit showed.
    for (int64_t row = 1; row <= 3; ++row) {
        const NString city = engine().GetItemString(row, "city");
        if (!city.IsNull()) {
            EXPECT_LE(text::Len(*city), 10);
        }
    }
}

}  // namespace
}  // namespace rt::ui
