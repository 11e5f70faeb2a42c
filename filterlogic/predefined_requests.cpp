// The requests of the predefined filter menu's rows: the action table by key, the day and range searches,
// and the two average rows.
#include "filterlogic/predefined_requests.h"

#include <array>
#include <string>

#include "platform/core/strings.h"

namespace vandrelmark {

namespace {

using rt::Date;
using rt::NDate;

// The operator keys as the rows pass them, read into their operators without regard to case; the column's
// record keeps these texts.
constexpr const char* kEquals = "Equals";
constexpr const char* kGreaterOrEqualFrom = "Is Greater Than or equal to";  // first bound of a range
constexpr const char* kLessThan = "Is Less Than";

// The rows that open the custom filter dialog with their operators preset.
struct DialogRow {
    std::string_view key;
    const char* operator1;
    const char* operator2;
};
constexpr std::array<DialogRow, 13> kDialogRows = {{
    {"equals...", "Equals", ""},
    {"does not equal...", "Does Not Equal", ""},
    {"begins with...", "Begins With", ""},
    {"ends with...", "Ends with", ""},
    {"contains...", "Contains", ""},
    {"does not contain...", "Does Not Contain", ""},
    {"less than...", "Is Less Than", ""},
    {"before...", "Is Less Than", ""},
    {"greater than...", "Is Greater Than", ""},
    {"after...", "Is Greater Than", ""},
    {"less than or equal to...", "Is Less Than Or Equal To", ""},
    {"greater than or equal to...", "Is Greater Than Or Equal To", ""},
    {"between...", "Is Greater Than Or Equal To", "Is Less Than Or Equal To"},
}};

// A search moves one day at a time from `from` and stops at the first day that meets `stop`, testing
// `from` itself first. No search of the ranges needs more than 366 steps; the bound only keeps a search
// that leaves the range of dates from running on.
template <class Stop>
std::optional<Date> Search(std::optional<Date> from, int step, Stop stop) {
    for (int i = 0; from && i <= 400; ++i) {
        if (stop(*from)) return from;
        from = from->AddDays(step);
    }
    return std::nullopt;
}

std::optional<Date> Plus(std::optional<Date> d, int64_t days) {
    return d ? d->AddDays(days) : std::nullopt;
}

NDate AsNullable(std::optional<Date> d) {
    return d ? NDate(*d) : NDate::Null();
}

bool IsSunday(const Date& d) {
    return d.DayNumber() == 1;
}
bool IsFirstOfMonth(const Date& d) {
    return d.day() == 1;
}
bool IsNewYear(const Date& d) {
    return d.month() == 1 && d.day() == 1;
}
auto FirstOfMonth(int month) {
    return [month](const Date& d) { return d.month() == month && d.day() == 1; };
}

// The first months of the quarter that holds `month` and of the quarter after it.
struct QuarterMonths {
    int start;
    int end;
};
QuarterMonths ThisQuarter(int month) {
    const int start = (month - 1) / 3 * 3 + 1;
    return {start, start == 10 ? 1 : start + 3};
}
QuarterMonths NextQuarter(int month) {
    const QuarterMonths q = ThisQuarter(month);
    return {q.end, q.end == 10 ? 1 : q.end + 3};
}
QuarterMonths LastQuarter(int month) {
    const QuarterMonths q = ThisQuarter(month);
    return {q.start == 1 ? 10 : q.start - 3, q.start};
}

DateRange Range(std::optional<Date> start, std::optional<Date> end) {
    return {AsNullable(start), AsNullable(end)};
}

DateRange Week(std::optional<Date> from) {
    auto start = Search(from, -1, IsSunday);
    return Range(start, Plus(start, 7));
}

DateRange Month(std::optional<Date> start) {
    return Range(start, Search(Plus(start, 28), 1, IsFirstOfMonth));
}

DateRange Quarter(std::optional<Date> start, int end_month) {
    return Range(start, Search(Plus(start, 90), 1, FirstOfMonth(end_month)));
}

DateRange Year(std::optional<Date> start) {
    return Range(start, Search(Plus(start, 365), 1, IsNewYear));
}

bool IsWholeDayKind(const ColumnKind* kind) {
    return kind != nullptr && kind->kind_class == KindClass::DateTime;
}

}  // namespace

std::optional<DateRange> RelativeRange(std::string_view key, const Date& today) {
    const std::optional<Date> now = today;
    if (key == "next week") return Week(Plus(now, 7));
    if (key == "this week") return Week(now);
    if (key == "last week") return Week(Plus(now, -7));
    if (key == "next month") return Month(Search(Plus(now, 1), 1, IsFirstOfMonth));
    if (key == "this month") return Month(Search(now, -1, IsFirstOfMonth));
    if (key == "last month") {
        auto end = Search(now, -1, IsFirstOfMonth);
        return Range(Search(Plus(end, -28), -1, IsFirstOfMonth), end);
    }
    if (key == "next quarter") {
        const QuarterMonths q = NextQuarter(today.month());
        return Quarter(Search(now, 1, FirstOfMonth(q.start)), q.end);
    }
    if (key == "this quarter") {
        const QuarterMonths q = ThisQuarter(today.month());
        return Quarter(Search(now, -1, FirstOfMonth(q.start)), q.end);
    }
    if (key == "last quarter") {
        const QuarterMonths q = LastQuarter(today.month());
        return Quarter(Search(now, -1, FirstOfMonth(q.start)), q.end);
    }
    const int year = today.year();
    auto other_year = [year](const Date& d) { return d.year() != year; };
    if (key == "next year") return Year(Search(now, 1, other_year));
    if (key == "this year") return Year(Search(now, -1, IsNewYear));
    if (key == "last year") {
        auto end = Plus(Search(now, -1, other_year), 1);
        return Range(Search(Plus(end, -365), -1, IsNewYear), end);
    }
    if (key == "year to date") return Range(Search(now, -1, IsNewYear), Plus(now, 1));
    return std::nullopt;
}

RowChoice ChooseRow(const rt::NString& filtertype, const ColumnKind* kind, const Date& today) {
    RowChoice choice;
    if (filtertype.IsNull()) return choice;  // as "Custom Filter..."
    const std::string key = rt::text::Lower(*filtertype);
    if (key == "all dates in the period...") {
        choice.action = RowAction::Period;
        return choice;
    }
    for (const DialogRow& row : kDialogRows) {
        if (key == row.key) {
            choice.request.operator1 = row.operator1;
            choice.request.operator2 = row.operator2;
            return choice;
        }
    }
    if (key == "above average" || key == "below average") {
        choice.action = key == "above average" ? RowAction::AboveAverage : RowAction::BelowAverage;
        return choice;
    }
    int day_offset = 0;
    bool single_day = true;
    if (key == "tomorrow") {
        day_offset = 1;
    } else if (key == "yesterday") {
        day_offset = -1;
    } else if (key != "today") {
        single_day = false;
    }
    if (single_day) {
        choice.action = RowAction::Apply;
        const NDate day = AsNullable(today.AddDays(day_offset));
        if (IsWholeDayKind(kind)) {
            const NDate next = day.IsNull() ? NDate::Null() : AsNullable(day->AddDays(1));
            choice.request = {kGreaterOrEqualFrom, rt::String(day), kLessThan, rt::String(next), "And"};
        } else {
            choice.request.operator1 = kEquals;
            choice.request.value1 = rt::String(day);
        }
        return choice;
    }
    if (auto range = RelativeRange(key, today)) {
        choice.action = RowAction::Apply;
        choice.request = {kGreaterOrEqualFrom, rt::String(range->start), kLessThan, rt::String(range->end),
                          "And"};
        return choice;
    }
    return choice;  // "custom filter..." and any other key: the dialog with the column's last conditions
}

ConditionRequest AverageRequest(RowAction action, const rt::NDec& average) {
    ConditionRequest request;
    request.operator1 = action == RowAction::AboveAverage ? "Is Greater Than" : "Is Less Than";
    request.value1 = rt::String(average);
    return request;
}

}  // namespace vandrelmark
