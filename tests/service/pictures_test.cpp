// Header button pictures by each column's filter and sort, and the colour-name lookup.
#include <gtest/gtest.h>

#include <string>

#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

using rt::NString;

// The header buttons have to exist before a picture can be read, so the set-up creates them for
// every listed column. PictureOf asks the DataWindow for the button's filename, so the tests check
// what the button really carries, not what the service remembers.
class PictureTest : public AttachedServiceTest {
  protected:
    void SetUp() override {
        AttachedServiceTest::SetUp();
        // Modify answers an empty text on success; anything else is a fatal failure here, and the
        // test body does not run.
        ASSERT_EQ(CreateButtons(), "");
    }
    std::string PictureOf(int32_t n) { return Describe("b_vandrelmark" + std::to_string(n) + ".filename"); }
};

// No case refreshes the pictures itself: of_buildfilter does it while applying the filter, so the
// sort has to be set before that call.
TEST_F(PictureTest, EachButtonShowsItsColumnsFilterAndSort) {
    const struct {
        const char* label;
        const char* sort;
        bool filtered;  // column 1 (emp_id)
        // Off, the sort is left out of the picture but the filter still shows: "emp_id D" with a
        // filter gives VL_Filtered_VL6.bmp, not the FilteredDown one.
        bool quicksort;
        const char* picture;
    } cases[] = {
        {"plain", "", false, true, "VL_DownArrow_VL6.bmp"},
        {"ascending", "emp_id A", false, true, "VL_SortedUp_VL6.bmp"},
        {"descending", "emp_id D", false, true, "VL_SortedDown_VL6.bmp"},
        {"filtered", "", true, true, "VL_Filtered_VL6.bmp"},
        {"filtered, ascending", "emp_id A", true, true, "VL_FilteredUp_VL6.bmp"},
        {"filtered, descending", "emp_id d", true, true, "VL_FilteredDown_VL6.bmp"},
        {"named both ways: the first item is the order the rows are in", "emp_id a,emp_id d", true, true,
         "VL_FilteredUp_VL6.bmp"},
        {"named both ways, the other way first", "emp_id d,emp_id a", false, true, "VL_SortedDown_VL6.bmp"},
        {"any case", "EMP_ID A", false, true, "VL_SortedUp_VL6.bmp"},
        {"without a direction: ascending", "emp_id", false, true, "VL_SortedUp_VL6.bmp"},
        {"after a comma", "status A,emp_id D", false, true, "VL_SortedDown_VL6.bmp"},
        {"after a comma and a blank", "status A, emp_id D", false, true, "VL_SortedDown_VL6.bmp"},
        {"in parentheses", "(emp_id) d", false, true, "VL_SortedDown_VL6.bmp"},
        {"inside another expression: not the column", "emp_id * -1 A", false, true, "VL_DownArrow_VL6.bmp"},
        {"no quick sort", "emp_id A", false, false, "VL_DownArrow_VL6.bmp"},
        {"no quick sort, filtered", "emp_id D", true, false, "VL_Filtered_VL6.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(dw().SetSort(c.sort), 1);
        service_->allowquicksort = c.quicksort;
        // An empty expression clears the column's filter, so a filtered case does not carry over
        // into the next unfiltered one.
        ASSERT_EQ(service_->of_buildfilter(c.filtered ? "(emp_id > 1)" : "", 1), 0);
        EXPECT_EQ(PictureOf(1), c.picture);
        EXPECT_EQ(PictureOf(2), "VL_DownArrow_VL6.bmp") << "another column's button";
    }
}

TEST_F(PictureTest, ADisplayValueColumnIsSortedOnItsField) {
    // With a computed field entered in is_lookup, button 3 follows sorts on that field or on its
    // expression, and no longer those on "status".
    service_->is_lookup.Set(3, service_->of_createcomputedfield("status", 3));
    ASSERT_EQ(dw().SetSort("status A"), 1);
    EXPECT_EQ(service_->of_setbuttonpics(), 0);
    EXPECT_EQ(PictureOf(3), "VL_DownArrow_VL6.bmp") << "the column itself is not what the panel sorts";
    const struct {
        const char* sort;
        const char* picture;
    } cases[] = {
        {"vlkztcmp_3 D", "VL_SortedDown_VL6.bmp"},
        // The expression the field stands for, as switching off writes it, or as a host does.
        {"(lookupdisplay(status)) A", "VL_SortedUp_VL6.bmp"},
        {"emp_id A, LookupDisplay ( STATUS ) d", "VL_SortedDown_VL6.bmp"},
        {"lookupdisplay(dept) D", "VL_DownArrow_VL6.bmp"},
    };
    // The last case follows one that left the sorted-down picture, so it also proves that a sort
    // on another column's expression puts the plain arrow back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        ASSERT_EQ(dw().SetSort(c.sort), 1);
        EXPECT_EQ(service_->of_setbuttonpics(), 0);
        EXPECT_EQ(PictureOf(3), c.picture);
    }
}

// The direction letter must follow the name: a name that begins another column's name is not that column.
TEST_F(PictureTest, ANameThatBeginsAnotherIsNotTakenForIt) {
    // The buttons from the set-up stay and go by list position, so button 2 now stands for "emp".
    // In "emp_id D" the text after "emp" is "_id D", not a direction, so that button keeps the
    // plain arrow.
    ASSERT_EQ(service_->of_setcolumns({"emp_id", "emp"}), 0);
    ASSERT_EQ(dw().SetSort("emp_id D"), 1);
    EXPECT_EQ(service_->of_setbuttonpics(), 0);
    EXPECT_EQ(PictureOf(1), "VL_SortedDown_VL6.bmp");
    EXPECT_EQ(PictureOf(2), "VL_DownArrow_VL6.bmp");
}

// The plain ServiceTest fixture never calls of_setdw, so the service has no DataWindow to work on.
TEST_F(ServiceTest, PicturesNeedADataWindow) {
    EXPECT_EQ(service_->of_setbuttonpics(), -1);
}

// Names match in any case; an unknown name, an empty text and null all end in the same fallback
// value. The returned number and the stored text are checked separately because they can differ,
// as for "12.5".
TEST_F(ServiceTest, ColourNamesNumbersAndAnythingElse) {
    const struct {
        NString color;
        int32_t value;
        const char* stored;
    } cases[] = {
        {"Link", 134217856, "134217856"},
        {"BUTTONFACE", 67108864, "67108864"},
        {"silver", 12632256, "12632256"},
        {"255", 255, "255"},
        {"12.5", 13, "12.5"},  // stored as given, read back as a long
        {"purple", 1073741824, "1073741824"},
        {"", 1073741824, "1073741824"},
        {NString::Null(), 1073741824, "1073741824"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.color);
        EXPECT_EQ(service_->of_setbackgroundcolor(c.color), c.value);
        EXPECT_EQ(service_->backgroundcolor, c.stored);
    }
}

}  // namespace
}  // namespace vandrelmark::testing
