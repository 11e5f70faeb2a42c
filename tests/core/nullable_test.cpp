// Null rules of the nullable variables: initial values, propagation, comparisons, rounding, arrays.
#include "platform/core/nullable.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/core/array.h"

namespace rt {
namespace {

TEST(NullableTest, InitialValuesAreNotNull) {
    EXPECT_FALSE(IsNull(NString{}));
    EXPECT_EQ(*NString{}, "");
    EXPECT_EQ(*NInt{}, 0);
    EXPECT_EQ(
        NDate {} -> ToString(), "1900-01-01");
}

TEST(NullableTest, NullSpreadsAndComparisonsFail) {
    NString a = "x";
    NString n = NString::Null();
    EXPECT_TRUE(IsNull(a + n));
    EXPECT_EQ(*(a + "y"), "xy");
    EXPECT_FALSE(n == "x");
    EXPECT_FALSE(n != "x");
    EXPECT_TRUE(a != "y");

    NInt i = 5;
    NInt ni = NInt::Null();
    EXPECT_TRUE(IsNull(i + ni));
    EXPECT_FALSE(ni == 0);
    EXPECT_FALSE(ni != 0);
    EXPECT_FALSE(ni < 1);
    EXPECT_TRUE(i >= 5);
}

TEST(NullableTest, MixedArithmetic) {
    NDec f = *Decimal::Parse("1.5");
    NInt w = 73;
    NDec p = w * f;
    EXPECT_EQ(p->ToString(), "109.5");
    EXPECT_EQ(*ToInt(p), 110);
    EXPECT_EQ(*ToInt(NDec(*Decimal::Parse("-109.5"))), -110);
    EXPECT_TRUE(w * f >= 109);
    NDec q = NInt(7) / NInt(2);
    EXPECT_EQ(q->ToString(), "3.5");
    EXPECT_TRUE(IsNull(NInt(1) / NInt(0)));
    EXPECT_EQ(*(NInt(2147483647) + 1), -2147483647 - 1);  // wraps like the runtime's integers
    NDouble d = NInt(3) * 0.5;
    EXPECT_DOUBLE_EQ(*d, 1.5);
    EXPECT_TRUE(IsNull(NDec(Decimal(1)) / 0));
}

// A fraction reaches an integer only through the rounding rule, and only a boolean makes a boolean: the
// conversions that would truncate 109.5 to 109 or read "no" as true do not compile.
static_assert(!std::is_convertible_v<double, NInt>);
static_assert(!std::is_constructible_v<NInt, double>);
static_assert(!std::is_convertible_v<double, NDec>);
static_assert(!std::is_constructible_v<NDec, double>);
static_assert(!std::is_convertible_v<double, Decimal>);
static_assert(!std::is_convertible_v<const char*, NBool>);
static_assert(!std::is_convertible_v<int, NBool>);
static_assert(std::is_convertible_v<bool, NBool>);
static_assert(std::is_convertible_v<int, NInt>);
static_assert(std::is_convertible_v<int, NDouble>);
static_assert(std::is_convertible_v<double, NDouble>);
static_assert(std::is_convertible_v<const char*, NString>);

TEST(NullableTest, IntegersWidenIntoDecimalsExactly) {
    EXPECT_EQ(Decimal(int64_t{9'000'000'000'000'000'000}).ToString(), "9000000000000000000");
    EXPECT_EQ(Decimal(uint64_t{18'446'744'073'709'551'615u}).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(4'000'000'000u).ToString(), "4000000000");
    EXPECT_EQ(NDec(int64_t{-5})->ToString(), "-5");
}

TEST(UnboundedArrayTest, ReadsNeverFail) {
    UnboundedArray<NString> a;
    a.Set(3, "c");
    a.Set(0, "ignored");
    a.Set(-4, "ignored");
    EXPECT_EQ(a.UpperBound(), 3);
    EXPECT_EQ(*a[3], "c");
    EXPECT_FALSE(IsNull(a[2]));  // grown: the initial value
    EXPECT_TRUE(IsNull(a[4]));   // never written: null
    EXPECT_TRUE(IsNull(a[0]));
    UnboundedArray<int> b;
    EXPECT_EQ(b[10], 0);
    b.Set(UnboundedArray<int>::kMaxIndex + 1, 1);
    EXPECT_EQ(b.UpperBound(), 0);
}

}  // namespace
}  // namespace rt
