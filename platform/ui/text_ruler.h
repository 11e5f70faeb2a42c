// Measuring one line of text near a place: the width between two nearby character boundaries, and the
// boundary a given width to the right or left of another. A ruler measures a piece of the text at a time
// and goes only as far as the answer needs, so that its cost follows the width asked about, not the
// text's length: an edit of a text of many megabytes answers a click or a key as fast as one of a word.
//
//   TextRuler ruler(metrics, font, text);
//   ruler.Width(0, 5);              // the width of the first five bytes
//   ruler.Right(first, 120.0);      // the last boundary at most 120 units right of `first`
//   ruler.Left(caret, 300.0);       // the nearest boundary at least 300 units left of `caret`
//   ruler.Nearest(first, -12.5);    // the boundary nearest a point 12.5 units left of `first`
//
// Widths add up along the text (the width of a text is that of its beginning and that of the rest), as in
// the runtime's estimate and, but for the kerning of the two characters at a piece's edge, in a viewer's
// fonts. Positions are byte offsets on character boundaries; widths are in runtime units.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include "platform/ui/text_metrics.h"

namespace rt::ui {

class TextRuler {
  public:
    // Measures `text`, which must outlive the ruler, in `font` by `metrics`.
    TextRuler(const TextMetrics& metrics, Font font, std::string_view text);

    // The width between boundaries `from` and `to` (from <= to) when it is at most `limit`; otherwise a
    // width above `limit`, measured no further.
    double Width(size_t from, size_t to, double limit = std::numeric_limits<double>::infinity()) const;

    // A boundary and its distance from the one a walk began at.
    struct Place {
        size_t at = 0;
        double width = 0;
    };
    // From boundary `from` rightwards: the last boundary at most `x` (>= 0) away.
    Place Right(size_t from, double x) const;
    // From boundary `to` leftwards: the nearest boundary at least `x` (>= 0) away; the text's start when
    // all of the text before `to` is narrower.
    Place Left(size_t to, double x) const;
    // The boundary nearest the point `x` right of boundary `from` (left of it when negative): the start or
    // the end of the character under the point, whichever is nearer (the end from its middle on); the
    // text's start left of it and its end right of it.
    size_t Nearest(size_t from, double x) const;

    // How many bytes a ruler measures at once, at least.
    static constexpr size_t kPiece = 256;

  private:
    double Measure(size_t from, size_t to) const;
    // The boundary a piece after or before boundary `at` (the text's end or start when nearer).
    size_t PieceEnd(size_t at) const;
    size_t PieceStart(size_t at) const;

    const TextMetrics& metrics_;
    Font font_;
    std::string_view text_;
};

}  // namespace rt::ui
