// Typed column storage and its text pool: values of every type through Set and Get with the ranges of their
// types, nulls as bits across word edges and after shrinking, texts kept once with codes that stay equal
// for equal texts, the pool compacted when overwritten texts pile up, and copies between columns.
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/column.h"
#include "platform/core/string_pool.h"

namespace rt {
namespace {

TEST(StringPoolTest, InternFindAndCompact) {
    StringPool pool;
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.Find(""), 0u);
    const uint32_t oslo = pool.Intern("Oslo");
    EXPECT_EQ(pool.Intern("Oslo"), oslo);
    EXPECT_NE(pool.Intern("oslo"), oslo);                    // case counts
    EXPECT_NE(pool.Intern(std::string("Os\0lo", 5)), oslo);  // so do inner zero bytes
    EXPECT_EQ(pool.Find("Bergen"), StringPool::kNone);
    // Views stay put while the pool grows past many blocks and tables.
    const std::string_view view = pool.View(oslo);
    for (int i = 0; i < 100000; ++i)
        pool.Intern("text number " + std::to_string(i));
    EXPECT_EQ(view, "Oslo");
    EXPECT_EQ(pool.View(pool.Find("text number 77777")), "text number 77777");
    const std::string long_text(3'000'000, 'x');  // longer than a block
    EXPECT_EQ(pool.View(pool.Intern(long_text)), long_text);

    std::vector<uint8_t> keep(pool.size(), 0);
    keep[pool.Find("text number 5")] = 1;
    keep[oslo] = 1;
    const std::vector<uint32_t> remap = pool.Compact(keep);
    EXPECT_EQ(pool.size(), 3u);  // "", "Oslo", "text number 5", in their old order
    EXPECT_EQ(pool.View(remap[oslo]), "Oslo");
    EXPECT_EQ(remap[oslo], 1u);
    EXPECT_EQ(pool.Find("text number 6"), StringPool::kNone);
    EXPECT_EQ(pool.Find("text number 5"), 2u);
    StringPool copy = pool;
    EXPECT_EQ(copy.View(copy.Find("Oslo")), "Oslo");
}

TEST(ColumnTest, EveryTypeKeepsItsRange) {
    struct Case {
        const char* label;
        ValueType type;
        Value in;
        bool stored;
        Value out;  // what the slot holds afterwards (a refused value leaves the initial one)
    } cases[] = {
        {"long, lowest", ValueType::Long, Value::Long(INT32_MIN), true, Value::Long(INT32_MIN)},
        {"integer, negative", ValueType::Integer, Value::Integer(-7), true, Value::Integer(-7)},
        {"ulong, highest", ValueType::ULong, Value::ULong(4294967295u), true, Value::ULong(4294967295u)},
        {"ulong from text", ValueType::ULong, Value::String("4000000000"), true, Value::ULong(4000000000u)},
        {"long refuses past its range", ValueType::Long, Value::String("3000000000"), false, Value::Long(0)},
        {"double", ValueType::Double, Value::Double(-0.5), true, Value::Double(-0.5)},
        {"text, empty", ValueType::String, Value::String(""), true, Value::String("")},
        {"text from a number", ValueType::String, Value::Long(42), true, Value::String("42")},
        {"date", ValueType::Date, Value::FromDate(*Date::Make(2024, 2, 29)), true,
         Value::FromDate(*Date::Make(2024, 2, 29))},
        {"date refuses a number", ValueType::Date, Value::Long(3), false, Value::FromDate(Date())},
        {"null of another type", ValueType::String, Value::Null(ValueType::Date), true,
         Value::Null(ValueType::String)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Column col(c.type);
        col.Resize(2);
        EXPECT_EQ(col.Set(1, c.in), c.stored);
        EXPECT_EQ(col.Get(1), c.out);
    }
}

TEST(ColumnTest, NullsAcrossWordsAndAfterShrinking) {
    Column col(ValueType::Long);
    for (size_t i = 0; i < 200; ++i)
        col.Append(i % 3 == 0);
    for (size_t i = 0; i < 200; ++i)
        EXPECT_EQ(col.IsNull(i), i % 3 == 0) << i;
    EXPECT_TRUE(col.IsNull(200));  // past the end
    col.Resize(70);
    col.Resize(140);  // the slots that come back are fresh: the initial value, not null
    for (size_t i = 70; i < 140; ++i) {
        EXPECT_FALSE(col.IsNull(i)) << i;
        EXPECT_EQ(col.GetInteger(i), 0);
    }
    EXPECT_TRUE(col.IsNull(69));
    col.SetNull(139);
    EXPECT_TRUE(col.IsNull(139));
    EXPECT_TRUE(col.Set(139, Value::Long(5)));
    EXPECT_FALSE(col.IsNull(139));
}

TEST(ColumnTest, TextsAreKeptOnceAndOverwrittenOnesGoAway) {
    Column col(ValueType::String);
    col.Resize(4);
    col.Set(0, Value::String("Oslo"));
    col.Set(1, Value::String("Bergen"));
    col.Set(2, Value::String("Oslo"));
    EXPECT_EQ(col.TextCode(0), col.TextCode(2));
    EXPECT_NE(col.TextCode(0), col.TextCode(1));
    col.SetNull(3);
    EXPECT_TRUE(col.IsNull(3));
    EXPECT_EQ(col.Get(3), Value::Null(ValueType::String));
    EXPECT_EQ(col.GetString(1), "Bergen");

    // A slot written with ever new texts: the pool keeps only about what the slots hold.
    for (int i = 0; i < 50000; ++i)
        col.Set(3, Value::String("typed " + std::to_string(i)));
    EXPECT_LT(col.texts().size(), 2000u);
    EXPECT_EQ(col.GetString(3), "typed 49999");
    EXPECT_EQ(col.GetString(0), "Oslo");
    EXPECT_EQ(col.GetString(2), "Oslo");
    EXPECT_EQ(col.TextCode(0), col.TextCode(2));
}

TEST(ColumnTest, FillStoresOneValueInManySlots) {
    Column col(ValueType::String);
    col.Resize(5);
    EXPECT_TRUE(col.Fill(1, 3, Value::Long(1)));
    EXPECT_EQ(col.GetString(0), "");
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(col.GetString(i), "1");
        EXPECT_EQ(col.TextCode(i), col.TextCode(1));
    }
    EXPECT_TRUE(col.Fill(2, 3, Value()));
    EXPECT_FALSE(col.IsNull(1));
    EXPECT_TRUE(col.IsNull(2) && col.IsNull(3) && col.IsNull(4));
    EXPECT_FALSE(col.Fill(4, 2, Value::String("x")));  // past the end: nothing stored
    EXPECT_TRUE(col.IsNull(4));
    Column dates(ValueType::Date);
    dates.Resize(2);
    EXPECT_FALSE(dates.Fill(0, 2, Value::Long(3)));  // does not convert
    EXPECT_EQ(dates.Get(1), Value::FromDate(Date()));
}

TEST(ColumnTest, CopySlotBetweenColumns) {
    Column from(ValueType::String), to(ValueType::String), number(ValueType::Long);
    from.Resize(2);
    to.Resize(3);
    number.Resize(1);
    from.Set(0, Value::String("12"));
    from.SetNull(1);
    to.Set(2, Value::String("kept"));
    to.CopySlot(0, from, 0);
    to.CopySlot(1, from, 1);
    EXPECT_EQ(to.GetString(0), "12");
    EXPECT_TRUE(to.IsNull(1));
    EXPECT_EQ(to.GetString(2), "kept");
    number.CopySlot(0, from, 0);  // converted
    EXPECT_EQ(number.GetInteger(0), 12);
    to.CopySlot(0, to, 2);  // within one column
    EXPECT_EQ(to.GetString(0), "kept");
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// A column of any kind but text keeps no items until a value is written into it: against a list of what
// each slot holds (its value or null; a null or a new slot at the type's initial value), every read agrees
// after random resizing, writing, nulling, filling and copying from columns that keep items and from those
// that keep none; and a column that was only ever null costs its null bits alone.
TEST(ColumnTest, AColumnKeepsItsItemsFromTheFirstValueWrittenOn) {
    const std::vector<std::pair<ValueType, std::vector<Value>>> kinds = {
        {ValueType::Long, {Value::Long(0), Value::Long(-7), Value::Long(42)}},
        {ValueType::ULong, {Value::ULong(0), Value::ULong(4000000000u)}},
        {ValueType::Integer, {Value::Integer(3)}},
        {ValueType::Double, {Value::Double(0.0), Value::Double(-0.0), Value::Double(2.5)}},
        {ValueType::Real, {Value::Real(1.5)}},
        {ValueType::Decimal, {Value::Dec(Decimal()), Value::Dec(*Decimal::Parse("12.34"))}},
        {ValueType::Date, {Value::FromDate(Date()), Value::FromDate(*Date::Make(2024, 2, 29))}},
        {ValueType::DateTime, {Value::FromDateTime(*ParseDateTime("2024-03-05 14:07:09.5"))}},
        {ValueType::Time, {Value::FromTime(Time()), Value::FromTime(*ParseTime("23:59:59"))}},
        {ValueType::Boolean, {Value::Boolean(false), Value::Boolean(true)}},
    };
    // The raw item of a slot as the typed reads give it, as text.
    auto raw = [](const Column& c, size_t id) {
        switch (c.type()) {
            case ValueType::Long:
            case ValueType::ULong:
            case ValueType::Integer:
                return std::to_string(c.GetInteger(id));
            case ValueType::Double:
            case ValueType::Real:
                return std::to_string(std::bit_cast<uint64_t>(c.GetReal(id)));
            case ValueType::Decimal:
                return c.GetDecimal(id).ToString();
            case ValueType::Date:
                return c.GetDate(id).ToString();
            case ValueType::DateTime:
                return ToText(Value::FromDateTime(c.GetDateTime(id)));
            case ValueType::Time:
                return ToText(Value::FromTime(c.GetTime(id)));
            default:
                return std::to_string(c.GetBoolean(id));
        }
    };
    for (const auto& kind : kinds) {
        const ValueType type = kind.first;
        const std::vector<Value>& values = kind.second;
        SCOPED_TRACE(static_cast<int>(type));
        // A new slot: not null, at the initial value.
        Column probe(type);
        probe.Resize(1);
        const Value initial = probe.Get(0);
        const std::string initial_raw = raw(probe, 0);
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            std::mt19937 rng(seed);
            Column c(type), keeping(type), empty(type);
            std::vector<std::optional<Value>> model;  // nullopt: null
            keeping.Resize(40);
            for (size_t i = 0; i < 40; ++i)
                keeping.Set(i, rng() % 3 ? values[rng() % values.size()] : Value());
            empty.Resize(40);
            auto pick = [&] { return rng() % 3 == 0 ? Value() : values[rng() % values.size()]; };
            for (int step = 0; step < 40; ++step) {
                const size_t n = model.size();
                const uint32_t what = rng() % 6;
                if (what == 0 || n == 0) {
                    const size_t m = rng() % 30;
                    c.Resize(m);
                    model.resize(m, initial);
                } else if (what == 1) {
                    const size_t id = rng() % n;
                    const Value v = pick();
                    c.Set(id, v);
                    model[id] = v.is_null() ? std::optional<Value>() : std::optional<Value>(v);
                } else if (what == 2) {
                    const size_t id = rng() % n;
                    c.SetNull(id);
                    model[id] = std::nullopt;
                } else if (what == 3) {
                    const size_t first = rng() % n, count = rng() % (n - first + 1);
                    const Value v = pick();
                    c.Fill(first, count, v);
                    for (size_t i = first; i < first + count; ++i)
                        model[i] = v.is_null() ? std::optional<Value>() : std::optional<Value>(v);
                } else {
                    // Slots copied from a column that keeps items, or from one that keeps none.
                    const Column& source = what == 4 ? keeping : empty;
                    std::vector<uint32_t> from(rng() % (n + 1));
                    for (uint32_t& f : from)
                        f = rng() % 40;
                    const size_t to = rng() % (n - from.size() + 1);
                    if (rng() % 2) {
                        c.CopySlots(to, source, from.data(), from.size());
                    } else {
                        for (size_t i = 0; i < from.size(); ++i)
                            c.CopySlot(to + i, source, from[i]);
                    }
                    for (size_t i = 0; i < from.size(); ++i) {
                        const Value v = source.Get(from[i]);
                        model[to + i] = v.is_null() ? std::optional<Value>() : std::optional<Value>(v);
                    }
                }
                ASSERT_EQ(c.size(), model.size());
                for (size_t i = 0; i < model.size(); ++i) {
                    ASSERT_EQ(c.IsNull(i), !model[i].has_value()) << "slot " << i << " step " << step;
                    if (!model[i]) {
                        EXPECT_EQ(raw(c, i), initial_raw) << "a null holds the initial value";
                        continue;
                    }
                    EXPECT_EQ(c.Get(i), *model[i]) << "slot " << i;
                    Column expected(type);
                    expected.Resize(1);
                    expected.Set(0, *model[i]);
                    EXPECT_EQ(raw(c, i), raw(expected, 0)) << "slot " << i;
                }
            }
        }
    }
    Column never(ValueType::DateTime);
    never.Resize(100000);
    never.Fill(0, 100000, Value());
    EXPECT_LE(never.MemoryBytes(), 100000 / 8 + 64);
}

}  // namespace
}  // namespace rt
