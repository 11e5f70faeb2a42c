// Widths between nearby places of a text, measured a piece at a time.
#include "platform/ui/text_ruler.h"

#include <algorithm>
#include <utility>

#include "platform/core/utf8.h"

namespace rt::ui {

namespace {

// The last boundary b in [low, high] (both boundaries) for which `holds(b)` is true, given that it holds
// at `low` and, once false, stays false further right.
template <class Holds>
size_t LastHolding(std::string_view text, size_t low, size_t high, const Holds& holds) {
    while (low < high) {
        // Rounding up keeps mid above low, so a true answer makes progress: for low 4 and high 5,
        // mid is 5.
        size_t mid = low + (high - low + 1) / 2;
        while (mid > low && !IsCharBoundary(text, mid))
            --mid;
        // Backing up reached low, so one character spans the middle; its end is tried instead,
        // which cannot pass high because high is a boundary too.
        if (mid == low) mid = NextCharBoundary(text, low);
        if (holds(mid)) {
            low = mid;
        } else {
            high = PreviousCharBoundary(text, mid);
        }
    }
    return low;
}

}  // namespace

TextRuler::TextRuler(const TextMetrics& metrics, Font font, std::string_view text)
    : metrics_(metrics), font_(std::move(font)), text_(text) {}

double TextRuler::Measure(size_t from, size_t to) const {
    // An empty or reversed range counts as 0, which also keeps the subtraction from wrapping.
    return from < to ? metrics_.Width(text_.substr(from, to - from), font_) : 0.0;
}

size_t TextRuler::PieceEnd(size_t at) const {
    size_t end = at + kPiece;
    if (end >= text_.size()) return text_.size();
    // Moving forward to a boundary keeps characters whole, so a piece may run a few bytes over
    // kPiece.
    while (!IsCharBoundary(text_, end))
        ++end;
    return end;
}

size_t TextRuler::PieceStart(size_t at) const {
    size_t start = at > kPiece ? at - kPiece : 0;
    while (start > 0 && !IsCharBoundary(text_, start))
        --start;
    return start;
}

double TextRuler::Width(size_t from, size_t to, double limit) const {
    to = std::min(to, text_.size());
    double width = 0;
    // Once the sum passes `limit` the walk stops, so such a result only says "wider than limit".
    for (size_t start = from; start < to && width <= limit;) {
        const size_t end = std::min(PieceEnd(start), to);
        width += Measure(start, end);
        start = end;
    }
    return width;
}

TextRuler::Place TextRuler::Right(size_t from, double x) const {
    double walked = 0;
    for (size_t start = std::min(from, text_.size()); start < text_.size();) {
        const size_t end = PieceEnd(start);
        const double piece = Measure(start, end);
        // A piece ending exactly at x is walked past, so zero-width characters after it still
        // count as within x.
        if (walked + piece > x) {
            const size_t at =
                LastHolding(text_, start, end, [&](size_t b) { return walked + Measure(start, b) <= x; });
            return Place{at, walked + Measure(start, at)};
        }
        walked += piece;
        start = end;
    }
    return Place{text_.size(), walked};
}

TextRuler::Place TextRuler::Left(size_t to, double x) const {
    double walked = 0;
    for (size_t end = std::min(to, text_.size()); end > 0;) {
        const size_t start = PieceStart(end);
        const double piece = Measure(start, end);
        if (walked + piece >= x) {
            // The distance to `end` shrinks as b moves right, so the last b still reaching x is
            // the nearest; for x = 0 that is `to` itself.
            const size_t at =
                LastHolding(text_, start, end, [&](size_t b) { return walked + Measure(b, end) >= x; });
            return Place{at, walked + Measure(at, end)};
        }
        walked += piece;
        end = start;
    }
    return Place{0, walked};
}

size_t TextRuler::Nearest(size_t from, double x) const {
    Place under;
    if (x >= 0) {
        under = Right(from, x);
    } else {
        under = Left(from, -x);
        // Left gives a positive distance; the sign puts it on the same axis as x.
        under.width = -under.width;
    }
    // Only a leftward walk that ran out of text ends up right of x.
    if (under.width > x) return 0;  // left of the text's start
    if (under.at >= text_.size()) return text_.size();
    const size_t next = NextCharBoundary(text_, under.at);
    const double right = under.width + Measure(under.at, next);
    // For a character from 0 to 6, x = 2 gives its start and x = 3 already its end.
    return x < (under.width + right) / 2 ? under.at : next;
}

}  // namespace rt::ui
