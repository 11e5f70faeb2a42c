// What a row of the predefined filter menu asks of the panel's custom filter: the row's key chooses an
// action, and the action becomes one request of up to two conditions joined by "And". Dates are whole
// days counted from today; the relative ranges are calendar weeks (Sunday to Sunday), months, quarters and
// years, each including its start and excluding its end.
//
//   RowChoice c = ChooseRow("Next Quarter", FindColumnKind("date"), *rt::Date::Make(2024, 11, 20));
//   c.action;              // RowAction::Apply
//   c.request.value1;      // "2025-01-01"   (operator1 "Is Greater Than or equal to")
//   c.request.value2;      // "2025-04-01"   (operator2 "Is Less Than")
#pragma once

#include <optional>
#include <string_view>

#include "filterlogic/column_kinds.h"
#include "filterlogic/condition_request.h"
#include "platform/core/datetime.h"
#include "platform/core/nullable.h"

namespace vandrelmark {

enum class RowAction : uint8_t {
    Dialog,        // no value: the custom filter dialog opens with the request's operators preset
    Apply,         // the request carries its values and is applied at once
    AboveAverage,  // the request waits for the column's average (AverageRequest)
    BelowAverage,
    Period,  // "All Dates in the Period...": nothing is requested; the row leads to the month menu
};

// The operator keys are spelt as the rows pass them ("Is Greater Than Or Equal To" for the presets, "Is
// Greater Than or equal to" for the first bound of a range), since the column's record keeps the text.
struct RowChoice {
    RowAction action = RowAction::Dialog;
    ConditionRequest request;
};

// The action of the row whose key is `filtertype` (compared in lower case) on a column of kind `kind`
// (nullptr for a kind the table does not know), with `today` as the current day. A null key, or one no
// row has, acts as "Custom Filter...": the dialog with no preset. "Today", "Tomorrow" and "Yesterday"
// compare a date column with the day and a datetime or timestamp column with the whole day, from its
// midnight to the next.
RowChoice ChooseRow(const rt::NString& filtertype, const ColumnKind* kind, const rt::Date& today);

// The request of an average row, AboveAverage or BelowAverage, with the average's text in its default
// form; a null average gives a null value.
ConditionRequest AverageRequest(RowAction action, const rt::NDec& average);

// A range of whole days: `start` included, `end` excluded. A bound that would fall outside the range of
// dates is null.
struct DateRange {
    rt::NDate start;
    rt::NDate end;
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// The range of a relative-date key in lower case ("next week", "this month", "last quarter", "year to
// date", ...) seen from `today`; nullopt for any other key.
std::optional<DateRange> RelativeRange(std::string_view key, const rt::Date& today);

}  // namespace vandrelmark
