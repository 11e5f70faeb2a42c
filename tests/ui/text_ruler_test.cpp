// The ruler against the plain way of measuring (the width of every beginning of the text, from its start)
// on texts many pieces long: ASCII, two-, three- and four-byte characters and stray bytes, with widths that
// differ from character to character.
#include "platform/ui/text_ruler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/utf8.h"

namespace rt::ui {
namespace {

// A measure that adds up exactly: each character 1 to 9 units wide by its first byte, so that sums and
// comparisons in whole numbers are exact whichever way they are grouped.
double Digits(std::string_view text, const Font&) {
    double width = 0;
    for (size_t i = 0; i < text.size(); i = NextCharBoundary(text, i))
        width += static_cast<unsigned char>(text[i]) % 9 + 1;
    return width;
}

std::string RandomText(std::mt19937& random, size_t bytes) {
    const char* pieces[] = {"a", "W", " ", "\xC3\xA9", "\xE5\x8C\x97", "\xF0\x9F\x98\x80", "\xFF", "\x80"};
    std::string text;
    while (text.size() < bytes)
        text += pieces[random() % std::size(pieces)];
    return text;
}

// The boundaries of `text` and the width of the text before each, measured from the start.
struct Plain {
    std::vector<size_t> at;
    std::vector<double> x;
    explicit Plain(std::string_view text) {
        for (size_t i = 0;; i = NextCharBoundary(text, i)) {
            at.push_back(i);
            x.push_back(Digits(text.substr(0, i), Font{}));
            if (i >= text.size()) break;
        }
    }
    // The boundary nearest the point `x` from the text's start, as a click finds it: the last boundary
    // at or left of it, then the nearer of that character's edges.
    size_t Nearest(double point) const {
        size_t under = 0;
        while (under + 1 < at.size() && x[under + 1] <= point)
            ++under;
        if (under + 1 == at.size()) return at.back();
        return point < (x[under] + x[under + 1]) / 2 ? at[under] : at[under + 1];
    }
};

TEST(TextRulerTest, AnswersAsMeasuringFromTheStartDoes) {
    TextMetrics metrics;
    metrics.SetMeasure(Digits);
    std::mt19937 random(20250101);
    for (const size_t bytes : {size_t{0}, size_t{1}, size_t{300}, size_t{3000}}) {
        SCOPED_TRACE(bytes);
        const std::string text = RandomText(random, bytes);
        const Plain plain(text);
        const TextRuler ruler(metrics, Font{}, text);
        const double whole = plain.x.back();
        for (int probe = 0; probe < 300; ++probe) {
            const size_t from = random() % plain.at.size(), to = from + random() % (plain.at.size() - from);
            const size_t a = plain.at[from], b = plain.at[to];
            const double span = plain.x[to] - plain.x[from];
            ASSERT_EQ(ruler.Width(a, b), span);
            const double limit = static_cast<double>(random() % 400);
            const double capped = ruler.Width(a, b, limit);
            ASSERT_TRUE(span <= limit ? capped == span : capped > limit) << a << ".." << b;

            const double x = static_cast<double>(random() % 1200);
            const TextRuler::Place right = ruler.Right(a, x);
            size_t last = from;
            while (last + 1 < plain.at.size() && plain.x[last + 1] - plain.x[from] <= x)
                ++last;
            ASSERT_EQ(right.at, plain.at[last]) << "from " << a << " by " << x;
            ASSERT_EQ(right.width, plain.x[last] - plain.x[from]);

            const TextRuler::Place left = ruler.Left(b, x);
            size_t nearest = to;
            while (nearest > 0 && plain.x[to] - plain.x[nearest] < x)
                --nearest;
            ASSERT_EQ(left.at, plain.at[nearest]) << "back from " << b << " by " << x;
            ASSERT_EQ(left.width, plain.x[to] - plain.x[nearest]);

            // A point anywhere, also left of the text's start and past its end, half units included.
            const double point = static_cast<double>(random() % 2401) / 2 - 600 + plain.x[from];
            ASSERT_EQ(ruler.Nearest(a, point - plain.x[from]), plain.Nearest(point)) << "point " << point;
        }
        EXPECT_EQ(ruler.Nearest(0, whole + 1), text.size());
        EXPECT_EQ(ruler.Left(text.size(), whole + 1).at, 0u) << "all of it is narrower";
    }
}

}  // namespace
}  // namespace rt::ui
