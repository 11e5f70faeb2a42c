// The rows of the language table by name: every object that loads its texts reads them by these names, so
// a row number stands in one place. The English text of each row is its name's comment where the name does
// not say it.
//
//   LanguageTexts texts(2);
//   texts.Text(TextRow::SelectAll);   // "(Select All)"
#pragma once

namespace vandrelmark {

enum class TextRow : int {
    Header = 1,  // the column titles: "English", "简体中文", ...
    // The custom filter dialog's operators ("equals", ...), in the order of its operator lists.
    Equals = 2,
    DoesNotEqual,
    IsGreaterThan,
    IsGreaterThanOrEqualTo,
    IsLessThan,
    IsLessThanOrEqualTo,
    BeginsWith,
    DoesNotBeginWith,
    EndsWith,
    DoesNotEndWith,
    Contains,
    DoesNotContain,
    // The predefined filter menu's rows, in the table's (alphabetical) order.
    AboveAverage = 14,
    AfterEllipsis,                // "After..."
    AllDatesInThePeriodEllipsis,  // "All Dates in the Period..."
    BeforeEllipsis,
    BeginsWithEllipsis,
    BelowAverage,
    BetweenEllipsis,
    ContainsEllipsis,
    CustomFilterEllipsis,
    DoesNotContainEllipsis,
    DoesNotEqualEllipsis,
    EndsWithEllipsis,
    EqualsEllipsis,
    GreaterThanOrEqualToEllipsis,
    GreaterThanEllipsis,
    LastMonth,
    LastQuarter,
    LastWeek,
    LastYear,
    LessThanOrEqualToEllipsis,
    LessThanEllipsis,
    NextMonth,
    NextQuarter,
    NextWeek,
    NextYear,
    ThisMonth,
    ThisQuarter,
    ThisWeek,
    ThisYear,
    Today,
    Tomorrow,
    YearToDate,
    Yesterday,
    // The quarter and month menu's rows.
    Quarter1 = 47,
    Quarter2,
    Quarter3,
    Quarter4,
    January,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
    // The panel's, the dialogs' and the check box's own texts.
    Blank = 63,    // "(Blank)", the blank entry
    MatchingCase,  // "(Matching Case)", in a tooltip
    SelectAll,     // "(Select All)"
    ShowingAll,    // "(Showing All)", the default tip
    And,
    AverageIs,  // "Average is"
    Cancel,
    ClearFilterFrom,
    ClickAndDragToChangeSizeOfDropdown,
    CustomFilter,  // the dialog's title
    DateFilters,
    DoesNotEqualCapitalized,  // "Does not equal"
    EqualsCapitalized,        // "Equals"
    Filter,                   // the check box's caption
    MatchCase,
    NumberFilters,
    Ok,
    Or,
    RestoreOriginalFilterDefinition,
    RestoreOriginalSortOrder,
    RestoreOriginal,  // "Restore Original?", the prompt's title
    ShowRowsWhere,    // "Show rows where:"
    SortAToZ,
    SortEarliestToLatest,
    SortLargestToSmallest,
    SortLatestToEarliest,
    SortNewestToOldest,
    SortOldestToNewest,
    SortSmallestToLargest,
    SortZToA,
    TextFilters,
    TimeFilters,
    UseAsterisk,                 // "Use * to represent any series of characters"
    UseQuestionMark,             // "Use \"?\" to represent any single character"
    RestoreOriginalDefinitions,  // "Would you like to restore the original definitions, ..."
    YouHaveMadeChanges,          // "You have made changes to the original Sort Order and/or ..."
};

// The last row of the table.
inline constexpr TextRow kLastTextRow = TextRow::YouHaveMadeChanges;

}  // namespace vandrelmark
