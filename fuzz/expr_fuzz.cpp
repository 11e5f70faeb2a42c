// Feeds arbitrary bytes to the expression compiler and evaluates whatever compiles over a small fixed
// table, with and without typed columns. Beyond crashes it traps when the answers disagree: a value of
// another type than the compiled one, or Select passing other rows than IsTrue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/expr/expr.h"
#include "tests/expr/memory_table.h"

namespace {

using rt::Value;
using rt::ValueType;
using rt::expr::RowStatus;
using rt::expr::testing::MemoryTable;

// Builds the same four rows for either setting; the flag only goes to SetTypedStorage at the end.
// Items are matched to columns by position, so a new column needs a value at the same place in
// each of the three filled rows.
MemoryTable MakeTable(bool typed) {
    MemoryTable t({{"city", ValueType::String},       {"last_name", ValueType::String},
                   {"qty", ValueType::Long},          {"price", ValueType::Decimal},
                   {"ratio", ValueType::Double},      {"order_date", ValueType::Date},
                   {"stamp", ValueType::DateTime},    {"at", ValueType::Time},
                   {"flag", ValueType::Boolean},      {"code", ValueType::Integer},
                   {"status", ValueType::Long},       {"check", ValueType::String},
                   {"item", ValueType::String},       {"numericitem", ValueType::Double},
                   {"dateitem", ValueType::Date},     {"datetimeitem", ValueType::DateTime},
                   {"timeitem", ValueType::Time},     {"active", ValueType::Double},
                   {"selected", ValueType::Double},   {"divider", ValueType::Double},
                   {"filtertype", ValueType::String}, {"datatype", ValueType::String}});
    // These helpers dereference the parse result without testing it, so each literal passed to
    // them below has to parse.
    auto date = [](const char* s) { return Value::FromDate(*rt::ParseDate(s)); };
    auto datetime = [](const char* s) { return Value::FromDateTime(*rt::ParseDateTime(s)); };
    auto time = [](const char* s) { return Value::FromTime(*rt::ParseTime(s)); };
    auto dec = [](const char* s) { return Value::Dec(*rt::Decimal::Parse(s)); };
    t.AddRow({Value::String("Berlin"),
              Value::String("Smith"),
              Value::Long(5),
              dec("0.75"),
              Value::Double(0.1),
              date("2024-01-05"),
              datetime("2024-01-05 09:00:00"),
              time("09:00:00"),
              Value::Boolean(true),
              Value::Integer(1),
              Value::Long(1),
              Value::String("1"),
              Value::String("(Blank)"),
              Value::Null(ValueType::Double),
              Value::Null(ValueType::Date),
              Value::Null(ValueType::DateTime),
              Value::Null(ValueType::Time),
              Value::Double(1),
              Value::Double(0),
              Value::Double(1),
              Value::String("Equals..."),
              Value::String("All")},
             RowStatus::New);
    // Row of awkward values: quotes and a tilde inside a string, a decimal with 20 digits before
    // the point and 18 after, and the lowest 16-bit and 32-bit integers. The latter is written as
    // a subtraction because 2147483648 does not fit a 32-bit int.
    t.AddRow({Value::String("say \"hi\" ~"),
              Value::String("O'Neil"),
              Value::Long(-2147483647 - 1),
              dec("99999999999999999999.123456789012345678"),
              Value::Double(1e300),
              date("0001-01-01"),
              datetime("9999-12-31 23:59:59.999999"),
              time("23:59:59.999999"),
              Value::Boolean(false),
              Value::Integer(-32768),
              Value::Long(2),
              Value::String("0"),
              Value::String("Zürich"),
              Value::Double(-0.5),
              date("2024-02-29"),
              datetime("2024-03-05 14:07:09"),
              time("00:00:00"),
              Value::Double(0),
              Value::Double(1),
              Value::Double(0),
              Value::String("Between..."),
              Value::String("Date")},
             RowStatus::DataModified);
    t.AddRow({}, RowStatus::NewModified);  // every item null
    // Sets three kinds of blank text side by side, spaces, empty and null, next to the highest
    // 16-bit and 32-bit integers.
    t.AddRow({Value::String("   "),
              Value::String(""),
              Value::Long(2147483647),
              dec("-1.5"),
              Value::Double(-1e-300),
              date("9999-12-31"),
              datetime("2000-01-01"),
              time("12:00:00"),
              Value::Boolean(true),
              Value::Integer(32767),
              Value::Long(3),
              Value::Null(ValueType::String),
              Value::String("5"),
              Value::Double(5),
              date("2024-04-02"),
              datetime("2024-08-01"),
              time("14:00:00"),
              Value::Double(1),
              Value::Double(1),
              Value::Double(1),
              Value::String("Custom Filter..."),
              Value::String("Num")});
    // The column is given by number, so reordering the list above would move the code table to
    // another column.
    t.SetCodeTable(10, {{"1", "Open"}, {"2", "Closed"}});
    t.SetCurrentRow(2);
    t.SetTypedStorage(typed);
    return t;
}

// The reference for IsTrue: null and every type but Boolean count as false. Both tests come before
// boolean() is read.
bool Truth(const Value& v) {
    return v.type() == ValueType::Boolean && !v.is_null() && v.boolean();
}

void Exercise(const rt::expr::CompiledExpression& e, const MemoryTable& t) {
    // The table has rows 1 to 4, so 0, 5 and -1 lie outside it, and 2 comes twice to see that
    // repeats survive.
    const std::vector<int64_t> rows = {1, 2, 3, 4, 0, 5, -1, 2};
    for (int64_t r : rows) {
        Value v = e.Evaluate(t, r);
        // The compiled type must hold for null results and rows outside the table too.
        if (v.type() != e.ResultType()) __builtin_trap();
        if (e.IsTrue(t, r) != Truth(v)) __builtin_trap();
    }
    std::vector<int64_t> passed;
    e.Select(t, rows, passed);
    // Select has to keep the order and the repeats of its input: if IsTrue accepts just rows 2 and
    // 4, the answer must be 2, 4, 2.
    std::vector<int64_t> expected;
    for (int64_t r : rows) {
        if (e.IsTrue(t, r)) expected.push_back(r);
    }
    if (passed != expected) __builtin_trap();
    std::vector<Value> values;
    e.EvaluateMany(t, rows, values);
    // One value per requested row, eight here, including the repeated and outside ones; only the
    // number is compared.
    if (values.size() != rows.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // With a fixed time, an expression that reads the clock cannot change between Evaluate and
    // IsTrue, which would trap without a real disagreement, and a saved input replays alike.
    static rt::ScopedClock clock(std::make_shared<rt::FixedClock>(*rt::ParseDateTime("2024-01-31 10:00:00")));
    // Built on the first call and shared by all later inputs, hence const: no input may leave
    // changes for the next.
    static const MemoryTable typed = MakeTable(true);
    static const MemoryTable plain = MakeTable(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto compiled = rt::expr::Compile(text, typed);
    if (!compiled) {
        // A refusal needs a message and a position inside the text or just at its end: for 5
        // bytes, 5 passes and 6 traps.
        if (compiled.error().position > size || compiled.error().message.empty()) __builtin_trap();
        return 0;
    }
    Exercise(*compiled, typed);
    // The expression was compiled against the typed table, but both tables have the same columns
    // and types, so it runs on this one too. Each run is checked within itself; their results are
    // not compared.
    Exercise(*compiled, plain);
    return 0;
}
