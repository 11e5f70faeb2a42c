// Describe, Modify and dot notation: three doors to one attribute store, the DataWindow's live definition.
#include <algorithm>
#include <array>

#include "platform/core/decimal.h"
#include "platform/dw/datawindow.h"

namespace rt::dw {
namespace {

// DataWindow properties that answer a value even when the definition does not set them.
struct Default {
    // Lookups compare this byte for byte with a path that has already been lower-cased, so an
    // entry written with a capital letter would never match.
    std::string_view name;
    // This is the text handed back as the answer; "?" stands for a known attribute that has no
    // value.
    std::string_view value;
};
// The table has two uses. DescribeDataWindow falls back to it when the definition sets nothing,
// and SetAttribute accepts a DataWindow attribute because it is listed here. Adding an entry
// therefore makes the name both readable and changeable.
constexpr std::array kDataWindowDefaults = {
    Default{"units", "0"},
    Default{"color", "1073741824"},
    Default{"processing", "0"},
    Default{"readonly", "no"},
    Default{"zoom", "100"},
    Default{"horizontalscrollposition", "0"},
    Default{"horizontalscrollposition2", "0"},
    Default{"verticalscrollposition", "0"},
    Default{"print.preview", "no"},
    Default{"print.preview.buttons", "no"},
    Default{"print.preview.rulers", "no"},
    Default{"print.preview.zoom", "100"},
    Default{"print.margin.top", "0"},
    Default{"print.margin.bottom", "0"},
    Default{"print.margin.left", "0"},
    Default{"print.margin.right", "0"},
    Default{"print.orientation", "0"},
    Default{"header.height", "0"},
    Default{"detail.height", "0"},
    Default{"summary.height", "0"},
    Default{"footer.height", "0"},
    Default{"header.color", "536870912"},
    Default{"detail.color", "536870912"},
    Default{"summary.color", "536870912"},
    Default{"footer.color", "536870912"},
};

// Attributes every visual object answers, and their value when the definition does not set them.
constexpr std::array kObjectDefaults = {
    Default{"x", "0"},
    Default{"y", "0"},
    Default{"width", "0"},
    Default{"height", "0"},
    Default{"visible", "1"},
    Default{"border", "0"},
    Default{"alignment", "0"},
    Default{"color", "0"},
    Default{"tag", "?"},
    Default{"pointer", "?"},
    Default{"moveable", "0"},
    Default{"resizeable", "0"},
    Default{"text", "?"},
    Default{"format", "?"},
    Default{"bitmapname", "no"},
    Default{"filename", "?"},
    Default{"tooltip.tip", "?"},
    Default{"tooltip.enabled", "?"},
    Default{"font.face", "?"},
    Default{"font.height", "?"},
    Default{"font.weight", "?"},
    Default{"font.family", "?"},
    Default{"font.pitch", "?"},
    Default{"font.charset", "?"},
    Default{"font.italic", "?"},
    Default{"font.underline", "?"},
    Default{"font.strikethrough", "?"},
    Default{"background.mode", "?"},
    Default{"background.color", "?"},
    Default{"brush.color", "?"},
    Default{"brush.hatch", "?"},
    Default{"pen.color", "?"},
    Default{"pen.style", "?"},
    Default{"pen.width", "?"},
    Default{"x1", "0"},
    Default{"x2", "0"},
    Default{"y1", "0"},
    Default{"y2", "0"},
    Default{"protect", "0"},
    Default{"tabsequence", "0"},
    Default{"expression", "?"},
    Default{"ellipseheight", "0"},
    Default{"ellipsewidth", "0"},
};

// Attribute families an object may be given by Modify or a create command besides the ones above.
constexpr std::array<std::string_view, 16> kAttributePrefixes = {
    "font.",     "background.",   "brush.",   "pen.",  "edit.",   "editmask.", "dddw.",        "ddlb.",
    "checkbox.", "radiobuttons.", "tooltip.", "html.", "height.", "criteria.", "transparency", "accessible"};
// These names are matched whole, unlike the prefixes above. They have no default, so an object
// that does not set one answers "?" rather than "!".
constexpr std::array<std::string_view, 18> kFreeAttributes = {"suppresseventprocessing",
                                                              "enabled",
                                                              "action",
                                                              "vtextalign",
                                                              "htextalign",
                                                              "slideleft",
                                                              "slideup",
                                                              "key",
                                                              "update",
                                                              "updatewhereclause",
                                                              "validation",
                                                              "validationmsg",
                                                              "displayonly",
                                                              "originalsize",
                                                              "picturename",
                                                              "powertiptext",
                                                              "hidesnaked",
                                                              "gradient"};

// The returned pointer refers into the table itself, so it stays valid only as long as the table
// does; both tables here are constants of the namespace. Null means the name is not listed, not
// that its value is empty.
const Default* FindDefault(std::string_view name, const auto& table) {
    for (const Default& d : table) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

// A name is known if it has a default, begins with one of the families or is in the free list. The
// prefix test does not look at the rest of the name: "edit." lets through any attribute after the
// dot, but not "editmask.", which needs its own entry. Names must be lower case.
bool IsKnownObjectAttribute(std::string_view name) {
    if (FindDefault(name, kObjectDefaults)) return true;
    for (std::string_view p : kAttributePrefixes) {
        if (name.starts_with(p)) return true;
    }
    return std::find(kFreeAttributes.begin(), kFreeAttributes.end(), name) != kFreeAttributes.end();
}

// Attributes that describe what an object is; Modify cannot change them.
bool IsReadOnlyAttribute(std::string_view name) {
    // For a column, DescribeObject answers these from the object's kind and name and from the
    // column table, not from the attribute list, so a value stored under one of these names would
    // not show.
    return name == "type" || name == "name" || name == "id" || name == "coltype" || name == "dbname";
}

// An attribute value as Describe answers it: the plain text, or for an expression the default, a tab and
// the expression in double quotes, escaped so that Modify reads it back unchanged.
std::string Answer(const AttrValue& v) {
    // A plain value goes out without quotes or escapes. Only a value with an expression is
    // wrapped, and then its whole raw text is, so the default and the expression stay together as
    // one quoted value.
    if (!v.HasExpression()) return v.raw;
    return "\"" + EscapeForDoubleQuotes(v.raw) + "\"";
}

// Bands keep the spelling they were given in the attribute list, so they are lower-cased on the
// way out: "Detail" and "detail" give the same answer.
std::string CanonicalBand(std::string_view band) {
    return ToLower(band);
}

// The result is a view into the caller's text and must not outlive it. Text made only of blanks
// comes back empty, and blanks in the middle stay.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// ---- Describe -------------------------------------------------------------------------------------------

std::string DataWindow::Describe(std::string_view paths) const {
    // Paths are separated by any run of blanks and answered in order, one answer for each, joined
    // by newlines. A path that cannot be answered still yields "!", so the answers after it keep
    // their places. Empty or all-blank input gives an empty string.
    std::string out;
    size_t at = 0;
    bool first = true;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (at < paths.size()) {
        while (at < paths.size() && blank(paths[at]))
            ++at;
        // Trailing blanks end up here; without this test they would count as one more, empty path
        // and add a "!" to the answer.
        if (at >= paths.size()) break;
        size_t end = at;
        while (end < paths.size() && !blank(paths[end]))
            ++end;
        // A flag decides about the separator, not whether out is empty, because the first answer
        // can itself be empty, such as the values of a column without a code table. Testing out
        // would then lose a newline and shift the answers.
        if (!first) out += '\n';
        first = false;
        out += DescribeOne(paths.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string DataWindow::GetProperty(std::string_view path) const {
    // The text is taken as one path and is not split, so blanks inside it remain part of the
    // object or attribute name.
    return DescribeOne(TrimBlanks(path));
}

std::string DataWindow::DescribeOne(std::string_view path) const {
    size_t dot = path.find('.');
    // The split is at the first dot, so the attribute may hold more of them:
    // "DataWindow.header.1.height" gives the head "DataWindow" and the attribute
    // "header.1.height". A path with no dot, nothing before it or nothing after it is answered
    // "!".
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= path.size()) return "!";
    std::string_view head = path.substr(0, dot);
    // Only the attribute is lower-cased, since the tables and the comparisons further down are
    // exact. The head is passed on as written.
    std::string attr = ToLower(path.substr(dot + 1));
    std::optional<std::string> answer;
    if (EqualsNoCase(head, kDataWindowName)) {
        answer = DescribeDataWindow(attr);
    } else {
        answer = DescribeObject(head, attr);
    }
    // No answer at all becomes "!", the mark for an object or attribute that does not exist. A
    // known attribute without a value has already been answered "?" by this point.
    return answer ? *answer : "!";
}

// The sources are tried in a fixed order: the live state of this DataWindow, then the group bands,
// then what the definition sets, and last the defaults. An earlier source hides a later one. The
// attribute must arrive in lower case.
std::optional<std::string> DataWindow::DescribeDataWindow(std::string_view attr) const {
    if (attr == "objects") {
        std::string out;
        for (const ObjectDef& o : def_.objects) {
            // Objects without a name cannot be addressed by a path, so they are left out of the
            // tab-separated list.
            if (o.name.empty()) continue;
            if (!out.empty()) out += '\t';
            out += o.name;
        }
        return out;
    }
    // The answer comes from the filter in force, which Load took from the definition, and not from
    // the table's own attribute. The sort below works the same way.
    if (attr == "table.filter") return filter_.empty() ? "?" : filter_;
    if (attr == "table.sort") return sort_.empty() ? "?" : sort_;
    if (attr == "column.count" || attr == "table.column.count") return std::to_string(def_.columns.size());
    if (attr == "firstrowonpage") return std::to_string(first_visible_row_);
    if (attr == "name") return dataobject_.empty() ? "?" : dataobject_;
    // Group bands: header.N.height, trailer.N.height ...
    for (std::string_view band : {"header.", "trailer."}) {
        // A group band needs a number between the band name and the attribute. "header.height" has
        // no second dot, so it leaves the loop and is looked up as an ordinary DataWindow
        // attribute.
        if (!attr.starts_with(band)) continue;
        std::string_view rest = attr.substr(band.size());
        size_t dot = rest.find('.');
        if (dot == std::string_view::npos || dot == 0) break;
        int level = 0;
        // Any character that is not a digit makes this no group level, and the path goes on to the
        // ordinary lookup instead of failing.
        for (char c : rest.substr(0, dot)) {
            if (c < '0' || c > '9') {
                level = -1;
                break;
            }
            // The cap keeps a long run of digits from overflowing the int. "99999" runs through 9,
            // 99, 999, 1000 and stays at 1000, to be compared with the number of groups below.
            level = std::min(level * 10 + (c - '0'), 1000);
        }
        if (level < 0) break;
        // Levels count from 1. A number without a matching group is an error for the caller, so it
        // ends in "!" and does not fall through to the defaults.
        if (level < 1 || level > static_cast<int>(def_.groups.size())) return std::nullopt;
        // The level selects the group and is dropped from the key: "header.2.height" looks for
        // "header.height" in groups[1].
        std::string key =
            std::string(band.substr(0, band.size() - 1)) + "." + std::string(rest.substr(dot + 1));
        const AttrValue* v = def_.groups[static_cast<size_t>(level - 1)].attrs.Find(key);
        if (v) return Answer(*v);
        // An unset height answers "0", which callers can use as a number; other unset attributes
        // of an existing group answer "?".
        return std::string(rest.substr(dot + 1)) == "height" ? "0" : "?";
    }
    if (const AttrValue* v = def_.datawindow.Find(attr)) return Answer(*v);
    if (const Default* d = FindDefault(attr, kDataWindowDefaults)) return std::string(d->value);
    return std::nullopt;
}

std::optional<std::string> DataWindow::DescribeObject(std::string_view name, std::string_view attr) const {
    // One name can belong to an object, to a column of the table or to both, so both are looked up
    // and the name fails only if neither has it.
    int o = def_.FindObject(name);
    int c = def_.FindColumn(name);
    if (o < 0 && c < 0) return std::nullopt;
    const ObjectDef* obj = o >= 0 ? &def_.objects[static_cast<size_t>(o)] : nullptr;
    const ColumnDef* col = nullptr;
    // The column counts only if the object of that name is itself a column, or if there is no such
    // object. A text or computed field that happens to share a column's name is thus not answered
    // with the column's type or initial value.
    if (c >= 0 && (!obj || obj->kind == "column")) col = &def_.columns[static_cast<size_t>(c)];
    std::string kind = obj ? obj->kind : "column";

    if (attr == "type") return kind;
    // Without an object there must be a column, because the name was found in one of the two
    // lists; col is therefore set whenever obj is null.
    if (attr == "name") return obj ? obj->name : col->name;
    if (col) {
        if (attr == "coltype") return col->coltype;
        if (attr == "dbname") return col->dbname.empty() ? "?" : col->dbname;
        // The id counts from 1, so the column at index 2 answers "3", the number that "#3" refers
        // to in ColumnIndex.
        if (attr == "id") return std::to_string(c + 1);
        if (attr == "initial") return col->initial ? *col->initial : "?";
        if (attr == "values") {
            const AttrValue* v = col->attrs.Find("values");
            return v ? v->raw : "";
        }
    }
    if (kind == "compute" && attr == "coltype") return ComputedColtype(obj->name);
    // This comes before the attribute lookup because the style is worked out from the object by
    // EditStyleOf. Objects of other kinds have no edit style and answer "!", and a column without
    // an object counts as "edit".
    if (attr == "edit.style") {
        if (kind != "column") return std::nullopt;
        return obj ? EditStyleOf(*obj) : "edit";
    }
    if (attr.ends_with(".codetable") && kind == "column") {
        // The question is valid only for the style in use. For a column whose style is "dddw",
        // "ddlb.codetable" gives the style "ddlb", which differs, and the answer is "!". The right
        // style without a setting answers "no".
        std::string_view style = attr.substr(0, attr.size() - std::string_view(".codetable").size());
        std::string actual = obj ? EditStyleOf(*obj) : "edit";
        if (style != actual) return std::nullopt;
        const AttrValue* v = obj ? obj->attrs.Find(attr) : nullptr;
        return v ? v->raw : "no";
    }
    // From here on obj is used without a test, so the case without an object has to return first.
    if (!obj) {
        // A column of the table without an object on the DataWindow: only what the table knows.
        if (attr == "band") return "detail";
        if (attr == "visible") return "0";
        return IsKnownObjectAttribute(attr) ? std::optional<std::string>("?") : std::nullopt;
    }
    if (attr == "band") {
        const AttrValue* b = obj->attrs.Find("band");
        return CanonicalBand(b ? b->raw : "detail");
    }
    // What the object sets wins over the table of defaults, and an expression comes back quoted.
    if (const AttrValue* v = obj->attrs.Find(attr)) return Answer(*v);
    if (const Default* d = FindDefault(attr, kObjectDefaults)) {
        // Columns and computed fields show data, so their unset format answers "[general]"; other
        // objects keep the "?" of the table.
        if (attr == "format" && (kind == "column" || kind == "compute")) return std::string("[general]");
        return std::string(d->value);
    }
    // These are names known only by their family or from the free list. They have no default, but
    // "?" still sets them apart from a name that does not exist.
    if (IsKnownObjectAttribute(attr)) return std::string("?");
    return std::nullopt;
}

// ---- Modify ---------------------------------------------------------------------------------------------

std::string DataWindow::Modify(std::string_view commands) {
    // Each call counts once, however many commands it holds and even if it fails. The commands are
    // carried out one at a time as they are read, so when one fails those before it stay in effect
    // and those after it are not run. An empty result means success.
    ++modify_count_;
    SyntaxReader r(commands);
    while (!r.AtEnd()) {
        // The position is taken before the command is read, so most messages point at its start
        // rather than at the place where reading stopped.
        SourcePos at = r.Pos();
        auto fail = [&](std::string message) { return SyntaxError{at, std::move(message)}.ToString(); };
        std::string word = r.ReadName();
        if (word.empty()) {
            return fail(std::string("a command is expected, not \"") + r.Peek() + "\"");
        }
        if (EqualsNoCase(word, "create")) {
            r.SkipBlanks();
            SyntaxItem item;
            item.pos = r.Pos();
            item.kind = ToLower(r.ReadName());
            if (item.kind.empty()) return fail("create needs an object kind");
            if (!IsObjectKind(item.kind)) return fail("cannot create \"" + item.kind + "\"");
            r.SkipBlanks();
            if (!r.Consume('('))
                return SyntaxError{r.Pos(), "\"(\" is expected after \"" + item.kind + "\""}.ToString();
            if (!r.ReadAttrs(item.attrs)) return r.error->ToString();
            SyntaxError error;
            auto obj = BuildObject(item, def_, error);
            if (!obj) return error.ToString();
            // The attributes are checked before the object joins the definition, so a create
            // command with an unknown attribute adds nothing. "band" and "id" are allowed here in
            // addition to the known names.
            for (const auto& [name, value] : obj->attrs.items()) {
                if (!IsKnownObjectAttribute(name) && name != "band" && name != "id") {
                    return fail("unknown attribute \"" + name + "\"");
                }
            }
            // The new object goes to the end of the list. HitTest searches the list from the back,
            // so where objects overlap the newest one is hit first.
            def_.objects.push_back(std::move(*obj));
            DefinitionChanged();
            continue;
        }
        if (EqualsNoCase(word, "destroy")) {
            r.SkipBlanks();
            std::string name = r.ReadName();
            // The word "column" is optional before the name and is skipped. "destroy column" with
            // nothing after it therefore fails for want of a name.
            if (EqualsNoCase(name, "column")) {
                r.SkipBlanks();
                name = r.ReadName();
            }
            if (name.empty()) return fail("destroy needs an object name");
            int o = def_.FindObject(name);
            if (o < 0) return fail("no object named \"" + name + "\"");
            // Only the visual object goes; the table's column of that name and its data remain.
            // Describe then answers for it as a column without an object, with visible "0".
            def_.objects.erase(def_.objects.begin() + o);
            DefinitionChanged();
            continue;
        }
        // An assignment: name.attribute=value.
        r.SkipBlanks();
        // The word read above is the whole path of the assignment, and SetAttribute splits it at
        // the dot.
        if (!r.Consume('=')) return fail("\"=\" is expected after \"" + word + "\"");
        SyntaxAttr value;
        value.name = word;
        r.SkipBlanks();
        char q = r.Peek();
        if (q == '"' || q == '\'') {
            if (!r.ReadQuoted(value.value)) return r.error->ToString();
        } else if (r.AtEnd()) {
            value.value.clear();  // "name.attr=" with nothing after it sets an empty value
        } else {
            if (!r.ReadBare(value.value)) return r.error->ToString();
        }
        std::string error;
        // The reason comes back as bare text, and fail adds the position of the command.
        if (SetAttribute(word, value.value, &error) != 1) return fail(error);
    }
    return "";
}

int DataWindow::SetProperty(std::string_view path, std::string_view value) {
    // The caller learns only 1 or -1, since no place for the error text is passed.
    return SetAttribute(TrimBlanks(path), std::string(value), nullptr);
}

int DataWindow::SetBooleanProperty(std::string_view path, bool value) {
    std::string attr = ToLower(path);
    // These three attributes are written as "1" and "0", the others as "yes" and "no": true gives
    // "1" for "cust.visible" but "yes" for "DataWindow.readonly". The path is lower-cased only for
    // this test.
    bool numeric = attr.ends_with(".visible") || attr.ends_with(".enabled") || attr.ends_with(".protect");
    return SetProperty(path, std::string_view(numeric ? (value ? "1" : "0") : (value ? "yes" : "no")));
}

// Modify and SetProperty both end here, so they follow the same rules. The result is 1, or -1 with
// the reason in error, which may be null. Every check comes before the value is stored.
int DataWindow::SetAttribute(std::string_view path, std::string value, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return -1;
    };
    size_t dot = path.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= path.size()) {
        return fail("\"" + std::string(path) + "\" names no attribute");
    }
    std::string_view head = path.substr(0, dot);
    std::string attr = ToLower(path.substr(dot + 1));
    if (EqualsNoCase(head, kDataWindowName)) {
        // The filter and the sort live outside the attribute list, so they go through their own
        // setters, whose refusal becomes the error here. They must be caught before the general
        // code stores them as plain text.
        if (attr == "table.filter") {
            return SetFilter(value) == 1 ? 1 : fail("the filter \"" + value + "\" is not valid");
        }
        if (attr == "table.sort")
            return SetSort(value) == 1 ? 1 : fail("the sort \"" + value + "\" is not valid");
        // DescribeDataWindow works these answers out from the live state before it looks at the
        // list, so a stored value would never be seen.
        if (attr == "objects" || attr == "column.count" || attr == "table.column.count" || attr == "name") {
            return fail("DataWindow." + attr + " cannot be changed");
        }
        // A name passes if the definition already sets it, if it has a default or if it starts
        // with a band. Anything else, such as "zom" for "zoom", is refused rather than stored
        // without effect.
        if (!def_.datawindow.Find(attr) && !FindDefault(attr, kDataWindowDefaults)) {
            bool band = false;
            for (std::string_view b : {"header.", "detail.", "summary.", "footer."})
                band |= attr.starts_with(b);
            if (!band) return fail("unknown DataWindow attribute \"" + attr + "\"");
        }
        // The number is parsed only to check it. What is stored is the text as given, so Describe
        // returns it unchanged.
        if (attr == "horizontalscrollposition" || attr == "zoom" || attr.ends_with(".height")) {
            auto n = Decimal::Parse(value);
            if (!n) return fail("\"" + value + "\" is not a number");
        }
        def_.datawindow.Set(attr, std::move(value));
        return 1;
    }
    // Only visual objects can be changed. A column without an object can be described, but setting
    // an attribute of it fails here.
    int o = def_.FindObject(head);
    if (o < 0) return fail("no object named \"" + std::string(head) + "\"");
    ObjectDef& obj = def_.objects[static_cast<size_t>(o)];
    if (IsReadOnlyAttribute(attr)) return fail("the " + attr + " of an object cannot be changed");
    // An attribute the object already carries can be changed even if its name is in none of the
    // tables, for instance one that came with the definition.
    if (!IsKnownObjectAttribute(attr) && attr != "band" && !obj.attrs.Find(attr)) {
        return fail("unknown attribute \"" + attr + "\" of " + obj.name);
    }
    if (attr == "expression") {
        if (obj.kind != "compute") return fail("only a computed field has an expression");
    }
    obj.attrs.Set(attr, std::move(value));
    // A new expression changes what a computed field yields, so it is announced as a change of the
    // definition, like create and destroy. This must follow the store above, so that the new
    // expression is already in place.
    if (attr == "expression") DefinitionChanged();
    return 1;
}

}  // namespace rt::dw
