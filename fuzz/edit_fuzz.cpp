// Drives a DataWindow control's edit and drop-down list with any sequence of keys, typed bytes, pastes and
// clicks read from the input: nothing may crash, and after every step the edit holds whole characters
// without control characters (well-formed, unless its item held stray bytes), within its column's limit,
// its caret and anchor on character boundaries; the items keep their limits too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace {

using rt::ui::DataWindowControl;
using rt::ui::KeyCode;

constexpr std::string_view kGrid = R"srd(release 9;
datawindow(units=0 )
header(height=0 )
detail(height=100 )
table(column=(type=char(10) name=city dbname="city" ) column=(type=date name=day dbname="day" )
 column=(type=char(2) name=country dbname="country" ) column=(type=char(6) name=code dbname="code" ) )
column(band=detail id=1 x="0" y="10" height="80" width="600" name=city tabsequence=10 )
column(band=detail id=2 x="600" y="10" height="80" width="400" name=day tabsequence=20 )
column(band=detail id=3 x="1000" y="10" height="80" width="500" name=country tabsequence=30
 dddw.name=d_list dddw.displaycolumn=name dddw.datacolumn=code dddw.lines=3 dddw.allowedit=no
 dddw.useasborder=yes dddw.vscrollbar=yes )
column(band=detail id=4 x="1500" y="10" height="80" width="500" name=code tabsequence=40
 dddw.name=d_list dddw.displaycolumn=name dddw.datacolumn=code dddw.lines=2 dddw.allowedit=yes
 dddw.limit=4 dddw.useasborder=yes )
data("Oslo","2024-01-31","NO","NO", "Bergen",null,"SE","x", null,null,null,null,)
)srd";

constexpr std::string_view kList = R"srd(release 9;
datawindow(units=0 )
detail(height=64 )
table(column=(type=char(2) name=code dbname="code" ) column=(type=char(20) name=name dbname="name" ) )
column(band=detail id=2 x="0" y="0" height="60" width="600" name=name )
data("NO","Norway","SE","Sweden","DK","Denmark","FI","Finland","CN","北京",)
)srd";

class w_fuzz : public rt::ui::Window {
  public:
    w_fuzz() : Window("w_fuzz") {
        ResizeWorkSpace(3000, 2000);
        dw_1 = &AddControl<DataWindowControl>("dw_1");
        dw_1->Move(100, 100);
        dw_1->Resize(2200, 600);
        dw_1->TabOrder = 10;
        dw_1->SetDataObject("d_grid");
    }
    DataWindowControl* dw_1;
};

void Check(bool ok) {
    if (!ok) std::abort();
}

// Stray bytes of malformed UTF-8 in an item, around characters whose deletion brings them together: C3
// and A9 around "a" join into "é", E2 82 and AC around "b" into "€", F0 9F and 98 80 around "cd" into one
// character of four bytes.
constexpr std::string_view kStrays = "\xC3\x61\xA9\xE2\x82\x62\xAC\xF0\x9F\x63\x64\x98\x80";
constexpr int64_t kStrayRow = 3;

// What the user typed holds no control character, and no malformed UTF-8 unless the item held some.
void CheckTyped(std::string_view text, bool strays) {
    for (size_t i = 0; i < text.size();) {
        const rt::Utf8Char c = rt::DecodeUtf8(text, i);
        Check(c.bytes > 0 && (c.valid() || strays) && c.code >= 0x20 && !(c.code >= 0x7F && c.code <= 0x9F));
        i += c.bytes;
    }
}

int64_t Limit(std::string_view column) {
    if (column == "city") return 10;
    if (column == "country") return 2;
    if (column == "code") return 4;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::ui::ScopedRuntime runtime;
    if (runtime->object_registry().Register("d_grid", kGrid) ||
        runtime->object_registry().Register("d_list", kList))
        std::abort();
    auto owned = std::make_unique<w_fuzz>();
    rt::ui::Ref<w_fuzz> w(owned.get());
    rt::ui::OpenWindow(std::move(owned));
    DataWindowControl& dw = *w->dw_1;
    dw.engine().SetItem(kStrayRow, "city", std::string(kStrays));
    constexpr KeyCode kKeys[] = {
        KeyCode::Left,   KeyCode::Right,    KeyCode::Home, KeyCode::End,   KeyCode::Back,   KeyCode::Delete,
        KeyCode::Up,     KeyCode::Down,     KeyCode::Tab,  KeyCode::Enter, KeyCode::Escape, KeyCode::F4,
        KeyCode::PageUp, KeyCode::PageDown, KeyCode::A,    KeyCode::C,     KeyCode::V,      KeyCode::X};
    // A text longer than its limit can only come from its item (a display value, say): typing never
    // lengthens it past the limit.
    int64_t last_row = 0;
    std::string last_column;
    int64_t last_units = 0;
    size_t i = 0;
    while (i < size && rt::ui::IsValid(w)) {
        const uint8_t op = data[i++];
        const uint8_t arg = i < size ? data[i] : 0;
        switch (op % 6) {
            case 0:  // a key with modifiers
                ++i;
                rt::ui::PressKey(kKeys[arg % std::size(kKeys)], (op >> 3) & 7);
                break;
            case 1:
            case 2: {  // typed bytes, as many as the argument says
                i = std::min(size, i + 1);
                const size_t n = std::min<size_t>(1 + arg % 16, size - i);
                rt::ui::InjectText(std::string_view(reinterpret_cast<const char*>(data + i), n));
                i += n;
                break;
            }
            case 3:  // the rest of the input on the clipboard
                i = std::min(size, i + 1);
                runtime->clipboard().SetText(
                    std::string_view(reinterpret_cast<const char*>(data + i), size - i));
                break;
            case 4: {  // a click somewhere on the window, also over an open list
                const uint8_t more = i + 1 < size ? data[i + 1] : 0;
                i += 2;
                rt::ui::ClickAt(*w, arg * 12, more * 8);
                break;
            }
            default:  // the wheel
                ++i;
                rt::ui::InjectWheel(static_cast<int8_t>(arg));
                break;
        }
        if (!rt::ui::IsValid(w)) break;
        const DataWindowControl::EditView edit = dw.Edit();
        if (edit.active) {
            Check(rt::IsCharBoundary(edit.text, edit.caret) && rt::IsCharBoundary(edit.text, edit.anchor));
            const int64_t units = rt::text::Len(edit.text);
            if (edit.changed) {
                CheckTyped(edit.text, edit.row == kStrayRow && edit.column_name == "city");
                const int64_t limit = Limit(edit.column_name);
                const bool same = edit.row == last_row && edit.column_name == last_column;
                if (limit > 0 && units > limit) Check(same && units <= last_units);
            }
            last_row = edit.row;
            last_column = edit.column_name;
            last_units = units;
        }
        const DataWindowControl::DropDownView list = dw.DropDown();
        if (list.open) Check(list.list != nullptr && list.rows_shown >= 1);
    }
    return 0;
}
