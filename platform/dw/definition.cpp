// Builds a Definition from the items of the attribute syntax and checks it: column types, object ids,
// unique names, and stored rows that fit the columns.
#include "platform/dw/definition.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/column.h"
#include "platform/core/decimal.h"
#include "platform/core/strings.h"

namespace rt::dw {

// Lowers byte by byte. The cast to unsigned char matters because std::tolower is undefined for a
// negative char, which bytes above 127 can be.
std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return text::EqualsAsciiNoCase(a, b);
}

// An attribute's raw text may hold a default and an expression split by the first tab: "0\tif(x >
// 1, 1, 0)" gives "0" here and "if(x > 1, 1, 0)" from Expression(). Without a tab the whole text
// is the default. Both return views into raw, so they must not outlive it or a change to it.
std::string_view AttrValue::Default() const {
    size_t tab = raw.find('\t');
    return tab == std::string::npos ? std::string_view(raw) : std::string_view(raw).substr(0, tab);
}

std::string_view AttrValue::Expression() const {
    size_t tab = raw.find('\t');
    return tab == std::string::npos ? std::string_view() : std::string_view(raw).substr(tab + 1);
}

// Returns a pointer into items_, or nullptr when no name matches in any case. Don't hold it across
// a Set or Erase, which may move or remove the entry.
const AttrValue* AttrMap::Find(std::string_view name) const {
    for (const auto& [n, v] : items_) {
        if (EqualsNoCase(n, name)) return &v;
    }
    return nullptr;
}

// An existing entry keeps its place and its stored name, and only its text changes. A new name is
// stored in lower case, which EditStyleOf relies on when it compares prefixes exactly.
void AttrMap::Set(std::string_view name, std::string raw) {
    for (auto& [n, v] : items_) {
        if (EqualsNoCase(n, name)) {
            v.raw = std::move(raw);
            return;
        }
    }
    items_.emplace_back(ToLower(name), AttrValue{std::move(raw)});
}

bool AttrMap::Erase(std::string_view name) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const auto& p) { return EqualsNoCase(p.first, name); });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

// Entries are split at '/' and each entry at its first tab: "Active\tA/Closed\tC/" gives (Active,
// A) and (Closed, C). An entry without a tab serves as both halves, and empty entries, such as one
// between two slashes, are dropped.
std::vector<CodeEntry> ParseCodeTable(std::string_view values) {
    std::vector<CodeEntry> out;
    size_t at = 0;
    while (at < values.size()) {
        size_t end = values.find('/', at);
        if (end == std::string_view::npos) end = values.size();
        std::string_view entry = values.substr(at, end - at);
        // After the last entry this steps past the end of the text, which the loop condition then
        // catches.
        at = end + 1;
        if (entry.empty()) continue;
        size_t tab = entry.find('\t');
        if (tab == std::string_view::npos) {
            out.push_back({std::string(entry), std::string(entry)});
        } else {
            out.push_back({std::string(entry.substr(0, tab)), std::string(entry.substr(tab + 1))});
        }
    }
    return out;
}

// Maps a type name in any case to a ValueType, or nullopt if it is unknown. The argument is
// checked for form but not returned: "char(20)" splits into base "char" and argument "(20)" and
// gives String. BuildColumn keeps the full text in coltype.
std::optional<ValueType> ColumnTypeOf(std::string_view coltype) {
    std::string t = ToLower(coltype);
    auto base = t.substr(0, t.find('('));
    bool has_arg = base.size() != t.size();
    if (has_arg) {
        // The argument must be digits in parentheses: char(20), decimal(2).
        std::string_view arg = std::string_view(t).substr(base.size());
        // Three characters are the least that hold a digit between parentheses, so "char(" and
        // "char()" are refused here.
        if (arg.size() < 3 || arg.back() != ')') return std::nullopt;
        for (char c : arg.substr(1, arg.size() - 2)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        }
    }
    if (base == "char" || base == "string" || base == "varchar") return ValueType::String;
    if (base == "decimal") return ValueType::Decimal;
    // Only the string and decimal names above may carry an argument, so "int(4)" ends here as
    // unknown.
    if (has_arg) return std::nullopt;
    if (base == "int" || base == "integer") return ValueType::Integer;
    if (base == "long") return ValueType::Long;
    if (base == "ulong") return ValueType::ULong;
    if (base == "number" || base == "double") return ValueType::Double;
    if (base == "real") return ValueType::Real;
    if (base == "date") return ValueType::Date;
    if (base == "datetime" || base == "timestamp") return ValueType::DateTime;
    if (base == "time") return ValueType::Time;
    return std::nullopt;
}

namespace {

// The first entry of `items` named `name` (any case), through `index`; -1 for none. A short list is read
// through: a few comparisons cost less than a hash.
template <class T>
int FindByName(const std::vector<T>& items, std::string_view name, Definition::NameIndex& index) {
    // Entries without a name can be in the list, since objects may be unnamed, and an empty name
    // must not match one of them.
    if (name.empty()) return -1;
    constexpr size_t kShort = 16;
    if (items.size() <= kShort) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (EqualsNoCase(items[i].name, name)) return static_cast<int>(i);
        }
        return -1;
    }
    // The list is shorter than what was indexed, so stored positions may lie past its end. The
    // index is emptied and the loop below refills it.
    if (index.indexed > items.size()) {
        index.positions.clear();
        index.indexed = 0;
    }
    // Only entries appended since the last lookup are added, so building a list while checking
    // each new name does not index it from the start every time. A name already present keeps its
    // earlier position, which makes the first entry win just as in the scan of a short list.
    for (; index.indexed < items.size(); ++index.indexed) {
        const std::string& n = items[index.indexed].name;
        if (!n.empty()) index.positions.emplace(n, static_cast<int>(index.indexed));
    }
    auto it = index.positions.find(name);
    if (it == index.positions.end()) return -1;
    const int i = it->second;
    if (static_cast<size_t>(i) >= items.size() || !EqualsNoCase(items[static_cast<size_t>(i)].name, name)) {
        // The list changed under the index (an entry replaced): index it anew.
        index.positions.clear();
        index.indexed = 0;
        // With the index emptied, this call takes in every entry under its current name, so a hit
        // must then match and the recursion goes no deeper.
        return FindByName(items, name, index);
    }
    return i;
}

}  // namespace

// Folds case before mixing in each byte, so that names NoCaseEqual treats as equal, such as
// "Salary" and "SALARY", get the same hash. The two must change together, or lookups in the name
// index would miss. The multiplication may overflow, which is defined for unsigned values.
size_t Definition::NoCaseHash::operator()(std::string_view s) const {
    size_t h = 14695981039346656037ULL;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)))) * 1099511628211ULL;
    return h;
}

bool Definition::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsNoCase(a, b);
}

// Although const, a lookup can write to column_index once there are more than 16 columns, so it is
// not a pure read. The result is zero-based, while the id attribute of a column object counts from
// 1.
int Definition::FindColumn(std::string_view n) const {
    return FindByName(columns, n, column_index);
}

int Definition::FindObject(std::string_view n) const {
    return FindByName(objects, n, object_index);
}

// An explicit edit.style wins. Otherwise the style is inferred from an attribute prefix: an
// attribute "ddlb.limit" gives "ddlb". The outer loop runs over the kinds, so with both ddlb and
// dddw attributes the answer is "dddw", whatever their order in the object.
std::string EditStyleOf(const ObjectDef& obj) {
    if (const AttrValue* style = obj.attrs.Find("edit.style")) return ToLower(style->raw);
    for (std::string_view kind : {"dddw", "ddlb", "checkbox", "radiobuttons", "editmask"}) {
        for (const auto& [name, value] : obj.attrs.items()) {
            // The size test comes first because it makes reading the character after the prefix
            // valid. Requiring a dot there keeps a longer word that merely starts with the kind
            // from matching.
            if (name.size() > kind.size() && name.starts_with(kind) && name[kind.size()] == '.') {
                return std::string(kind);
            }
        }
    }
    return "edit";
}

bool IsObjectKind(std::string_view kind) {
    static constexpr std::string_view kKinds[] = {"text",      "column",         "compute", "button",
                                                  "rectangle", "roundrectangle", "line",    "bitmap",
                                                  "groupbox",  "ellipse"};
    return std::find(std::begin(kKinds), std::end(kKinds), ToLower(kind)) != std::end(kKinds);
}

namespace {

// Item kinds of an exported definition that this engine keeps no state for.
bool IsIgnoredItem(std::string_view kind) {
    static constexpr std::string_view kIgnored[] = {"htmltable",  "htmlgen",    "xhtmlgen", "cssgen",
                                                    "xmlgen",     "xsltgen",    "jsgen",    "export.xml",
                                                    "import.xml", "export.pdf", "sparse",   "print"};
    return std::find(std::begin(kIgnored), std::end(kIgnored), kind) != std::end(kIgnored);
}

// Turns an attribute into the single string that AttrMap stores. A list of a and b becomes ("a"
// "b" ), with each value escaped and followed by a space. Callers deal with the Group kind before
// calling.
std::string AttrText(const SyntaxAttr& a) {
    if (a.kind == SyntaxAttr::Kind::List) {
        std::string s = "(";
        for (const auto& v : a.list)
            s += "\"" + EscapeForDoubleQuotes(v) + "\" ";
        return s + ")";
    }
    return a.value;
}

bool IsBand(std::string_view kind) {
    return kind == "header" || kind == "detail" || kind == "summary" || kind == "footer" ||
           kind == "trailer" || kind.starts_with("header.") || kind.starts_with("trailer.");
}

// Returns false so that a bool builder can record the error and leave in one statement.
// BuildObject, which returns an optional, calls it and then returns nullopt itself.
bool Fail(SyntaxError& error, SourcePos pos, std::string message) {
    error = SyntaxError{pos, std::move(message)};
    return false;
}

// Fills a local ColumnDef and appends it to def only after every check has passed, so a refused
// column leaves the definition's columns as they were.
bool BuildColumn(const SyntaxAttr& group_attr, Definition& def, SyntaxError& error) {
    ColumnDef col;
    for (const SyntaxAttr& a : group_attr.group) {
        if (a.kind == SyntaxAttr::Kind::Group)
            return Fail(error, a.pos, "a column attribute cannot be a group");
        std::string text = AttrText(a);
        // The raw text of every attribute is kept, including those that also fill a typed field
        // below.
        col.attrs.Set(a.name, text);
        if (a.name == "name") {
            col.name = text;
        } else if (a.name == "dbname") {
            col.dbname = text;
        } else if (a.name == "type") {
            auto t = ColumnTypeOf(text);
            if (!t) return Fail(error, a.value_pos, "unknown column type \"" + text + "\"");
            col.type = *t;
            col.coltype = ToLower(text);
        } else if (a.name == "initial") {
            col.initial = text;
        } else if (a.name == "values") {
            col.codes = ParseCodeTable(text);
        }
    }
    // An empty coltype means no type attribute was seen, because ColumnTypeOf refuses an empty
    // text and so an accepted type is never empty.
    if (col.coltype.empty()) return Fail(error, group_attr.pos, "a column needs a type");
    if (col.name.empty()) {
        // A column without a name is known by its database name, without a table prefix.
        std::string db = col.dbname;
        // The last dot counts: "dbo.emp.salary" gives "salary", and a name without a dot is used
        // whole. A dbname ending in a dot leaves nothing and is refused by the next check.
        size_t dot = db.rfind('.');
        col.name = dot == std::string::npos ? db : db.substr(dot + 1);
    }
    if (col.name.empty()) return Fail(error, group_attr.pos, "a column needs a name");
    if (def.FindColumn(col.name) >= 0) {
        return Fail(error, group_attr.pos, "a column named \"" + col.name + "\" exists already");
    }
    def.columns.push_back(std::move(col));
    return true;
}

// Columns are appended in the order they are written. That order carries meaning: it gives the ids
// that column objects refer to and the order of values within each data row.
bool BuildTable(const SyntaxItem& item, Definition& def, SyntaxError& error) {
    for (const SyntaxAttr& a : item.attrs) {
        if (a.name == "column") {
            if (a.kind != SyntaxAttr::Kind::Group)
                return Fail(error, a.value_pos, "column=(...) is expected");
            if (!BuildColumn(a, def, error)) return false;
        } else if (a.kind == SyntaxAttr::Kind::Group) {
            continue;  // procedure=(...) and the like: nothing to keep
        } else {
            def.table.Set(a.name, AttrText(a));
        }
    }
    return true;
}

// Cuts the flat list of values into rows of one value per column: with 3 columns, 6 values make 2
// rows and 7 are an error. The columns must already be loaded, as their number and types drive the
// split.
bool BuildData(const SyntaxItem& item, Definition& def, SyntaxError& error) {
    size_t n = def.columns.size();
    // Besides reporting data that comes too early, this keeps the modulo below from dividing by
    // zero. An empty data item is accepted even without columns.
    if (n == 0) {
        if (item.data.empty()) return true;
        return Fail(error, item.pos, "data before any column of the table");
    }
    if (item.data.size() % n != 0) {
        return Fail(error, item.pos,
                    "the data holds " + std::to_string(item.data.size()) +
                        " values, not a whole number of rows of " + std::to_string(n) + " columns");
    }
    for (size_t at = 0; at < item.data.size(); at += n) {
        std::vector<Value> row;
        row.reserve(n);
        for (size_t c = 0; c < n; ++c) {
            const SyntaxDatum& d = item.data[at + c];
            ValueType type = def.columns[c].type;
            if (d.kind == SyntaxDatum::Kind::Null) {
                // A null still carries its column's type, so every cell of a row has a type.
                row.push_back(Value::Null(type));
                continue;
            }
            Value v = Value::String(d.text);
            if (d.kind == SyntaxDatum::Kind::Number) {
                // Decimal is tried first, and the double form is accepted only for a Double or
                // Real column. For other columns, number text that Decimal cannot parse is an
                // error.
                auto dec = Decimal::Parse(d.text);
                double real = 0;
                const char* end = d.text.data() + d.text.size();
                if (dec) {
                    v = Value::Dec(*dec);
                } else if ((type == ValueType::Double || type == ValueType::Real) &&
                           std::from_chars(d.text.data(), end, real).ptr == end) {
                    v = Value::Double(real);  // beyond a decimal's digits, still a double
                } else {
                    return Fail(error, d.pos, "\"" + d.text + "\" is not a number");
                }
            }
            auto converted = ConvertValue(v, type);
            if (!converted) {
                return Fail(error, d.pos,
                            "\"" + d.text + "\" does not fit column " + def.columns[c].name + " of type " +
                                def.columns[c].coltype);
            }
            row.push_back(std::move(*converted));
        }
        def.rows.push_back(std::move(row));
    }
    return true;
}

// Levels count from 1 in the order the groups are written, so the first group item gets level 1
// and the next level 2.
bool BuildGroup(const SyntaxItem& item, Definition& def, SyntaxError& error) {
    GroupDef g;
    g.level = static_cast<int>(def.groups.size()) + 1;
    for (const SyntaxAttr& a : item.attrs) {
        if (a.name == "by") {
            if (a.kind == SyntaxAttr::Kind::List) {
                g.by = a.list;
            } else {
                g.by.push_back(a.value);
            }
            for (const auto& b : g.by) {
                // A group may be by a column or by a named object, but only one loaded so far, so
                // those items must stand before the group in the text. An empty name is found in
                // neither and fails too.
                if (def.FindColumn(b) < 0 && def.FindObject(b) < 0) {
                    return Fail(error, a.value_pos, "the group is by \"" + b + "\", which is no column");
                }
            }
        } else if (a.kind == SyntaxAttr::Kind::Group) {
            return Fail(error, a.value_pos, "a group attribute cannot be a group");
        } else {
            g.attrs.Set(a.name, AttrText(a));
        }
    }
    def.groups.push_back(std::move(g));
    return true;
}

}  // namespace

// Checks one object against def without changing def; the caller appends the result. Names are
// compared with the objects already in def, so each object has to be appended before the next is
// built, or two with the same name would both pass.
std::optional<ObjectDef> BuildObject(const SyntaxItem& item, const Definition& def, SyntaxError& error) {
    ObjectDef obj;
    obj.kind = item.kind;
    for (const SyntaxAttr& a : item.attrs) {
        if (a.kind == SyntaxAttr::Kind::Group) {
            Fail(error, a.value_pos, "an object attribute cannot be a group");
            return std::nullopt;
        }
        std::string text = AttrText(a);
        // The name lives only in obj.name and is not repeated among the attributes.
        if (a.name == "name") {
            obj.name = text;
            continue;
        }
        obj.attrs.Set(a.name, text);
    }
    if (obj.kind == "column") {
        // The id counts columns from 1, so id 3 means index 2. An id of 0, one beyond the number
        // of columns or one that is no number leaves index at -1 and is refused, with no second
        // try by name. The range test also comes before the cast to int.
        const AttrValue* id = obj.attrs.Find("id");
        int index = -1;
        if (id) {
            auto n = Decimal::Parse(id->raw);
            auto i = n ? n->RoundToInt64() : std::nullopt;
            if (i && *i >= 1 && *i <= static_cast<int64_t>(def.columns.size()))
                index = static_cast<int>(*i) - 1;
        } else if (!obj.name.empty()) {
            index = def.FindColumn(obj.name);
            // A column object found by its name gets the matching id, so every accepted column
            // object carries one.
            if (index >= 0) obj.attrs.Set("id", std::to_string(index + 1));
        }
        if (index < 0) {
            Fail(error, item.pos, "a column object needs the id of a column of the table");
            return std::nullopt;
        }
        if (obj.name.empty()) obj.name = def.columns[static_cast<size_t>(index)].name;
    }
    if (obj.kind == "compute" && !obj.attrs.Find("expression")) {
        Fail(error, item.pos, "a computed field needs an expression");
        return std::nullopt;
    }
    if (!obj.attrs.Find("band")) obj.attrs.Set("band", "detail");
    // Unnamed objects skip the name checks, so any number of them may exist. A column object
    // without a name has taken its column's name above and is checked, so two unnamed objects on
    // the same column collide.
    if (!obj.name.empty()) {
        int other = def.FindObject(obj.name);
        if (other >= 0) {
            Fail(error, item.pos, "an object named \"" + obj.name + "\" exists already");
            return std::nullopt;
        }
        // A column object carries its column's name; any other object must not take a column's.
        if (obj.kind != "column" && def.FindColumn(obj.name) >= 0) {
            Fail(error, item.pos, "\"" + obj.name + "\" is the name of a column");
            return std::nullopt;
        }
    }
    return obj;
}

// Parses the text into items, then applies them one by one in the order written. Data, column
// objects and groups see only what earlier items have added. The first error stops the work, and
// the result then carries that error and no definition.
LoadResult LoadDefinition(std::string_view name, std::string_view text) {
    LoadResult result;
    ParseResult parsed = ParseItems(text);
    if (parsed.error) {
        result.error = parsed.error;
        return result;
    }
    auto def = std::make_shared<Definition>();
    def->name = std::string(name);
    SyntaxError error;
    bool seen_table = false, seen_data = false;
    for (const SyntaxItem& item : parsed.items) {
        bool ok = true;
        if (item.kind == "release") {
            def->release = item.release;
        } else if (item.kind == "datawindow") {
            for (const SyntaxAttr& a : item.attrs) {
                if (a.kind == SyntaxAttr::Kind::Group) continue;
                def->datawindow.Set(a.name, AttrText(a));
            }
        } else if (IsBand(item.kind)) {
            for (const SyntaxAttr& a : item.attrs) {
                if (a.kind == SyntaxAttr::Kind::Group) continue;
                // Band attributes are flattened into the datawindow map under the band's name:
                // height in a "header" item becomes "header.height", and in a "header.1" item
                // "header.1.height".
                def->datawindow.Set(item.kind + "." + a.name, AttrText(a));
            }
        } else if (item.kind == "table") {
            if (seen_table) ok = Fail(error, item.pos, "a second table");
            seen_table = true;
            // After a repeated table, ok is already false and BuildTable is not run, so the error
            // recorded above is not overwritten. The data item below works the same way.
            ok = ok && BuildTable(item, *def, error);
        } else if (item.kind == "data") {
            if (seen_data) ok = Fail(error, item.pos, "a second data item");
            seen_data = true;
            ok = ok && BuildData(item, *def, error);
        } else if (item.kind == "group") {
            ok = BuildGroup(item, *def, error);
        } else if (IsObjectKind(item.kind)) {
            auto obj = BuildObject(item, *def, error);
            ok = obj.has_value();
            if (ok) def->objects.push_back(std::move(*obj));
        } else if (!IsIgnoredItem(item.kind)) {
            // Kinds on the ignored list pass without a trace; any other unknown kind fails the
            // whole load.
            ok = Fail(error, item.pos, "unknown item \"" + item.kind + "\"");
        }
        if (!ok) {
            // The partly filled definition is dropped here, which is why the builders need not
            // undo what they added before failing.
            result.error = error;
            return result;
        }
    }
    result.definition = std::move(def);
    return result;
}

}  // namespace rt::dw
