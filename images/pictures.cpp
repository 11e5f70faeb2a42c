// The pictures as pixel patterns. One palette serves all of them: dark ink for arrows, funnels, letters and
// the check mark, blue for the sort direction, red for clearing, a mid grey for the header buttons' frame
// and the grip's dots. The patterns are checked against the design sizes before anything is drawn.
#include "images/pictures.h"

#include <array>
#include <utility>

namespace vandrelmark::images {
namespace {

constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kBlue{0, 95, 184};
constexpr Rgb kRed{204, 32, 32};
constexpr Rgb kFrame{160, 160, 160};
constexpr Rgb kDots{120, 120, 120};

constexpr std::array<Ink, 5> kPalette = {{
    {'#', kInk},
    {'b', kBlue},
    {'r', kRed},
    {'o', kFrame},
    {'g', kDots},
}};

// Design sizes, in the runtime's units, of the places that show the pictures.
constexpr DesignSize kHeaderButton{73, 64};  // the header button with the default button options
constexpr DesignSize kRowPicture{91, 80};    // the command rows' and menu rows' picture, the list check mark
constexpr DesignSize kGrip{32, 28};          // the panel's resize grip
constexpr DesignSize kSubmenuArrow{23, 36};  // the arrow of a row that opens a submenu

constexpr int RoundPositive(double v) {
    return static_cast<int>(v + 0.5);
}

// Pixels at 96 dots per inch of one runtime unit, from the DataWindow factors for thousandths of an inch and
// for thousandths of a centimetre (DataWindow units per runtime unit).
constexpr double kPixelsPerUnitAcross = 2.264368 * 96.0 / 1000.0;
constexpr double kPixelsPerUnitDown = 2.592105 * 96.0 / 1000.0;
constexpr double kPixelsPerUnitAcrossMetric = 5.770115 * 96.0 / 2540.0;
constexpr double kPixelsPerUnitDownMetric = 6.605263 * 96.0 / 2540.0;

constexpr bool BothFactorsAgree(DesignSize s) {
    return RoundPositive(s.width * kPixelsPerUnitAcross) ==
               RoundPositive(s.width * kPixelsPerUnitAcrossMetric) &&
           RoundPositive(s.height * kPixelsPerUnitDown) == RoundPositive(s.height * kPixelsPerUnitDownMetric);
}
static_assert(BothFactorsAgree(kHeaderButton) && BothFactorsAgree(kRowPicture) && BothFactorsAgree(kGrip) &&
                  BothFactorsAgree(kSubmenuArrow),
              "the inch and centimetre factors must give the same pixel sizes");

struct Pattern {
    const char* name;
    DesignSize size;
    std::vector<std::string_view> rows;
};

// Header buttons, 16 x 16: a frame; the left half tells the filter (a funnel), the right half the sort
// direction (a blue arrow); a drop-down arrow fills a half that has nothing to tell, as large as that half
// has room for (beside the sort arrow, as high as the plain one and a column narrower). A column that is
// neither filtered nor sorted shows one large drop-down arrow.
const std::vector<std::string_view> kHeaderPlain = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o...########...o",  //
    "o....######....o",  //
    "o.....####.....o",  //
    "o......##......o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

const std::vector<std::string_view> kHeaderFiltered = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o.#######......o",  //
    "o..#####.......o",  //
    "o...###........o",  //
    "o...###..#####.o",  //
    "o...###...###..o",  //
    "o...##.....#...o",  //
    "o...#..........o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

const std::vector<std::string_view> kHeaderSortedUp = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..........b...o",  //
    "o.........bbb..o",  //
    "o........bbbbb.o",  //
    "o..........b...o",  //
    "o.#######..b...o",  //
    "o..#####...b...o",  //
    "o...###....b...o",  //
    "o....#.....b...o",  //
    "o..........b...o",  //
    "o..........b...o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

const std::vector<std::string_view> kHeaderSortedDown = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..........b...o",  //
    "o..........b...o",  //
    "o..........b...o",  //
    "o..........b...o",  //
    "o.#######..b...o",  //
    "o..#####...b...o",  //
    "o...###....b...o",  //
    "o....#...bbbbb.o",  //
    "o.........bbb..o",  //
    "o..........b...o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

const std::vector<std::string_view> kHeaderFilteredUp = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..........b...o",  //
    "o.#######.bbb..o",  //
    "o..#####.bbbbb.o",  //
    "o...###....b...o",  //
    "o...###....b...o",  //
    "o...###....b...o",  //
    "o...##.....b...o",  //
    "o...#......b...o",  //
    "o..........b...o",  //
    "o..........b...o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

const std::vector<std::string_view> kHeaderFilteredDown = {
    "oooooooooooooooo",  //
    "o..............o",  //
    "o..............o",  //
    "o..........b...o",  //
    "o.#######..b...o",  //
    "o..#####...b...o",  //
    "o...###....b...o",  //
    "o...###....b...o",  //
    "o...###....b...o",  //
    "o...##.....b...o",  //
    "o...#....bbbbb.o",  //
    "o.........bbb..o",  //
    "o..........b...o",  //
    "o..............o",  //
    "o..............o",  //
    "oooooooooooooooo",  //
};

// Command rows, 20 x 20: the two letters in sort order above each other beside a blue arrow pointing down.
const std::vector<std::string_view> kAtoZ = {
    "....................",  //
    "....................",  //
    "....#.........b.....",  //
    "...#.#........b.....",  //
    "..#...#.......b.....",  //
    "..#...#.......b.....",  //
    "..#####.......b.....",  //
    "..#...#.......b.....",  //
    "..#...#.......b.....",  //
    "..............b.....",  //
    "..............b.....",  //
    "..#####.......b.....",  //
    "......#.......b.....",  //
    ".....#........b.....",  //
    "....#.......bbbbb...",  //
    "...#.........bbb....",  //
    "..#...........b.....",  //
    "..#####.............",  //
    "....................",  //
    "....................",  //
};

const std::vector<std::string_view> kZtoA = {
    "....................",  //
    "....................",  //
    "..#####.......b.....",  //
    "......#.......b.....",  //
    ".....#........b.....",  //
    "....#.........b.....",  //
    "...#..........b.....",  //
    "..#...........b.....",  //
    "..#####.......b.....",  //
    "..............b.....",  //
    "..............b.....",  //
    "....#.........b.....",  //
    "...#.#........b.....",  //
    "..#...#.......b.....",  //
    "..#...#.....bbbbb...",  //
    "..#####......bbb....",  //
    "..#...#.......b.....",  //
    "..#...#.............",  //
    "....................",  //
    "....................",  //
};

// A funnel with a red cross over its lower right.
const std::vector<std::string_view> kClearFilter = {
    "....................",  //
    "....................",  //
    "....................",  //
    ".#############......",  //
    "..###########.......",  //
    "...#########........",  //
    "....#######.........",  //
    ".....#####..........",  //
    "......###...........",  //
    "......###...........",  //
    "......###..rr...rr..",  //
    "......###..rrr.rrr..",  //
    "......##....rrrrr...",  //
    "......#......rrr....",  //
    "............rrrrr...",  //
    "...........rrr.rrr..",  //
    "...........rr...rr..",  //
    "....................",  //
    "....................",  //
    "....................",  //
};

const std::vector<std::string_view> kCheckMark = {
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "...............##...",  //
    "..............###...",  //
    ".............###....",  //
    "............###.....",  //
    "...##......###......",  //
    "...###....###.......",  //
    "....###..###........",  //
    ".....######.........",  //
    "......####..........",  //
    ".......##...........",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
};

// The arrow of a row that opens a submenu, 5 x 9.
const std::vector<std::string_view> kRightArrow = {
    "#....",  //
    "##...",  //
    "###..",  //
    "####.",  //
    "#####",  //
    "####.",  //
    "###..",  //
    "##...",  //
    "#....",  //
};

// The resize grip, 7 x 7: dots along the diagonal, filling the lower right corner.
const std::vector<std::string_view> kGripDots = {
    "......g",  //
    ".......",  //
    "....g.g",  //
    ".......",  //
    "..g.g.g",  //
    ".......",  //
    "g.g.g.g",  //
};

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = {
        {"VL_DownArrow_VL.bmp", kHeaderButton, kHeaderPlain},
        {"VL_DownArrow_VL6.bmp", kHeaderButton, kHeaderPlain},
        {"VL_Filtered_VL6.bmp", kHeaderButton, kHeaderFiltered},
        {"VL_SortedUp_VL6.bmp", kHeaderButton, kHeaderSortedUp},
        {"VL_SortedDown_VL6.bmp", kHeaderButton, kHeaderSortedDown},
        {"VL_FilteredUp_VL6.bmp", kHeaderButton, kHeaderFilteredUp},
        {"VL_FilteredDown_VL6.bmp", kHeaderButton, kHeaderFilteredDown},
        {"VL_AtoZ_VL.bmp", kRowPicture, kAtoZ},
        {"VL_ZtoA_VL.bmp", kRowPicture, kZtoA},
        {"VL_ClearFilter_VL.bmp", kRowPicture, kClearFilter},
        {"VL_CheckMark_VL.bmp", kRowPicture, kCheckMark},
        {"VL_checkmark_VL.bmp", kRowPicture, kCheckMark},  // the menus' spelling of the same picture
        {"VL_RightArrow_VL.bmp", kSubmenuArrow, kRightArrow},
        {"VL_Resize_VL.bmp", kGrip, kGripDots},
    };
    return patterns;
}

}  // namespace

int PixelsAcross(int units) {
    return RoundPositive(units * kPixelsPerUnitAcross);
}
int PixelsDown(int units) {
    return RoundPositive(units * kPixelsPerUnitDown);
}

std::vector<Picture> DrawPictures(std::string& error) {
    error.clear();
    std::vector<Picture> pictures;
    for (const Pattern& p : Patterns()) {
        const int width = PixelsAcross(p.size.width);
        const int height = PixelsDown(p.size.height);
        bool fits = static_cast<int>(p.rows.size()) == height;
        for (std::string_view row : p.rows)
            fits = fits && static_cast<int>(row.size()) == width;
        if (!fits) {
            error = std::string("the pattern of ") + p.name + " does not match its design size of " +
                    std::to_string(width) + " x " + std::to_string(height) + " pixels";
            return {};
        }
        Canvas canvas(width, height, kFace);
        canvas.Plot(0, 0, p.rows, kPalette);
        pictures.push_back({p.name, std::move(canvas)});
    }
    return pictures;
}

}  // namespace vandrelmark::images
