// Build-time tool: draws the add-on's pictures into a folder as BMP files, and on request an enlarged PNG
// sheet of all of them for people to look at.
//
//   vm_make_images OUTPUT_DIR [--preview SHEET.png]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "images/bmp.h"
#include "images/canvas.h"
#include "images/file_output.h"
#include "images/pictures.h"
#include "images/png.h"

namespace vandrelmark::images {
namespace {

constexpr int kScale = 8;  // enlargement of the upper rows of the sheet
constexpr int kCell = 20 * kScale + 16;
constexpr int kPerRow = 7;
constexpr Rgb kSheet{255, 255, 255};  // the window background the panel and the menus show pictures on

// The sheet: every picture enlarged, kPerRow to a row, then every picture at its real size in one row on the
// button face and in one row on white.
Canvas PreviewSheet(const std::vector<Picture>& pictures) {
    const int count = static_cast<int>(pictures.size());
    const int big_rows = (count + kPerRow - 1) / kPerRow;
    const int small_cell = 28;
    const int width = std::max(kPerRow * kCell, count * small_cell) + 16;
    const int height = big_rows * kCell + 2 * small_cell + 32;
    Canvas sheet(width, height, kSheet);
    for (int i = 0; i < count; ++i) {
        const Canvas& c = pictures[static_cast<size_t>(i)].canvas;
        const int x0 = 8 + (i % kPerRow) * kCell;
        const int y0 = 8 + (i / kPerRow) * kCell;
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x)
                sheet.FillRect(x0 + x * kScale, y0 + y * kScale, kScale, kScale, c.At(x, y));
        }
        for (int row = 0; row < 2; ++row) {
            const int sx = 8 + i * small_cell;
            const int sy = 16 + big_rows * kCell + row * small_cell;
            if (row == 0) sheet.FillRect(sx - 4, sy - 4, small_cell, small_cell, kFace);
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x)
                    sheet.Set(sx + x, sy + y, c.At(x, y));
            }
        }
    }
    return sheet;
}

int Run(const std::vector<std::string_view>& args) {
    std::filesystem::path out_dir;
    std::filesystem::path preview;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size()) {
            preview = args[++i];
        } else if (out_dir.empty() && !args[i].starts_with("--")) {
            out_dir = args[i];
        } else {
            out_dir.clear();
            break;
        }
    }
    if (out_dir.empty()) {
        std::fprintf(stderr, "usage: vm_make_images OUTPUT_DIR [--preview SHEET.png]\n");
        return 2;
    }

    std::string error;
    const std::vector<Picture> pictures = DrawPictures(error);
    if (!error.empty()) {
        std::fprintf(stderr, "vm_make_images: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "vm_make_images: cannot create %s: %s\n", out_dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const Picture& p : pictures) {
        error = WriteFileAtomically(out_dir / p.name, EncodeBmp(p.canvas));
        if (!error.empty()) {
            std::fprintf(stderr, "vm_make_images: %s\n", error.c_str());
            return 1;
        }
    }
    if (!preview.empty()) {
        error = WriteFileAtomically(preview, EncodePng(PreviewSheet(pictures)));
        if (!error.empty()) {
            std::fprintf(stderr, "vm_make_images: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace vandrelmark::images

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return vandrelmark::images::Run(args);
}
