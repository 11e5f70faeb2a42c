// Typed column storage and its text pool: values of every type through Set and Get with the ranges of their
// types, nulls as bits across word edges and after shrinking, texts kept once with codes that stay equal
// for equal texts, the pool compacted when overwritten texts pile up, and copies between columns.
#include <gtest/gtest.h>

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
