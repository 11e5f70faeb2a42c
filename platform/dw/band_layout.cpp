// Where a control's content shows each band: the header, the rows with their group headers and trailers,
// the summary and the footer; and what lies at a point of it. The control paints, hit-tests and places
// what lies over the bands by this one layout.
#include <algorithm>

#include "platform/dw/datawindow.h"

namespace rt::dw {

namespace {

// The height of every band, read once for one layout (negative heights count as 0).
struct Heights {
    int64_t header = 0, detail = 0, summary = 0, footer = 0;
    std::vector<int64_t> group_header, trailer;  // by level, from level 1
    bool rows_take_room = false;                 // a row's bands are not all 0 high

    explicit Heights(const DataWindow& dw) {
        auto height = [&](const std::string& band) { return std::max<int64_t>(0, dw.BandHeight(band)); };
        header = height("header");
        detail = height("detail");
        summary = height("summary");
        footer = height("footer");
        rows_take_room = detail > 0;
        for (int level = 1; level <= dw.GroupCount(); ++level) {
            group_header.push_back(height("header." + std::to_string(level)));
            trailer.push_back(height("trailer." + std::to_string(level)));
            rows_take_room = rows_take_room || group_header.back() > 0 || trailer.back() > 0;
        }
    }
};

// Walks the bands from row `first` on, calling `band(name, row, height)` for each band of
// every row in turn and for the summary after the last row, until it returns false.
template <class Visit>
void WalkRows(const DataWindow& dw, const Heights& h, int64_t first, Visit band) {
    const int64_t rows = dw.RowCount();
    const int levels = dw.GroupCount();
    if (rows > 0 && h.rows_take_room) {
        for (int64_t row = std::max<int64_t>(1, first); row <= rows; ++row) {
            if (const int begins = dw.GroupStartLevel(row); begins > 0) {
                for (int level = begins; level <= levels; ++level) {
                    if (!band("header." + std::to_string(level), row, h.group_header[level - 1])) return;
                }
            }
            if (!band("detail", row, h.detail)) return;
            if (const int ends = dw.GroupEndLevel(row); ends > 0) {
                for (int level = levels; level >= ends; --level) {
                    if (!band("trailer." + std::to_string(level), row, h.trailer[level - 1])) return;
                }
            }
        }
    }
    band("summary", rows, h.summary);
}

}  // namespace

std::vector<DataWindow::BandStrip> DataWindow::LayBands(int64_t area_height) const {
    const Heights h(*this);
    std::vector<BandStrip> out;
    if (h.header > 0) out.push_back({"header", 0, 0, h.header});
    const int64_t bottom = area_height - h.footer;  // where the footer begins
    int64_t y = h.header;
    WalkRows(*this, h, FirstVisibleRow(), [&](std::string band, int64_t row, int64_t height) {
        if (y >= bottom) return false;
        if (height > 0) {
            out.push_back({std::move(band), row, y, height});
            y += height;
        }
        return true;
    });
    if (h.footer > 0 && area_height > 0) out.push_back({"footer", 0, bottom, h.footer});
    return out;
}

bool DataWindow::FitsInHeight(int64_t area_height) const {
    const Heights h(*this);
    const int64_t room = area_height - h.header - h.footer;
    int64_t used = 0;
    bool fits = room >= 0;
    WalkRows(*this, h, 1, [&](const std::string&, int64_t, int64_t height) {
        used += height;
        fits = fits && used <= room;
        return fits;
    });
    return fits;
}

int64_t DataWindow::LastPageFirstRow(int64_t area_height) const {
    const int64_t rows = RowCount();
    if (rows == 0) return 0;
    const Heights h(*this);
    if (!h.rows_take_room) return 1;
    const int levels = GroupCount();
    const int64_t room = area_height - h.header - h.footer;
    // From the last row up: each row's bands as WalkRows lays them, the summary below the last.
    int64_t used = h.summary;
    int64_t first = rows;
    for (int64_t row = rows; row >= 1; --row) {
        int64_t bands = h.detail;
        if (const int begins = GroupStartLevel(row); begins > 0) {
            for (int level = begins; level <= levels; ++level)
                bands += h.group_header[level - 1];
        }
        if (const int ends = GroupEndLevel(row); ends > 0) {
            for (int level = levels; level >= ends; --level)
                bands += h.trailer[level - 1];
        }
        if (row < rows && used + bands > room) break;
        used += bands;
        first = row;
    }
    return first;
}

int64_t DataWindow::ContentWidth() const {
    int64_t right = 0;
    for (const ObjectDef& o : def_.objects) {
        const AttrValue* band = o.attrs.Find("band");
        if (o.name.empty() || (band && EqualsNoCase(band->Default(), "foreground"))) continue;
        if (const auto r = ObjectRect(o.name)) right = std::max(right, r->x + r->width);
    }
    return right;
}

DataWindow::Hit DataWindow::HitTest(int64_t x, int64_t y, int64_t area_height) const {
    Hit hit;
    // The band under the point; the footer, laid last, lies over a row that reaches into it.
    const std::vector<BandStrip> bands = LayBands(area_height);
    const BandStrip* under = nullptr;
    for (auto it = bands.rbegin(); it != bands.rend() && !under; ++it) {
        if (y >= it->top && y < it->top + it->height) under = &*it;
    }
    if (under) {
        hit.band = under->band;
        hit.row = under->row;
    }
    auto topmost = [&](std::string_view band, int64_t py, int64_t row) -> std::string {
        for (auto it = def_.objects.rbegin(); it != def_.objects.rend(); ++it) {
            const ObjectDef& o = *it;
            const AttrValue* b = o.attrs.Find("band");
            if (o.name.empty() || !b || !EqualsNoCase(b->raw, band)) continue;
            if (AttributeAt(o.name, "visible", row) == "0") continue;
            auto r = ObjectRect(o.name);
            if (r && x >= r->x && x < r->x + std::max<int64_t>(r->width, 1) && py >= r->y &&
                py < r->y + std::max<int64_t>(r->height, 1)) {
                return o.name;
            }
        }
        return "";
    };
    std::string fore = topmost("foreground", y, hit.row);
    if (!fore.empty()) {
        hit.object = fore;
        return hit;
    }
    if (under) hit.object = topmost(under->band, y - under->top, under->row);
    return hit;
}

}  // namespace rt::dw
