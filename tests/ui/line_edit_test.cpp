// The one-line edit on its own: what typed and pasted text becomes, the limit counted as the runtime counts,
// and caret moves and deletions that never split a character.
#include "platform/ui/line_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"

namespace rt::ui {
namespace {

// True when every character of `s` is well-formed UTF-8.
bool WellFormed(std::string_view s) {
    // A well-formed character moves the walk on by its own length, so a malformed one is met at
    // its first byte. An empty text passes, since the loop never runs.
    for (size_t i = 0; i < s.size();) {
        const Utf8Char c = DecodeUtf8(s, i);
        // This comes before the step, so the length reported for an invalid character is never
        // used to move on.
        if (!c.valid()) return false;
        i += c.bytes;
    }
    return true;
}

// Each case types one text into an edit that may already hold something. A limit of 0 means no
// limit. Otherwise an ASCII character counts 1 and "é" counts 2, so "ab" plus "é" makes 4 and is
// kept out at a limit of 3, while "a" plus "é" makes exactly 3.
TEST(LineEditTest, TypedTextIsCleanedAndCutToTheLimit) {
    // The control-character case passes the length 9 to std::string because its second byte is
    // NUL, where a plain literal would end. The stray-byte literals are split before "b" because a
    // hex escape takes in every hex digit that follows, and "b" is one.
    struct Case {
        const char* label;
        std::string start;
        int64_t limit;
        std::string typed;
        std::string result;
    } cases[] = {
        {"plain", "", 0, "Oslo", "Oslo"},
        {"Chinese", "", 0, "北京", "北京"},
        {"empty typing changes nothing", "ab", 0, "", "ab"},
        {"NUL, tab, line breaks and DEL are left out", "", 0, std::string("a\0b\tc\r\nd\x7f", 9), "abcd"},
        {"a C1 control is left out", "", 0, "a\xc2\x85z", "az"},
        {"a stray byte becomes U+FFFD", "", 0,
         "a\xff"
         "b",
         "a\xef\xbf\xbd"
         "b"},
        {"a cut sequence becomes U+FFFD", "", 0, "x\xe4\xb8", "x\xef\xbf\xbd\xef\xbf\xbd"},
        {"the limit counts ASCII 1", "", 3, "abcd", "abc"},
        {"a 2-unit character that would pass the limit stays out", "ab", 3, "é", "ab"},
        {"a 2-unit character fits exactly", "a", 3, "éx", "aé"},
        {"nothing fits a full edit", "abc", 3, "d", "abc"},
        {"a longer text set from the item stays whole", "abcdef", 3, "x", "abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LineEdit e(c.start, c.limit);
        // A new edit starts with its whole text selected, so the caret goes to the end first.
        // Without this the typed text would replace `start` instead of following it.
        e.End(Select::No);
        e.Insert(c.typed);
        EXPECT_EQ(e.text(), c.result);
        // Equal caret and anchor mean that no selection is left behind, also in the cases where
        // nothing was inserted.
        EXPECT_EQ(e.caret(), e.anchor());
        EXPECT_TRUE(IsCharBoundary(e.text(), e.caret()));
    }
}

TEST(LineEditTest, AHundredKilobytesOfAnythingKeepTheLimitAndWholeCharacters) {
    // 37 is odd, so each run of 256 bytes holds every byte value once: controls, ASCII, lead bytes
    // and continuation bytes. No lead byte is followed by a continuation byte, as adding 37 steps
    // past that range, so the paste has no whole multi-byte character.
    std::string paste;
    for (int i = 0; i < 100 * 1024; ++i)
        paste += static_cast<char>((i * 37 + 11) % 256);
    LineEdit e("", 256);
    EXPECT_TRUE(e.Insert(paste));
    EXPECT_LE(text::Len(e.text()), 256);
    // 255 is allowed because a character counting 2 does not fit into one last free unit.
    EXPECT_GE(text::Len(e.text()), 255) << "the edit is filled up to the last whole character";
    EXPECT_TRUE(WellFormed(e.text()));
    for (char c : e.text()) {
        // Where char is signed, the bytes of U+FFFD would be negative and count as below 0x20, so
        // they are compared unsigned.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b < 0x20 || b == 0x7f) << "no control character";
    }
    LineEdit unlimited;
    unlimited.Insert(paste);
    EXPECT_TRUE(WellFormed(unlimited.text()));
}

TEST(LineEditTest, TheLimitHoldsAsTextIsReplacedAndDeleted) {
    // The moves below put the anchor at 1 and the caret at 3, which selects "bc". The three units
    // of "a", "d" and "e" stay, leaving room for one character of 2.
    LineEdit e("abcde", 5);
    e.Home(Select::No);
    e.Right(Select::No);
    e.Right(Select::Yes);
    e.Right(Select::Yes);
    EXPECT_TRUE(e.Insert("北京"));  // "bc" (2 units) out, 4 units in: 7 would pass the cap of 5
    EXPECT_EQ(e.text(), "a北de") << "the second character did not fit";
    // Insert answers false when none of the text fits and nothing changes. The text is at its
    // limit here, with 1 + 2 + 1 + 1 units.
    EXPECT_FALSE(e.Insert("x"));
    // Removing "北" takes away one character but frees two units, which is why both "x" and "y" fit
    // next.
    EXPECT_TRUE(e.Backspace());
    EXPECT_TRUE(e.Insert("xy"));
    EXPECT_EQ(e.text(), "axyde");
    EXPECT_FALSE(e.Insert("z"));
    // The limit of 5 outlives SetText: "北" takes 2 of it and leaves 3 for the typed text.
    e.SetText("北");
    e.End(Select::No);
    EXPECT_TRUE(e.Insert("abcdefgh"));
    EXPECT_EQ(e.text(), "北abc") << "a new text is counted afresh";
}

// TakeChangedFrom answers the lowest byte offset changed since the previous call and then forgets
// it. With no change in between it answers npos.
TEST(LineEditTest, ItTellsWhereTheTextChangedSinceItWasLastAsked) {
    LineEdit e("Oslo fjord", 0);
    EXPECT_EQ(e.TakeChangedFrom(), 0u) << "all of it is new";
    EXPECT_EQ(e.TakeChangedFrom(), std::string::npos);
    e.SetCaret(4, Select::No);
    e.End(Select::Yes);
    // Left without Select::Yes drops the selection made above, which touches the caret and anchor
    // but no text.
    e.Left(Select::No);
    EXPECT_EQ(e.TakeChangedFrom(), std::string::npos) << "moving the caret changes nothing";
    e.SetCaret(6, Select::No);
    // Delete takes "j" at offset 6, then Backspace takes "f" at offset 5. The answer is the
    // smaller offset, although that change came second.
    e.Delete();
    e.Backspace();
    EXPECT_EQ(e.TakeChangedFrom(), 5u) << "the first of two deletions";
    e.SetCaret(2, Select::No);
    e.Right(Select::Yes);
    // "l" at offset 2 gives way to a two-byte character. The "!" added later lies further right,
    // so it does not raise the offset told at the end.
    e.Insert("\xC3\xB8");
    EXPECT_EQ(e.text(), "Os\xC3\xB8o ord");
    e.End(Select::No);
    e.Insert("!");
    EXPECT_EQ(e.TakeChangedFrom(), 2u);
    e.Home(Select::No);
    // Backspace at the start of the text and an empty Insert both answer false, and neither may
    // leave a change to be told.
    EXPECT_FALSE(e.Backspace());
    EXPECT_FALSE(e.Insert(""));
    EXPECT_EQ(e.TakeChangedFrom(), std::string::npos) << "nothing changed";
}

TEST(LineEditTest, TheSelectionIsReplacedAndRemovedWhole) {
    LineEdit e("Zürich", 0);  // the selection is all of it
    EXPECT_EQ(e.selected(), "Zürich");
    e.Insert("Bern");
    EXPECT_EQ(e.text(), "Bern");
    e.Home(Select::No);
    e.Right(Select::Yes);
    e.Right(Select::Yes);
    EXPECT_EQ(e.selected(), "Be");
    EXPECT_EQ(e.CutSelection(), "Be");
    EXPECT_EQ(e.text(), "rn");
    EXPECT_EQ(e.CutSelection(), "") << "nothing selected: nothing cut";
    e.SelectAll();
    // With a selection, Backspace removes all of it ("rn") and not just the character before the
    // caret.
    EXPECT_TRUE(e.Backspace());
    EXPECT_EQ(e.text(), "");
    EXPECT_FALSE(e.Backspace());
    EXPECT_FALSE(e.Delete());
}

TEST(LineEditTest, CaretMovesAndDeletionsStepOverWholeCharacters) {
    LineEdit e("a北b", 0);  // bytes: a | 北 (3) | b
    e.Home(Select::No);
    e.Right(Select::No);
    EXPECT_EQ(e.caret(), 1u);
    e.Right(Select::No);
    EXPECT_EQ(e.caret(), 4u) << "over the whole character";
    e.Left(Select::No);
    EXPECT_EQ(e.caret(), 1u);
    e.SetCaret(2, Select::No);
    EXPECT_EQ(e.caret(), 1u) << "inside a character: to its start";
    // An offset past the end is held to the text's size, here 5 bytes.
    e.SetCaret(99, Select::No);
    EXPECT_EQ(e.caret(), e.text().size());
    EXPECT_TRUE(e.Backspace());
    EXPECT_EQ(e.text(), "a北");
    EXPECT_TRUE(e.Backspace());
    EXPECT_EQ(e.text(), "a");
    e.SetText("北京");
    e.Home(Select::No);
    // Delete takes the three bytes of "北" together; removing one byte would leave two strays.
    EXPECT_TRUE(e.Delete());
    EXPECT_EQ(e.text(), "京");
    // Shift+Right then Left without Shift: the caret goes to the selection's start.
    e.SetText("abc");
    e.Home(Select::No);
    e.Right(Select::Yes);
    e.Right(Select::Yes);
    // One plain step back from 2 would give 1; a selection is collapsed to its start instead.
    e.Left(Select::No);
    EXPECT_EQ(e.caret(), 0u);
    EXPECT_FALSE(e.has_selection());
}

// The bytes as a text.
std::string Bytes(std::initializer_list<int> bytes) {
    // The list holds ints because a braced list of char would refuse 0xC3 as a narrowing
    // conversion where char is signed.
    std::string out;
    for (int b : bytes)
        out += static_cast<char>(b);
    return out;
}

// A deletion between stray bytes of malformed UTF-8 (a text set as it is may hold them) can bring them
// together into one well-formed character: the caret and the anchor go to that character's start, the
// change is told from there, and the limit counts the text as it is now.
TEST(LineEditTest, ADeletionThatJoinsStrayBytesLeavesTheCaretOnABoundary) {
    // In the first case "a" goes from between 0xC3 and 0xA9. The caret would then stand at 1,
    // inside the character the two now form, so it must move back to 0. In the cases without a
    // join, 1 is still a boundary and the caret stays there.
    enum class Op { Backspace, Delete, Cut };
    struct Case {
        const char* name;
        std::string text;
        size_t anchor, caret;
        Op op;
        std::string after;
        size_t caret_after;
    } cases[] = {
        {"Backspace joins two bytes", Bytes({0xC3, 'a', 0xA9}), 2, 2, Op::Backspace, Bytes({0xC3, 0xA9}), 0},
        {"Delete joins two bytes", Bytes({0xC3, 'a', 0xA9}), 1, 1, Op::Delete, Bytes({0xC3, 0xA9}), 0},
        {"Backspace joins three bytes", Bytes({'z', 0xE2, 0x82, 'b', 0xAC}), 4, 4, Op::Backspace,
         Bytes({'z', 0xE2, 0x82, 0xAC}), 1},
        {"Delete joins three bytes", Bytes({0xE2, 'b', 0x82, 0xAC, '!'}), 1, 1, Op::Delete,
         Bytes({0xE2, 0x82, 0xAC, '!'}), 0},
        {"a removed selection joins four bytes", Bytes({'x', 0xF0, 0x9F, 'a', 'b', 0x98, 0x80, 'y'}), 3, 5,
         Op::Backspace, Bytes({'x', 0xF0, 0x9F, 0x98, 0x80, 'y'}), 1},
        {"a selection cut backwards joins four", Bytes({'x', 0xF0, 0x9F, 'a', 'b', 0x98, 0x80, 'y'}), 5, 3,
         Op::Cut, Bytes({'x', 0xF0, 0x9F, 0x98, 0x80, 'y'}), 1},
        {"no join after an ASCII byte", Bytes({0xC3, 'a', 'b'}), 2, 2, Op::Backspace, Bytes({0xC3, 'b'}), 1},
        {"no join with a lead byte", Bytes({0xC3, 'a', 0xC3, 0xA9}), 2, 2, Op::Backspace,
         Bytes({0xC3, 0xC3, 0xA9}), 1},
        {"an overlong form stays two strays", Bytes({0xC0, 'a', 0x80}), 2, 2, Op::Backspace,
         Bytes({0xC0, 0x80}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is exactly what the starting text counts, so the edit is full and the room for
        // typing comes from the deletion alone.
        const int64_t limit = text::Len(c.text);
        LineEdit e(c.text, limit);
        // The first call sets caret and anchor together and the second moves only the caret. Equal
        // offsets thus select nothing, and 5 then 3 makes a selection running backwards.
        e.SetCaret(c.anchor, Select::No);
        e.SetCaret(c.caret, Select::Yes);
        ASSERT_EQ(e.anchor(), c.anchor);
        ASSERT_EQ(e.caret(), c.caret);
        // A new edit reports a change from 0. Unless that is taken here, the check after the
        // operation would see 0 whatever the deletion did.
        e.TakeChangedFrom();
        switch (c.op) {
            case Op::Backspace:
                EXPECT_TRUE(e.Backspace());
                break;
            case Op::Delete:
                EXPECT_TRUE(e.Delete());
                break;
            case Op::Cut:
                EXPECT_FALSE(e.CutSelection().empty());
                break;
        }
        EXPECT_EQ(e.text(), c.after);
        EXPECT_EQ(e.caret(), c.caret_after);
        EXPECT_EQ(e.anchor(), c.caret_after);
        EXPECT_EQ(e.TakeChangedFrom(), c.caret_after);
        // Typing at the end fills the text up to the limit.
        e.End(Select::No);
        EXPECT_TRUE(e.Insert("mmmmmmmmmmmm"));
        EXPECT_EQ(e.text(), c.after + std::string(static_cast<size_t>(limit - text::Len(c.after)), 'm'));
    }
}

}  // namespace
}  // namespace rt::ui
