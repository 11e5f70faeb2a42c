// The custom filter dialog's opening: what it shows for the record it is given (operators, values, the
// joining word, the column kind's value column and format, the value store in both value drop-downs, the
// picture display), and its replace-all routine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dw/syntax.h"
#include "platform/ui/focus.h"
#include "platform/ui/response.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/replace_cases.h"

namespace vandrelmark::testing {
namespace {

using rt::NString;
using rt::ui::DataWindowControl;
using ::testing::ElementsAre;

// Opens the custom filter dialog on a parameter record, looks at it from inside while it is open
// and then checks what it answers. A test changes the fixture's Record() and hands it to RunCustom
// with a callback; the callback reads the controls and ends the dialog by clicking Cancel or OK,
// and the answer comes back as another record. The value store and the recorded message boxes
// belong to the fixture and outlive each dialog, so loops over cases reset or clear them where a
// case depends on them. List() reaches the drop-down list of a cell, where the value columns,
// formats and shared rows are found. The last tests turn to the layout of the dialog and the
// restore prompt, and to opening both by class name.
rt::dw::DataWindow& List(DataWindowControl& cell) {
    rt::dw::DataWindow* list = cell.engine().GetChild("item");
    // Callers get a reference, so a cell without a list has to stop here, with its name in the
    // message, and not fail later on a null pointer.
    if (!list) throw std::logic_error(cell.Name() + " has no drop-down list");
    return *list;
}

// The columns of the value drop-down, one for each sort of value. The tests walk all five to see
// that the unwanted ones are hidden as well as that the right one is shown.
const std::array<const char*, 5> kValueColumns = {"item", "numericitem", "dateitem", "datetimeitem",
                                                  "timeitem"};

using CustomOpenTest = DialogTest;

TEST_F(CustomOpenTest, EachOperatorCellHoldsItsKeyLowerCasedAndItsListShowsTheKeysRow) {
    struct Case {
        const char* label;
        NString key;
        NString cell;     // what the operator cell holds
        int64_t row;      // the list's current row
        NString display;  // what the cell shows
    };
    // The key is looked up among the list's rows, and row 1 is the fallback, but the cell keeps
    // the lower-cased key either way: "Resembles" stays as "resembles" although no row has it. The
    // keys with apostrophes must be taken as one value. Placed as it is between single quotes in a
    // search, the last one would close the quote early and add a second condition, filtertype <>
    // '', which other rows can meet.
    const Case cases[] = {
        {"a key in another letter case", "Equals", "equals", 2, "equals"},
        {"the last operator", "DOES NOT CONTAIN", "does not contain", 13, "does not contain"},
        {"no operator", "", "", 1, ""},
        {"a null operator", NString::Null(), NString::Null(), 1, ""},
        {"a key no row carries", "Resembles", "resembles", 1, "resembles"},
        {"a key with an apostrophe", "it's", "it's", 1, "it's"},
        {"a key that would widen the search", "x' or filtertype <> '", "x' or filtertype <> '", 1,
         "x' or filtertype <> '"},
    };
    for (const Case& c : cases) {
        for (int condition : {1, 2}) {
            SCOPED_TRACE(std::string(c.label) + ", condition " + std::to_string(condition));
            // The same key goes to the first operator (parm1) or the second (parm3), so both cells
            // are held to one table.
            s_vandrelmark_parms open = Record();
            (condition == 1 ? open.parm1 : open.parm3) = c.key;
            RunCustom(open, [&](w_vandrelmark_custom& w) {
                DataWindowControl& cell = condition == 1 ? *w.dw_filter1 : *w.dw_filter2;
                rt::dw::DataWindow* list = condition == 1 ? w.filter_child1 : w.filter_child2;
                ASSERT_NE(list, nullptr);
                // The pointer the dialog keeps must be the very list the cell owns, not a second
                // one like it.
                EXPECT_EQ(&List(cell), list);
                ASSERT_EQ(cell.engine().RowCount(), 1);
                EXPECT_EQ(Show(cell.engine().GetItemString(1, "item")), Show(c.cell));
                EXPECT_EQ(list->GetRow(), c.row);
                // No row of the table has a null display, not even the one with a null key, so it
                // can be dereferenced here.
                EXPECT_EQ(cell.engine().DisplayText(1, "item"), *c.display);
                w.cb_cancel->clicked();
            });
        }
    }
    // The boxes are not cleared between cases, so this one check covers every key and both
    // conditions.
    EXPECT_TRUE(host_.message_boxes().calls().empty()) << "an unknown key shows no message";
}

TEST_F(CustomOpenTest, AndOnlyForTheWordAndInAnyLetterCase) {
    struct Case {
        NString parm5;
        bool is_and;
    };
    // The whole word has to match, apart from letter case: a leading blank or further letters make
    // it something else. Whatever is not "and", an empty or null word included, selects Or.
    const Case cases[] = {{"And", true},   {"and", true},    {"AND", true},
                          {"or", false},   {"Or", false},    {"", false},
                          {" and", false}, {"andor", false}, {NString::Null(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.parm5));
        s_vandrelmark_parms open = Record();
        open.parm5 = c.parm5;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(w.rb_and->Checked, c.is_and);
            EXPECT_EQ(w.rb_or->Checked, !c.is_and);
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(CustomOpenTest, ValuesTitleAndMatchCaseAsReceived) {
    s_vandrelmark_parms open = Record();
    open.parm1 = "begins with";
    // Blanks at the front, an apostrophe, a tilde and double quotes all have a meaning in
    // DataWindow syntax or are easily trimmed; the value must reach the cell with none of them
    // changed.
    open.parm2 = "  O'Brien ~ \"x\"";
    open.parm4 = "(Blank)";
    open.parm6 = "Customer Name";
    open.parm8 = "CANCEL";  // the word of the column's last answer: not read
    open.parm9 = true;
    RunCustom(open, [&](w_vandrelmark_custom& w) {
        EXPECT_EQ(Show(w.dw_parm1->engine().GetItemString(1, "item")), Show(open.parm2)) << "unchanged";
        EXPECT_EQ(Show(w.dw_parm2->engine().GetItemString(1, "item")), Show(open.parm4));
        EXPECT_EQ(w.dw_parm1->engine().RowCount(), 1);
        EXPECT_EQ(w.st_colheader->Text, "Customer Name");
        EXPECT_TRUE(w.cbx_matchcase->Checked);
        // Show writes a string in double quotes, so an empty one appears as a bare pair of them.
        EXPECT_EQ(Show(w.is_returnparms.parm8), "\"\"") << "the answer starts without a word";
        EXPECT_EQ(rt::ui::GetFocus(), w.dw_filter1) << "first in the tab order";
        w.cb_cancel->clicked();
    });

    // Null is treated in two ways: the value cell keeps it as null, while the heading, a plain
    // text, becomes empty.
    open.parm2 = NString::Null();
    open.parm6 = NString::Null();
    RunCustom(open, [&](w_vandrelmark_custom& w) {
        EXPECT_TRUE(w.dw_parm1->engine().GetItemString(1, "item").IsNull());
        EXPECT_EQ(w.st_colheader->Text, "");
        w.cb_cancel->clicked();
    });
}

TEST_F(CustomOpenTest, TheColumnKindChoosesTheValueColumnAndMatchCase) {
    struct Case {
        NString kind;
        const char* column;  // nullptr: none, after the message
        bool matchcase;      // Match Case stays visible
    };
    // Longer type names arrive cut to five characters: datetime as "datet", timestamp as "times",
    // decimal as "decim". Letter case is ignored, but the match is otherwise exact, so "numbe" is
    // a number and the full word "number" is not recognized. An unrecognized kind shows none of
    // the five columns and leaves Match Case visible.
    const Case cases[] = {
        {"char(", "item", true},          {"CHAR(", "item", true},
        {"char", "item", true},           {"date", "dateitem", false},
        {"datet", "datetimeitem", false}, {"times", "datetimeitem", false},
        {"Time", "timeitem", false},      {"int", "numericitem", false},
        {"long", "numericitem", false},   {"numbe", "numericitem", false},
        {"real", "numericitem", false},   {"ulong", "numericitem", false},
        {"decim", "numericitem", false},  {"", nullptr, true},
        {"blob", nullptr, true},          {"number", nullptr, true},
        {NString::Null(), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.kind));
        // The checks after the dialog look at the first message, which must come from this case
        // and not from the one before.
        host_.message_boxes().Clear();
        s_vandrelmark_parms open = Record();
        open.parm10 = c.kind;
        open.parm11 = "[red]0.00";
        const s_vandrelmark_parms answer = RunCustom(open, [&](w_vandrelmark_custom& w) {
            for (DataWindowControl* cell : {w.dw_parm1, w.dw_parm2}) {
                SCOPED_TRACE(cell->Name());
                for (const char* column : kValueColumns) {
                    const bool shown = c.column && std::string(column) == c.column;
                    // Describe answers in text, so visibility is compared with "1" and "0".
                    // Checking the hidden columns too catches a column left visible beside the
                    // chosen one.
                    EXPECT_EQ(List(*cell).Describe(std::string(column) + ".visible"), shown ? "1" : "0")
                        << column;
                }
                if (c.column) {
                    EXPECT_EQ(List(*cell).Describe(std::string(c.column) + ".format"), "[red]0.00");
                }
            }
            EXPECT_EQ(w.cbx_matchcase->Visible, c.matchcase);
            EXPECT_TRUE(w.st_usequestionmark->Visible);
            EXPECT_TRUE(w.st_useasterisk->Visible);
            // The refusal leaves the dialog open, which is why Cancel can still be clicked after
            // it. For a recognized kind this refusal must be the first message, which shows that
            // opening the dialog raised none.
            w.cb_ok->clicked();  // no operator: refused
            w.cb_cancel->clicked();
        });
        ASSERT_GE(host_.message_boxes().calls().size(), 1u);
        const auto& first = host_.message_boxes().calls().front();
        if (c.column) {
            EXPECT_EQ(first.text, "Error in Filter Options, you must specify a Filter type");
        } else {
            EXPECT_EQ(first.title, "Error");
            EXPECT_EQ(first.text, "Column type is not recognized");
        }
        EXPECT_EQ(Show(answer.parm8), "\"CANCEL\"") << "the dialog still answers";
    }
}

TEST_F(CustomOpenTest, TheDisplayFormatReachesTheValueColumnAsWritten) {
    struct Case {
        const char* label;
        NString kind;
        NString format;
        const char* column;
        std::string expected;
    };
    // An empty format and a null one differ: on a number column the empty one clears the format,
    // while null leaves "[general]" in place. The quotes around kg and the tilde are marks of the
    // Modify syntax as well, so they only arrive unchanged if they are escaped on the way.
    const Case cases[] = {
        {"a format", "numbe", "#,##0.00", "numericitem", "#,##0.00"},
        {"an empty format", "numbe", "", "numericitem", ""},
        {"no format keeps the design's", "numbe", NString::Null(), "numericitem", "[general]"},
        {"no format on a datetime", "datet", NString::Null(), "datetimeitem", "[shortdate] [time]"},
        {"no format on a time", "time", NString::Null(), "timeitem", "[time]"},
        {"quoted literal text", "decim", "#,##0\" kg\"", "numericitem", "#,##0\" kg\""},
        {"a tilde", "char", "~@@", "item", "~@@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s_vandrelmark_parms open = Record();
        open.parm10 = c.kind;
        open.parm11 = c.format;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            for (DataWindowControl* cell : {w.dw_parm1, w.dw_parm2}) {
                EXPECT_EQ(List(*cell).Describe(std::string(c.column) + ".format"), c.expected);
                EXPECT_EQ(List(*cell).Describe(std::string(c.column) + ".visible"), "1");
            }
            // The dialog keeps the format as it was given, null included, and not the design's
            // format that the column falls back on.
            EXPECT_EQ(Show(w.is_colformat), Show(c.format));
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(CustomOpenTest, BothValueListsShowTheStoresRowsWithTheBlankEntrysText) {
    struct Case {
        const char* label;
        int language;
        std::string blank;
    };
    const Case cases[] = {
        {"English", kEnglish, "(Blank)"},
        {"Simplified Chinese", kChinese, "(空白)"},
        {"an empty blank text", kEmptyTexts, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The store is shared by all the cases and the last one left five rows in it, so each
        // language starts from an empty one.
        store_->Reset();
        AddValue(c.blank);
        AddValue("Bergen");
        AddValue("(blank)");  // another letter case: a value, not the blank entry
        // Taken before the dialog opens, to show later that the blank entry's text and visibility
        // are set on the lists and not on the store they take their rows from.
        const std::string store_before = store_->Describe("t_blank.text t_blank.visible item.bitmapname");
        s_vandrelmark_parms open = Record();
        open.parm14 = c.language;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(w.is_blank, c.blank);
            for (DataWindowControl* cell : {w.dw_parm1, w.dw_parm2}) {
                SCOPED_TRACE(cell->Name());
                rt::dw::DataWindow& list = List(*cell);
                ASSERT_EQ(list.RowCount(), 3);
                for (int64_t row = 1; row <= 3; ++row) {
                    // Row by row and in the same order: the lists neither sort the values nor
                    // leave out the blank entry.
                    EXPECT_EQ(Show(list.GetItemString(row, "item")),
                              Show(store_->GetItemString(row, "item")));
                }
                // AttributeAt works out an attribute for one row. Row 1 holds the blank text and
                // shows the label; rows 2 and 3 hold other values, so the label is hidden there
                // and its text is empty.
                EXPECT_EQ(list.AttributeAt("t_blank", "visible", 1), "1");
                EXPECT_EQ(list.AttributeAt("t_blank", "text", 1), c.blank);
                for (int64_t row : {2, 3}) {
                    EXPECT_EQ(list.AttributeAt("t_blank", "visible", row), "0");
                    EXPECT_EQ(list.AttributeAt("t_blank", "text", row), "");
                }
                // An attribute with an expression reads as its plain value, a tab and the
                // expression, all in double quotes. For English that is (Blank), a tab, then
                // if(item = '(Blank)','(Blank)',''), which gives the label on the blank row and
                // nothing on the others.
                EXPECT_EQ(list.Describe("t_blank.text"),
                          "\"" + c.blank + "\tif(item = '" + c.blank + "','" + c.blank + "','')\"");
            }
            // A value the store gains while the dialog is open shows in both lists.
            AddValue("Oslo");
            // The lists share the store's rows and hold no copy, so the fourth row is there
            // without any call to the dialog.
            EXPECT_EQ(List(*w.dw_parm1).RowCount(), 4);
            EXPECT_EQ(List(*w.dw_parm2).RowCount(), 4);
            w.cb_cancel->clicked();
        });
        EXPECT_EQ(store_->RowCount(), 4) << "the store keeps its rows";
        EXPECT_EQ(store_->Describe("t_blank.text t_blank.visible item.bitmapname"), store_before)
            << "and its attributes";
        // InsertRow(0) appends and returns the new row's number: three values, Oslo and this row
        // make five. It would fail if closing the dialog had taken the shared rows with it.
        EXPECT_EQ(store_->InsertRow(0), 5) << "and works on alone once the dialog is gone";
    }
}

TEST_F(CustomOpenTest, AHostsBlankTextWithQuotesAndTildesShowsWhole) {
    // The host's language table: English only, row 63 (the blank text) holding both quotes and a tilde.
    const std::string blank = "(Leer \"x\" ~y')";
    // Builds 98 rows of a number and an English text, with just row 63 filled. The text sits
    // between double quotes in the table's source, so it is escaped there; the store below gets it
    // unescaped.
    std::string data;
    for (int row = 1; row <= 98; ++row)
        data += std::to_string(row) + ",\"" + (row == 63 ? rt::dw::EscapeForDoubleQuotes(blank) : "") + "\",";
    ASSERT_FALSE(host_.runtime().object_registry().Register(
        "d_vandrelmark_languages",
        "table(column=(type=number name=sortkey) column=(type=char(150) name=english)) data(" + data + ")"));
    AddValue(blank);
    AddValue("Bergen");
    RunCustom(Record(), [&](w_vandrelmark_custom& w) {
        EXPECT_EQ(w.is_blank, blank);
        for (DataWindowControl* cell : {w.dw_parm1, w.dw_parm2}) {
            SCOPED_TRACE(cell->Name());
            rt::dw::DataWindow& list = List(*cell);
            // The text has to survive two levels of quoting, a single-quoted literal inside a
            // double-quoted attribute. Row 1 shows that the comparison still matches and that the
            // label is whole; row 2 shows that it does not match everything.
            EXPECT_EQ(list.AttributeAt("t_blank", "text", 1), blank);
            EXPECT_EQ(list.AttributeAt("t_blank", "visible", 1), "1");
            EXPECT_EQ(list.AttributeAt("t_blank", "text", 2), "");
            EXPECT_EQ(list.AttributeAt("t_blank", "visible", 2), "0");
        }
        w.cb_cancel->clicked();
    });
}

TEST_F(CustomOpenTest, AnEmptyOrAbsentStoreGivesEmptyListsAndTheValuesStillShow) {
    s_vandrelmark_parms open = Record();
    open.parm2 = "Oslo";
    open.parm4 = "Bergen";
    // The order matters: the record loses its store in the second pass and does not get it back,
    // so the pass with an empty store has to come first.
    for (bool absent : {false, true}) {
        SCOPED_TRACE(absent ? "no store" : "a store without rows");
        if (absent) open.parm7.reset();
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(List(*w.dw_parm1).RowCount(), 0);
            EXPECT_EQ(List(*w.dw_parm2).RowCount(), 0);
            // The cells show their own values without a matching row in the list, so a missing
            // store does not blank the conditions.
            EXPECT_EQ(*w.dw_parm1->engine().GetItemString(1, "item"), "Oslo");
            EXPECT_EQ(*w.dw_parm2->engine().GetItemString(1, "item"), "Bergen");
            EXPECT_FALSE(w.dw_pic1->Visible);
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(CustomOpenTest, PicturesShrinkByTenthsToTheLargestHeightAndOverlayTheValueCells) {
    struct Case {
        const char* label;
        NString kind;
        const char* bitmapname;  // the store's item.BitmapName
        int height, width;       // the store's item.height and item.width
        bool pictures;
        int shown_height, shown_width;
    };
    // Height and width lose a tenth per pass until the height is at most 144, and the fraction is
    // dropped each time. So 160 by 200 becomes 144 by 180, a height of 144 stays, and 145 becomes
    // 130. The long case shows that the dropping happens in every pass: nineteen passes take 1000
    // by 1500 to 131 by 199, where a single multiplication by 0.9 to the 19th would give 135 by
    // 202. Pictures need both a text kind and a yes, each in any letter case.
    const Case cases[] = {
        {"one pass", "char(", "Yes", 160, 200, true, 144, 180},
        {"already small enough", "char", "Yes", 144, 200, true, 144, 200},
        {"a half dropped", "char(", "Yes", 145, 100, true, 130, 90},
        {"nineteen passes", "char(", "Yes", 1000, 1500, true, 131, 199},
        {"answered in capitals", "CHAR(", "YES", 100, 120, true, 100, 120},
        {"not shown as pictures", "char(", "No", 100, 120, false, 0, 0},
        {"no answer", "char(", "?", 100, 120, false, 0, 0},
        {"a date column", "date", "yes", 100, 120, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store_->Reset();
        AddValue("flag_no.bmp");
        // Modify returns an empty text when it has accepted every setting; anything else would
        // leave the case with the wrong sizes.
        ASSERT_EQ(store_->Modify("item.BitmapName='" + std::string(c.bitmapname) + "' item.height=" +
                                 std::to_string(c.height) + " item.width=" + std::to_string(c.width)),
                  "");
        const std::string store_before = store_->Describe("item.bitmapname item.width item.height");
        s_vandrelmark_parms open = Record();
        open.parm10 = c.kind;
        open.parm2 = "flag_no.bmp";
        open.parm4 = "flag_se.bmp";
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(w.dw_pic1->Visible, c.pictures);
            EXPECT_EQ(w.dw_pic2->Visible, c.pictures);
            const bool text_kind = c.kind == "char(" || c.kind == "char" || c.kind == "CHAR(";
            // Match Case needs a text kind that is not shown as pictures, whereas the two wildcard
            // hints depend on the pictures alone: they stay for the date column.
            EXPECT_EQ(w.cbx_matchcase->Visible, text_kind && !c.pictures);
            EXPECT_EQ(w.st_usequestionmark->Visible, !c.pictures);
            EXPECT_EQ(w.st_useasterisk->Visible, !c.pictures);
            if (!c.pictures) {
                EXPECT_EQ(List(*w.dw_parm1).Describe("item.bitmapname"), "no");
                EXPECT_EQ(w.dw_parm1->Height, 72);
                EXPECT_EQ(w.dw_pic1->engine().RowCount(), 0) << "no row lent";
                w.cb_cancel->clicked();
                // Leaves the callback only. The check that the store is unchanged still runs for
                // this case, and the loop goes on.
                return;
            }
            const std::string h = std::to_string(c.shown_height), wd = std::to_string(c.shown_width);
            // The row and the control are 8 units higher than the picture: a height of 144 gives
            // 152.
            const std::string plus = std::to_string(c.shown_height + 8);
            for (DataWindowControl* cell : {w.dw_parm1, w.dw_parm2}) {
                SCOPED_TRACE(cell->Name());
                // Several attributes asked for at once come back in the order asked, with a line
                // feed between them.
                EXPECT_EQ(
                    List(*cell).Describe("item.bitmapname item.width item.height DataWindow.Detail.Height"),
                    "Yes\n" + wd + "\n" + h + "\n" + plus);
                EXPECT_EQ(cell->engine().Describe("item.height DataWindow.Detail.Height"), h + "\n" + plus);
                EXPECT_EQ(cell->Height, c.shown_height + 8);
            }
            // Each picture view covers its value cell, with the same top and height, and shows the
            // cell's single row. The equal value in both is what keeps the picture in step with
            // the condition.
            for (auto [cell, pic] : {std::pair{w.dw_parm1, w.dw_pic1}, std::pair{w.dw_parm2, w.dw_pic2}}) {
                SCOPED_TRACE(pic->Name());
                EXPECT_EQ(pic->engine().Describe("item.width item.height DataWindow.Detail.Height"),
                          wd + "\n" + h + "\n" + plus);
                EXPECT_EQ(pic->Height, c.shown_height + 8);
                EXPECT_EQ(pic->Y, cell->Y);
                ASSERT_EQ(pic->engine().RowCount(), 1) << "the value cell's row";
                EXPECT_EQ(pic->engine().GetItemString(1, "item"), cell->engine().GetItemString(1, "item"));
            }
            const auto& order = w.BackToFront();
            // The next check steps back two from the end, so there must be at least two controls.
            ASSERT_GE(order.size(), 2u);
            EXPECT_THAT(std::vector<rt::ui::Control*>(order.end() - 2, order.end()),
                        ElementsAre(w.dw_pic1, w.dw_pic2))
                << "both picture views on top";
            // The positions are the same for every picture size. Even the highest view, 152 units
            // from 172, ends at 324, above the second one at 360, so neither has to move.
            EXPECT_EQ(w.dw_pic1->Y, 172);
            EXPECT_EQ(w.dw_pic2->Y, 360);
            w.cb_cancel->clicked();
        });
        EXPECT_EQ(store_->Describe("item.bitmapname item.width item.height"), store_before);
    }
}

TEST_F(CustomOpenTest, WithoutDropDownListsTheDialogSaysSoAndStillAnswers) {
    // Cells on objects without a drop-down edit style: no list to fetch.
    host_.Register("d_vandrelmark_customfilter",
                   "release 9;\ndetail(height=68)\ntable(column=(type=char(50) name=item dbname=\"item\"))\n"
                   "column(band=detail id=1 x=\"5\" y=\"0\" height=\"64\" width=\"713\" name=item)\n");
    host_.Register("d_vandrelmark_customparm",
                   "release 9;\ndetail(height=68)\ntable(column=(type=char(256) name=item dbname=\"item\"))\n"
                   "column(band=detail id=1 x=\"5\" y=\"0\" height=\"64\" width=\"1079\" name=item)\n");
    // An operator and a value are filled in so that OK is accepted; with the operator missing it
    // would be refused with a message of its own and upset the count below.
    s_vandrelmark_parms open = Record();
    open.parm1 = "Contains";
    open.parm2 = "x";
    const s_vandrelmark_parms answer = RunCustom(open, [](w_vandrelmark_custom& w) {
        EXPECT_EQ(w.filter_child1, nullptr);
        EXPECT_EQ(w.Title, "Custom Filter") << "the texts are loaded all the same";
        w.cb_ok->clicked();
    });
    // One message for each of the four cells, two operators and two values, and none from the OK
    // click.
    ASSERT_EQ(host_.message_boxes().calls().size(), 4u);
    for (const auto& box : host_.message_boxes().calls()) {
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text, "Not a DataWindowChild");
    }
    EXPECT_EQ(Show(answer.parm8), "\"OK\"");
    // The operator is lower-cased in the answer even without a list to look it up in.
    EXPECT_EQ(Show(answer.parm1), "\"contains\"");
    EXPECT_EQ(Show(answer.parm2), "\"x\"");
    EXPECT_EQ(Show(answer.parm12), "\"\"") << "no list, no display text";
}

TEST_F(CustomOpenTest, ReplaceAllIsTheServicesRoutine) {
    RunCustom(Record(), [&](w_vandrelmark_custom& w) {
        for (const ReplaceCase& c : kReplaceCases) {
            SCOPED_TRACE(c.label);
            // of_replace changes its first argument in place, so each case works on a copy and
            // leaves the shared table as it is.
            NString s = c.text;
            EXPECT_EQ(w.of_replace(s, c.old_text, c.new_text), 0);
            EXPECT_EQ(Show(s), Show(c.expected));
        }
        w.cb_cancel->clicked();
    });
}

// Every control ends above the bottom of its window's work space, and the buttons lie in it whole. (The
// restore prompt's message lines and check boxes are designed wider than the work space, their texts well
// inside it.)
void ExpectControlsWhole(const rt::ui::Window& w) {
    for (const rt::ui::Control* c : w.Controls()) {
        SCOPED_TRACE(w.ClassName() + "." + c->Name());
        EXPECT_GE(c->Y, 0);
        // A control may end exactly at the edge. The measure is the work space and not the
        // window's Height, which also takes in the title bar and the frame.
        EXPECT_LE(c->Y + c->Height, w.WorkSpaceHeight());
        // Buttons are picked out by name. The check boxes, whose names start with cbx_, do not
        // match this prefix and are held to the vertical limits only.
        if (c->Name().starts_with("cb_")) {
            EXPECT_GE(c->X, 0);
            EXPECT_LE(c->X + c->Width, w.WorkSpaceWidth());
        }
    }
}

TEST_F(CustomOpenTest, BothDialogsShowTheirButtonsWholeAtTheirDesignSizes) {
    RunCustom(Record(), [](w_vandrelmark_custom& w) {
        EXPECT_EQ(w.Height, 864);
        ExpectControlsWhole(w);
        w.cb_cancel->clicked();
    });
    for (const double language : {2.0, 3.0}) {  // widened for the English lines; as designed
        RunPrompt(language, [](w_vandrelmark_prompt_to_restore& w) {
            // The prompt has the same height in both languages, so only its width can follow the
            // text.
            EXPECT_EQ(w.Height, 712);
            ExpectControlsWhole(w);
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(CustomOpenTest, BothDialogsOpenByTheirClassNames) {
    // The step is queued before the dialog is opened, because OpenWithParm comes back only once
    // the response window has closed. Without a waiting step nothing would click Cancel.
    host_.driver().Then([](rt::ui::Window& w) {
        EXPECT_EQ(w.ClassName(), "w_vandrelmark_custom");
        EXPECT_EQ(dynamic_cast<w_vandrelmark_custom&>(w).st_colheader->Text, "City");
        dynamic_cast<w_vandrelmark_custom&>(w).cb_cancel->clicked();
    });
    // A reference to the base class is enough, since the class to create is named by the string in
    // the call; it serves for both dialogs.
    rt::ui::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::OpenWithParm(w, Record(), "w_vandrelmark_custom"), 1);
    // The answer is left in the runtime's message object. It is read here, before the second
    // dialog puts an answer of another type in its place.
    ASSERT_NE(host_.runtime().message().ObjectParm<s_vandrelmark_parms>(), nullptr);
    EXPECT_EQ(*host_.runtime().message().ObjectParm<s_vandrelmark_parms>()->parm8, "CANCEL");

    host_.driver().Then([](rt::ui::Window& w) {
        EXPECT_EQ(w.ClassName(), "w_vandrelmark_prompt_to_restore");
        EXPECT_EQ(w.Title, "Restore Original?");
        dynamic_cast<w_vandrelmark_prompt_to_restore&>(w).cb_ok->clicked();
    });
    // The prompt takes just the language number, not a record, and is given its parent window as
    // well.
    EXPECT_EQ(rt::ui::OpenWithParm(w, kEnglish, "w_vandrelmark_prompt_to_restore", &host_.window()), 1);
    ASSERT_NE(host_.runtime().message().ObjectParm<s_vandrelmark_restore_parms>(), nullptr);
    EXPECT_TRUE(host_.runtime().message().ObjectParm<s_vandrelmark_restore_parms>()->buttonpressed);
}

}  // namespace
}  // namespace vandrelmark::testing
