// A DataWindow object definition: columns, bands, objects with their attributes, groups, the table's sort
// and filter, and stored rows. Read from the attribute syntax (syntax.h); a DataWindow holds a copy of it as
// its live state, which Modify changes.
//
//   auto d = LoadDefinition("d_cities", "table(column=(type=char(20) name=city))");
//   if (!d.definition) report(d.error->ToString());
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/value.h"
#include "platform/dw/syntax.h"

namespace rt::dw {

std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// An attribute's value as written: a plain text, or "default<TAB>expression".
struct AttrValue {
    std::string raw;

    bool HasExpression() const { return raw.find('\t') != std::string::npos; }
    // The text before the tab (the whole text when there is no expression).
    std::string_view Default() const;
    // The text after the first tab ("" when there is none).
    std::string_view Expression() const;
};

// Attributes by lower-case name, in the order they were first set.
class AttrMap {
  public:
    const AttrValue* Find(std::string_view name) const;
    // Sets `name` (any case) to `raw`; a new name goes to the end.
    void Set(std::string_view name, std::string raw);
    bool Erase(std::string_view name);
    const std::vector<std::pair<std::string, AttrValue>>& items() const { return items_; }

  private:
    std::vector<std::pair<std::string, AttrValue>> items_;
};

// One entry of a code table: what is shown and what is stored.
struct CodeEntry {
    std::string display;
    std::string data;
};

// Reads a code table written "display<TAB>data/display<TAB>data/".
std::vector<CodeEntry> ParseCodeTable(std::string_view values);

struct ColumnDef {
    std::string name;
    std::string dbname;
    std::string coltype;  // as Describe answers it: "char(20)", "long", "decimal(2)", "timestamp"
    ValueType type = ValueType::String;
    std::optional<std::string> initial;
    std::vector<CodeEntry> codes;  // the table column's `values`
    AttrMap attrs;                 // every attribute as written
};

// The runtime's type for a column type text ("char(20)", "number", "timestamp" ...); nullopt when unknown.
std::optional<ValueType> ColumnTypeOf(std::string_view coltype);

// A visual object: text, column, compute, button, rectangle, roundrectangle, line, bitmap, groupbox ...
struct ObjectDef {
    std::string kind;  // lower case
    std::string name;  // as written; may be empty
    AttrMap attrs;     // band, x, y, visible, font.face ... (name and kind are not in it)
};

// A group: `group(level=1 header.height=76 trailer.height=0 by=("dept"))`.
struct GroupDef {
    int level = 1;
    std::vector<std::string> by;
    AttrMap attrs;
};

struct Definition {
    std::string name;
    std::string release;
    AttrMap datawindow;  // datawindow(...) attributes and the bands' as "header.height", "detail.color" ...
    std::vector<ColumnDef> columns;
    AttrMap table;  // sort, filter, retrieve ...
    std::vector<std::vector<Value>> rows;
    std::vector<ObjectDef> objects;
    std::vector<GroupDef> groups;

    // The column named `name` (any case), or -1.
    int FindColumn(std::string_view name) const;
    // The object named `name` (any case), or -1.
    int FindObject(std::string_view name) const;

    // Positions by name in any case, so that a look-up costs the same for twenty objects or twenty thousand.
    // Built as the look-ups meet the lists: entries appended since are added, a shorter list (an entry
    // removed) is indexed anew, and a position found is checked against the list before it is answered.
    struct NoCaseHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const;
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct NameIndex {
        std::unordered_map<std::string, int, NoCaseHash, NoCaseEqual> positions;
        size_t indexed = 0;
    };
    mutable NameIndex column_index, object_index;
};

// The edit style of a column object: "edit", "editmask", "checkbox", "radiobuttons", "ddlb" or "dddw",
// from its edit.style attribute or from the prefix of its style attributes (dddw.name, ddlb.limit ...).
std::string EditStyleOf(const ObjectDef& column_object);

// Object kinds that a definition and a create command may hold.
bool IsObjectKind(std::string_view kind);

// Builds an object from a create command's item or a definition's; nullopt and `error` on bad input.
std::optional<ObjectDef> BuildObject(const SyntaxItem& item, const Definition& def, SyntaxError& error);

struct LoadResult {
    std::shared_ptr<const Definition> definition;
    std::optional<SyntaxError> error;
};

// Reads a whole definition; the error names its line and column.
LoadResult LoadDefinition(std::string_view name, std::string_view text);

}  // namespace rt::dw
