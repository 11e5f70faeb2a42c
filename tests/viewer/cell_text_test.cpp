// A cell's text: its first line, and of a long line only the part that reaches the cell, taken from the
// side the alignment shows and never splitting a character.
#include "viewer/cell_text.h"

#include <gtest/gtest.h>

#include <QFont>

#include "tests/viewer/qt_app.h"

namespace vandrelmark::viewer {
namespace {

TEST(CellLine, ShowsTheFirstLineCutToTheSideItsAlignmentShows) {
    testing::TestApp();
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const std::string long_line =
        "begin" + std::string(100'000, 'x') + "middle" + std::string(100'000, 'x') + "end";
    struct Case {
        const char* label;
        std::string value;
        Qt::Alignment alignment;
        std::string starts, ends;  // what the line shown begins and ends with
    };
    const Case cases[] = {
        {"a short text whole", "Oslo", Qt::AlignLeft, "Oslo", "Oslo"},
        {"empty", "", Qt::AlignLeft, "", ""},
        {"the first line of several", "first\nsecond", Qt::AlignLeft, "first", "first"},
        {"a CR ends the line too", "first\r\nsecond", Qt::AlignRight, "first", "first"},
        {"left: the start of a long line", long_line, Qt::AlignLeft, "beginxx", "xx"},
        {"right: its end", long_line, Qt::AlignRight, "xx", "xxend"},
        {"centred: its middle", long_line, Qt::AlignHCenter, "xx", "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString shown = CellLine(c.value, metrics, 200, c.alignment);
        EXPECT_TRUE(shown.startsWith(QString::fromStdString(c.starts))) << shown.left(20).toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromStdString(c.ends))) << shown.right(20).toStdString();
        EXPECT_LT(shown.size(), 10'000) << "only a part of a long line";
        if (c.value.size() > 10'000) {
            EXPECT_GT(metrics.horizontalAdvance(shown), 200) << "the part covers the cell";
        }
    }
    const QString middle = CellLine(long_line, metrics, 200, Qt::AlignHCenter);
    EXPECT_TRUE(middle.contains("middle"));
    // Two-byte characters are never split, from either side.
    const std::string wide = "\xC3\xA5" + std::string(50'000, 'x') + "\xC3\xA5";
    for (Qt::Alignment a : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        const QString shown = CellLine(wide, metrics, 50, a);
        EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter));
    }
    EXPECT_TRUE(CellLine(wide, metrics, 50, Qt::AlignLeft).startsWith(QString::fromUtf8("\xC3\xA5")));
    EXPECT_TRUE(CellLine(wide, metrics, 50, Qt::AlignRight).endsWith(QString::fromUtf8("\xC3\xA5")));
}

}  // namespace
}  // namespace vandrelmark::viewer
