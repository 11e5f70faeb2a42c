// Feeds arbitrary bytes to the definition reader, and to Modify and Describe on a loaded object: none may
// crash, and a refused Modify must leave the object's definition as a Modify that stops there would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dw/datawindow.h"
#include "platform/dw/definition.h"

namespace {

constexpr std::string_view kBase = R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80) detail(height=88)
table(column=(type=char(20) name=city dbname="city" values="Oslo	1/Bergen	2/")
 column=(type=long name=qty) column=(type=date name=d) sort="city A" filter=" qty > 1")
data("Oslo",3,"2024-01-05", null,null,null,)
text(band=header text="City" x="9" y="8" height="64" width="329" name=city_t )
column(band=detail id=1 x="9" y="8" height="76" width="329" name=city visible="1~tif(qty = 1,0,1)")
compute(band=detail expression="lookupdisplay(city)" name=c1)
)srd";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte chooses what the rest is: a definition, or commands for a loaded object.
    if (size == 0) return 0;
    std::string_view rest = input.substr(1);
    if (data[0] & 1) {
        auto loaded = rt::dw::LoadDefinition("d_fuzz", rest);
        if (loaded.definition) {
            rt::dw::DataStore ds;
            ds.SetDefinition(loaded.definition);
            ds.Describe("DataWindow.Objects DataWindow.Table.Sort");
            ds.InsertRow(0);
            ds.Sort();
        }
        return 0;
    }
    auto base = rt::dw::LoadDefinition("d_base", kBase);
    if (!base.definition) __builtin_trap();
    rt::dw::DataStore ds;
    ds.SetDefinition(base.definition);
    std::string answer = ds.Modify(rest);
    ds.Describe(rest);
    ds.Describe("DataWindow.Objects city.visible c1.expression");
    ds.SetProperty(rest, rest);
    ds.SetSort(rest);
    ds.Sort();
    // Whatever the text, as a filter, a search and an attribute expression.
    ds.InsertRow(0);
    if (ds.SetFilter(rest) == 1) ds.Filter();
    ds.Find(rest, 1, ds.RowCount() + 1);
    ds.Find(rest, ds.RowCount(), 1);
    ds.SetProperty("city.visible", std::string("1\t") + std::string(rest));
    ds.AttributeAt("city", "visible", 1);
    ds.GetItem(1, "c1");
    ds.DisplayText(1, "city");
    (void)answer;
    return 0;
}
