// The pattern test: anchors, any character, sets, repetition, escapes, malformed patterns answering false,
// characters cut as UTF-8, and patterns that would make a backtracking matcher take exponential time.
#include "platform/core/match.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/strings.h"

namespace rt {
namespace {

// Exercises a small regular-expression matcher through its compiled form, MatchPattern, and
// through the nullable function Match. A pattern is searched for anywhere in the text unless
// anchors pin it, and positions move by whole UTF-8 characters, with a malformed byte counting as
// one character. Patterns that cannot be compiled report themselves as invalid and match nothing.
// The last test uses inputs so large that a matcher trying each way to split the text would not
// finish.
TEST(MatchTest, Patterns) {
    // Some literals are split after a hex escape because C++ lets the escape swallow every hex
    // digit that follows: without the split, the "c" after \xA9 would be read as part of the byte.
    struct Case {
        const char* label;
        const char* text;
        const char* pattern;
        bool want;
    } cases[] = {
        // The sort-state test of the header buttons: a name after a comma, then the direction.
        {"sorted descending", ",name a,city d", ",city d", true},
        {"sorted the other way", ",city a", ",city d", false},
        {"name at the start", ",city d,name a", ",city d", true},
        {"longer name does not count", ",bigcity d", ",city d", false},
        {"empty pattern", "abc", "", true},
        {"empty pattern, empty text", "", "", true},
        {"literal anywhere", "xxabcxx", "abc", true},
        {"case-sensitive", "ABC", "abc", false},
        {"start anchor", "abc", "^a", true},
        {"start anchor fails", "abc", "^b", false},
        {"end anchor", "abc", "c$", true},
        {"end anchor fails", "abc", "b$", false},
        {"both anchors", "abc", "^abc$", true},
        {"both anchors, longer text", "abcd", "^abc$", false},
        {"empty between anchors", "", "^$", true},
        {"empty between anchors, text", "a", "^$", false},
        {"only a start anchor", "abc", "^", true},
        {"caret later is literal", "a^b", "a^b", true},
        {"dollar earlier is literal", "a$b", "a$b", true},
        {"any character", "abc", "a.c", true},
        {"any character needs one", "ac", "a.c", false},
        {"any character is a whole wide one",
         "a\xC3\xA9"
         "c",
         "^a.c$", true},
        {"any character is a whole chinese one", "\xE4\xB8\xAD", "^.$", true},
        {"star zero", "", "^a*$", true},
        {"star many", "aaa", "^a*$", true},
        {"plus needs one", "b", "^a+$", false},
        {"plus many", "aa", "^a+$", true},
        {"question zero", "ac", "^ab?c$", true},
        {"question at most one", "abbc", "^ab?c$", false},
        {"star of any", "a-anything-z", "^a.*z$", true},
        {"star backs off", "aab", "^a*ab$", true},
        {"set", "x7", "[0-9]", true},
        {"set misses", "xy", "[0-9]", false},
        {"negated set", "x", "[^0-9]", true},
        {"negated set misses", "5", "^[^0-9]$", false},
        {"set with several ranges", "Q", "^[a-zA-Z]$", true},
        {"bracket first is literal", "]", "^[]]$", true},
        {"negated bracket first", "a", "^[^]]$", true},
        {"dash last is literal", "-", "[a-]", true},
        {"dash last, other char", "b", "^[a-]$", false},
        {"escaped in a set", "^", "[\\^]", true},
        {"set repeated", "2024", "^[0-9]+$", true},
        {"range by code point", "\xC3\xA9", "^[\xC3\xA0-\xC3\xBF]$", true},  // é in [à-ÿ]
        {"escaped point", "a.c", "a\\.c", true},
        {"escaped point is literal", "abc", "a\\.c", false},
        {"escaped star", "a*", "^a\\*$", true},
        {"escaped backslash", "\\", "^\\\\$", true},
        {"escaped dollar at the end", "a$", "a\\$", true},
        {"escaped dollar is no anchor", "a", "a\\$", false},
        {"stray byte matches any", "\xFF", "^.$", true},
        {"cut character is two characters", "\xE2\x82", "^..$", true},
        {"a stray byte never matches inside a character", "\xE2\x82\xAC", "\xE2", false},
        {"a stray byte matches itself", "\xE2x",
         "\xE2"
         "x",
         true},
        {"a start-anchored stray byte never cuts a character", "\xE2\x82\xAC", "^\xE2", false},
        {"an end-anchored stray byte never cuts a character", "\xE2\x82\xAC", "\xAC$", false},
        {"a start-anchored wide character",
         "\xC3\xA9"
         "a",
         "^\xC3\xA9", true},
        {"an end-anchored wide character", "a\xC3\xA9", "\xC3\xA9$", true},
        {"a literal longer than the text", "ab", "abc", false},
        {"an anchored literal longer than the text", "ab", "^abc", false},
        {"an end-anchored literal longer than the text", "bc", "abc$", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MatchPattern p(c.pattern);
        // Checked first because an invalid pattern also answers false, which would let a row
        // expecting false pass for the wrong reason.
        EXPECT_TRUE(p.valid());
        EXPECT_EQ(p.Matches(c.text), c.want);
        // Runs the same row through the nullable wrapper, so both entry points must agree.
        EXPECT_EQ(*Match(NString(c.text), NString(c.pattern)), c.want);
    }
}

// A quantifier needs exactly one item to repeat, so it is refused at the start, after "^" and
// after another quantifier. In "[]" the bracket comes first and is therefore a literal member,
// which leaves the set unclosed.
TEST(MatchTest, MalformedPatternsMatchNothing) {
    struct Case {
        const char* label;
        const char* pattern;
    } cases[] = {
        {"unclosed set", "[abc"},          {"unclosed negated set", "[^"},
        {"set of only a bracket", "[]"},   {"reversed range", "[z-a]"},
        {"backslash at the end", "abc\\"}, {"backslash at the end of a set", "[a\\"},
        {"leading star", "*abc"},          {"leading plus", "+"},
        {"leading question", "?"},         {"star after the start anchor", "^*"},
        {"two quantifiers", "a**"},        {"plus then question", "a+?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MatchPattern p(c.pattern);
        EXPECT_FALSE(p.valid());
        // "abc" would satisfy the readable beginning of several of these patterns, so the false
        // answer shows that no part of a broken pattern is used.
        EXPECT_FALSE(p.Matches("abc"));
        // Empty text is tried as well, since a pattern reduced to nothing would match it.
        EXPECT_FALSE(p.Matches(""));
        // A broken pattern gives false here, not null; null is reserved for null arguments.
        EXPECT_FALSE(*Match("abc", NString(c.pattern)));
    }
}

TEST(MatchTest, OneCompiledPatternServesManyTexts) {
    // Matches is called on a const object with different texts in turn, so one answer must not
    // affect the next. "B" passes because the star accepts zero letters, and the empty text fails
    // because the first set needs one.
    const MatchPattern p("^[A-Z][a-z]*$");
    EXPECT_TRUE(p.Matches("Oslo"));
    EXPECT_FALSE(p.Matches("oslo"));
    EXPECT_TRUE(p.Matches("B"));
    EXPECT_FALSE(p.Matches(""));
}

// Patterns that a backtracking matcher answers only after trying exponentially many ways.
TEST(MatchTest, NoExponentialBlowUp) {
    // Builds 200 optional letters followed by 200 required ones.
    std::string many_optional;
    for (int i = 0; i < 200; ++i)
        many_optional += "a?";
    many_optional += std::string(200, 'a');
    // With exactly 200 letters, the match exists only if each optional item takes nothing, the
    // combination a greedy backtracker reaches last.
    EXPECT_TRUE(MatchPattern("^" + many_optional + "$").Matches(std::string(200, 'a')));
    // One letter short, so no combination works and a backtracker would have to rule out all of
    // them.
    EXPECT_FALSE(MatchPattern("^" + many_optional + "$").Matches(std::string(199, 'a')));

    std::string stars;
    for (int i = 0; i < 50; ++i)
        stars += "a*";
    // Without a "c" the answer is false, yet fifty stars can share 20000 letters in a vast number
    // of ways. The pattern is also unanchored, so each start position is a candidate.
    EXPECT_FALSE(MatchPattern(stars + "c").Matches(std::string(20000, 'a')));
    // Appending the single missing letter flips the answer, which shows that the false above was
    // not a matcher giving up on long input.
    EXPECT_TRUE(MatchPattern(stars + "c").Matches(std::string(20000, 'a') + "c"));
}

}  // namespace
}  // namespace rt
