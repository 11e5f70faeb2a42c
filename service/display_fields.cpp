// Display-value fields: the hidden computed field that holds what a drop-down or code-table column shows,
// so that the panel lists, sorts and filters that text; and, before switching off destroys the fields,
// their names in what stays written out as the expressions they stand for.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filterlogic/modify_quoting.h"
#include "filterlogic/sort_items.h"
#include "platform/core/strings.h"
#include "platform/expr/expr.h"
#include "platform/ui/text.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NInt;
using rt::NString;

// Lets the panel work with the text a column shows instead of the value it stores. One method
// tells whether a column needs that, the next creates a hidden computed field for it and returns
// the field's name, and the last turns such names back into expressions. The last reads the
// expressions from the DataWindow, so it has to run while the fields still exist, and it knows
// only the fields recorded in is_createdfields.
bool n_cst_vandrelmark::of_usedisplayvalue(const NString& as_colname) const {
    if (!Engine() || as_colname.IsNull()) return false;
    const std::string style = *rt::Upper(NString(Describe(*as_colname + ".Edit.Style")));
    if (style == "DDDW" || style == "DDLB") return true;
    // The style read above becomes part of the property path: an "edit" column named grade is
    // asked for "grade.EDIT.CodeTable". Any answer but yes, in any case, means the stored value is
    // used.
    return *rt::Upper(NString(Describe(*as_colname + "." + style + ".CodeTable"))) == "YES";
}

NString n_cst_vandrelmark::of_createcomputedfield(const NString& as_colname, const NInt& ai_colnum) {
    rt::dw::DataWindow* dw = Engine();
    if (!dw || ai_colnum.IsNull()) return NString::Null();
    const std::string name = std::string(kDisplayFieldPrefix) + std::to_string(*ai_colnum);
    const std::string column = as_colname.IsNull() ? std::string() : *as_colname;

    // Order matters here: the loop below treats index 1 as the x position, and the structured
    // binding names the answers by position. A new attribute needs a change in all three places.
    static constexpr std::array<std::string_view, 11> kAttributes = {
        ".Color",       ".x",           ".y",          ".format",       ".font.face",       ".font.height",
        ".font.weight", ".font.family", ".font.pitch", ".font.charset", ".background.color"};
    std::array<std::string, 11> a;
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        std::string answer = Describe(column + std::string(kAttributes[i]));
        if (i == 1) answer = *rt::String(rt::Integer(NString(answer)));
        a[i] = AnswerForSingleQuotes(answer);
    }
    const auto& [color, x, y, format, face, height, weight, family, pitch, charset, background] = a;

    std::string cmd = "create compute(band=Detail";
    cmd += " color='" + color + "' ";
    cmd += " alignment='0'  ";
    cmd += " border='0'";
    cmd += " height.autosize=No  ";
    cmd += " pointer='Arrow!'";
    cmd += " moveable=0  ";
    cmd += " resizeable=0  ";
    cmd += " x='" + x + "'  ";
    cmd += " y='" + y + "'  ";
    // Zero size and visible 0 keep the field out of sight, while its place in the detail band
    // still gives it a value for each row.
    cmd += " height='0'";
    cmd += " width='0'";
    cmd += " format='" + format + "'";
    cmd += " name=" + name;
    cmd += " tag=''  ";
    cmd += " visible='0'  ";
    // The expression can hold quotes of its own, which would end this quoted attribute early if
    // not escaped.
    cmd += " expression='" + EscapeForSingleQuotes(DisplayExpression(column)) + "'  ";
    cmd += " font.face='" + face + "'  ";
    cmd += " font.height='" + height + "' ";
    cmd += " font.weight='" + weight + "'";
    cmd += " font.family='" + family + "'  ";
    cmd += " font.pitch='" + pitch + "'  ";
    cmd += " font.charset='" + charset + "'  ";
    cmd += " background.mode='0' ";
    cmd += " background.color='" + background + "')";
    dw->Modify(cmd);
    return NString(name);
}

n_cst_vandrelmark::GivenUp n_cst_vandrelmark::UnnameDisplayFields(std::initializer_list<std::string*> texts) {
    GivenUp given_up;
    rt::dw::DataWindow* dw = Engine();
    if (!dw) return given_up;
    struct Field {
        // Points into is_createdfields, so that vector must not change while these entries are in
        // use.
        const CreatedField* created;
        std::string expression;
    };
    std::vector<Field> fields;
    for (const CreatedField& created : is_createdfields) {
        std::string expression = dw->Describe(created.name + ".expression");
        // "!" is the answer for an object that does not exist and "?" for a property without a
        // value; neither is an expression to put in a name's place.
        if (expression != "!" && expression != "?") fields.push_back({&created, std::move(expression)});
    }
    if (fields.empty()) return given_up;

    // The field at the current row is its expression; at another row ("vlkztcmp_5[-1]") the expression
    // with its column read at that row ("lookupdisplay(grade[-1])"), as the language takes no offset
    // after a parenthesis.
    const auto at_row = [](const Field& f, int64_t offset) {
        // The parentheses keep the expression whole among the operators around it: "vlkztcmp_5 =
        // 'A'" becomes "(lookupdisplay(grade)) = 'A'".
        if (offset == 0) return "(" + f.expression + ")";
        const std::optional<std::string> shifted = rt::expr::ReplaceFieldReferences(
            f.expression, [&f, offset](std::string_view name, int64_t own) -> std::optional<std::string> {
                // Only the field's own column, read at the current row, is shifted; other names
                // and references with an offset of their own stay as written.
                if (own != 0 || !rt::ui::EqualsIgnoringCase(name, f.created->column)) return std::nullopt;
                return std::string(name) + "[" + std::to_string(offset) + "]";
            });
        return "(" + shifted.value_or(f.expression) + ")";
    };
    const auto unnamed = [&fields, &at_row](const std::string& text) {
        const std::optional<std::string> out = rt::expr::ReplaceFieldReferences(
            text, [&fields, &at_row](std::string_view name, int64_t offset) -> std::optional<std::string> {
                for (const Field& f : fields) {
                    if (rt::ui::EqualsIgnoringCase(name, f.created->name)) return at_row(f, offset);
                }
                return std::nullopt;
            });
        return out.value_or(text);
    };

    // The sort first, so that the rows a filter given up brings back take their places by it.
    const std::string sort = CurrentSort();
    // SetSort is called only when the rewriting changed something, so a sort that names no display
    // field is neither set again nor given up.
    if (const std::string s = unnamed(sort); s != sort && dw->SetSort(s) != 1) {
        dw->SetSort("");
        given_up.sort = true;
    }
    const std::string filter = CurrentFilter();
    if (const std::string f = unnamed(filter); f != filter && dw->SetFilter(f) != 1) {
        // Goes through of_filter, not SetFilter alone, because the rows the old filter hid must
        // come back at once.
        of_filter(NString(""));
        given_up.filter = true;
    }
    for (std::string* text : texts)
        *text = unnamed(*text);
    return given_up;
}

}  // namespace vandrelmark
