// The pictures the build draws: every name the add-on asks for is there as a valid 24-bit bitmap of its
// design size, and the bitmap writer stores rows and padding the way readers expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "images/bmp.h"
#include "images/canvas.h"
#include "images/file_output.h"
#include "images/images_dir.h"
#include "images/pictures.h"

namespace vandrelmark::images {
namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// The pixel at (x, y), y counted from the top, of a bottom-up 24-bit bitmap whose headers were checked.
Rgb PixelOf(const std::vector<uint8_t>& bmp, int x, int y) {
    const uint32_t width = U32(bmp, 18);
    const uint32_t height = U32(bmp, 22);
    const uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
    const size_t at =
        U32(bmp, 10) + (height - 1 - static_cast<uint32_t>(y)) * row_bytes + 3 * static_cast<uint32_t>(x);
    return Rgb{bmp[at + 2], bmp[at + 1], bmp[at]};
}

struct Expected {
    const char* name;
    int width;
    int height;
};

// Header buttons 73 x 64 units, row pictures 91 x 80, the submenu arrow 23 x 36, the grip 32 x 28: pixels at
// 96 dots per inch.
const Expected kExpected[] = {
    {"VL_DownArrow_VL.bmp", 16, 16},   {"VL_DownArrow_VL6.bmp", 16, 16},    {"VL_Filtered_VL6.bmp", 16, 16},
    {"VL_FilteredUp_VL6.bmp", 16, 16}, {"VL_FilteredDown_VL6.bmp", 16, 16}, {"VL_SortedUp_VL6.bmp", 16, 16},
    {"VL_SortedDown_VL6.bmp", 16, 16}, {"VL_AtoZ_VL.bmp", 20, 20},          {"VL_ZtoA_VL.bmp", 20, 20},
    {"VL_ClearFilter_VL.bmp", 20, 20}, {"VL_CheckMark_VL.bmp", 20, 20},     {"VL_checkmark_VL.bmp", 20, 20},
    {"VL_RightArrow_VL.bmp", 5, 9},    {"VL_Resize_VL.bmp", 7, 7},
};

TEST(ImagesTest, EveryNameIsAValidBitmapOfItsDesignSize) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const std::filesystem::path path = std::filesystem::path(kImagesDir) / e.name;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        const std::vector<uint8_t> bmp = ReadFile(path);
        ASSERT_GE(bmp.size(), 54u);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(U32(bmp, 2), bmp.size());  // the file size field
        EXPECT_EQ(U32(bmp, 10), 54u);        // pixels right after the two headers
        EXPECT_EQ(U32(bmp, 14), 40u);        // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<int32_t>(U32(bmp, 18)), e.width);
        EXPECT_EQ(static_cast<int32_t>(U32(bmp, 22)), e.height);
        EXPECT_EQ(U16(bmp, 26), 1);
        EXPECT_EQ(U16(bmp, 28), 24);
        EXPECT_EQ(U32(bmp, 30), 0u);  // uncompressed
        const uint32_t row_bytes = (static_cast<uint32_t>(e.width) * 3 + 3) / 4 * 4;
        EXPECT_EQ(U32(bmp, 34), row_bytes * static_cast<uint32_t>(e.height));
        ASSERT_EQ(bmp.size(), 54u + row_bytes * static_cast<uint32_t>(e.height));

        // Drawn on the button face, and something is drawn.
        int face = 0;
        for (int y = 0; y < e.height; ++y) {
            for (int x = 0; x < e.width; ++x)
                face += PixelOf(bmp, x, y) == kFace;
        }
        EXPECT_GT(face, 0);
        EXPECT_LT(face, e.width * e.height);
    }
}

// The bounding box of the pixels of `colour` in the left `columns` columns of a header picture.
struct Box {
    int left = 99, top = 99, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
Box InkIn(const std::vector<uint8_t>& bmp, int columns, Rgb colour) {
    Box box;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!(PixelOf(bmp, x, y) == colour)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

TEST(ImagesTest, TheSortedPicturesDropArrowIsAsLargeAsThereIsRoomForBesideTheSortArrow) {
    const std::filesystem::path dir(kImagesDir);
    const Rgb ink{40, 40, 40}, blue{0, 95, 184};
    const Box plain = InkIn(ReadFile(dir / "VL_DownArrow_VL6.bmp"), 16, ink);
    ASSERT_GE(plain.width(), 7);
    for (const char* name : {"VL_SortedUp_VL6.bmp", "VL_SortedDown_VL6.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bmp = ReadFile(dir / name);
        const Box arrow = InkIn(bmp, 16, ink);
        EXPECT_EQ(arrow.height(), plain.height());
        EXPECT_GE(arrow.width(), plain.width() - 1);
        // No pixel of the drop arrow touches one of the sort arrow, not even at a corner.
        for (int y = arrow.top; y <= arrow.bottom; ++y) {
            for (int x = arrow.left; x <= arrow.right; ++x) {
                if (!(PixelOf(bmp, x, y) == ink)) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        EXPECT_FALSE(PixelOf(bmp, x + dx, y + dy) == blue) << x << "," << y;
                }
            }
        }
        // Each row of the drop arrow two pixels narrower than the one above: a triangle, as the plain one.
        for (int y = arrow.top + 1; y <= arrow.bottom; ++y) {
            const auto row_width = [&](int row) {
                int n = 0;
                for (int x = arrow.left; x <= arrow.right; ++x)
                    n += PixelOf(bmp, x, row) == ink;
                return n;
            };
            EXPECT_EQ(row_width(y), row_width(y - 1) - 2) << "row " << y;
        }
    }
}

TEST(ImagesTest, BothSpellingsOfTheCheckMarkShowTheSamePicture) {
    const std::filesystem::path dir(kImagesDir);
    EXPECT_EQ(ReadFile(dir / "VL_CheckMark_VL.bmp"), ReadFile(dir / "VL_checkmark_VL.bmp"));
}

TEST(ImagesTest, DesignSizesBecomePixelsAt96Dpi) {
    struct Case {
        int units_across, units_down, px_across, px_down;
    };
    for (const Case& c : {Case{73, 64, 16, 16}, Case{91, 80, 20, 20}, Case{23, 36, 5, 9}, Case{32, 28, 7, 7},
                          Case{0, 0, 0, 0}, Case{1000, 1000, 217, 249}}) {
        SCOPED_TRACE(std::to_string(c.units_across) + " x " + std::to_string(c.units_down));
        EXPECT_EQ(PixelsAcross(c.units_across), c.px_across);
        EXPECT_EQ(PixelsDown(c.units_down), c.px_down);
    }
}

TEST(ImagesTest, BitmapRowsAreBottomUpAndPaddedToFourBytes) {
    // 5 pixels of 3 bytes make 15 bytes a row, padded to 16.
    Canvas c(5, 2, Rgb{0, 0, 0});
    c.Set(0, 0, Rgb{1, 2, 3});  // top left
    c.Set(4, 1, Rgb{4, 5, 6});  // bottom right
    const std::vector<uint8_t> bmp = EncodeBmp(c);
    ASSERT_EQ(bmp.size(), 54u + 2 * 16);
    // The bottom row comes first: its last pixel at bytes 12..14, then one zero byte of padding.
    EXPECT_EQ(bmp[54 + 12], 6);
    EXPECT_EQ(bmp[54 + 13], 5);
    EXPECT_EQ(bmp[54 + 14], 4);
    EXPECT_EQ(bmp[54 + 15], 0);
    // Then the top row, blue first.
    EXPECT_EQ(bmp[54 + 16], 3);
    EXPECT_EQ(bmp[54 + 17], 2);
    EXPECT_EQ(bmp[54 + 18], 1);
}

TEST(ImagesTest, AFailedWriteReportsTheFileAndKeepsTheOldContents) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vm_images_test_" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const std::filesystem::path missing = dir / "no_such_folder" / "x.bmp";
    const std::string error = WriteFileAtomically(missing, {1, 2, 3});
    EXPECT_NE(error.find("x.bmp"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));

    // The target is a folder: the rename fails, the folder stays and no temporary file is left.
    const std::filesystem::path blocked = dir / "blocked.bmp";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_NE(WriteFileAtomically(blocked, {1, 2, 3}), "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir / "blocked.bmp.tmp"));

    const std::filesystem::path ok = dir / "ok.bmp";
    EXPECT_EQ(WriteFileAtomically(ok, {1, 2, 3}), "");
    EXPECT_EQ(WriteFileAtomically(ok, {4}), "");
    EXPECT_EQ(ReadFile(ok), std::vector<uint8_t>{4});
    EXPECT_FALSE(std::filesystem::exists(dir / "ok.bmp.tmp"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vandrelmark::images
