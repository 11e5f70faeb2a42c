// The DataWindow expression language: compile once against a schema, evaluate many times over rows.
//
// This header is the contract between the expression language and whoever owns the rows (the DataWindow
// engine, or a test's small table): the owner describes its fields with a Schema and hands its rows to the
// evaluator through a RowSource.
//
//   SimpleSchema schema({{"city", ValueType::String}, {"qty", ValueType::Long}});
//   auto compiled = Compile("city in ('Oslo', 'Bergen') and qty <= 9", schema);
//   if (!compiled) report(compiled.error().position, compiled.error().message);
//   Value v = compiled->Evaluate(rows, 3);           // row 3 of the source
//   compiled->Select(rows, candidates, passed);      // a filter over many rows at once
//   compiled->SelectAll(rows, bits);                 // ... over all of them, a bit a row
//
// The language, in short:
//   - Texts in '...' or "..." with ~" ~' ~~ ~t ~n ~r (a tilde before any other character stands for that
//     character); numbers 42 (long; 08 is eight), 12.5 (an exact decimal), 1e3 (a double); true, false.
//   - not > and > or; comparisons = <> < > <= >=, like, in (...), also "not like" and "not in"; + - * / ^;
//     "+" also joins texts. Names and keywords in any case; a blank may stand before "(".
//   - Item[-1], Item[1]: the field at a neighbouring row (null beyond the ends); lookupdisplay(Item[-1]) too.
//   - avg, sum, count, max, min of an expression "for all" rows (the words may be left out).
// Values: a comparison, like or in with a null operand is false; not, and, or are two-valued (a null
// counts as false). Numbers compare exactly across integer, decimal and double (a double as its
// shortest text, so 0.1 equals 0.1); integer arithmetic gives exact decimals; division by zero and
// results beyond range give null. Texts: = and <> compare exactly, < > <= >= by the text order of
// strings.h. Dates, datetimes and times compare only within their kind. date(""), datetime(""), time("")
// and unreadable texts give null. today() is a date, now() a time.
// Errors: Compile refuses an empty text, unknown names and functions, wrong argument counts, mixed
// kinds and nesting deeper than 100 levels, with the byte position of the offending part.
// Cost: Select, EvaluateMany and one Evaluate compute each aggregate once per call; a loop of IsTrue
// or Evaluate over n rows therefore costs n passes for an expression with an aggregate (use Select).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/column.h"
#include "platform/core/nullable.h"
#include "platform/core/value.h"

namespace rt::expr {

// A row's status in its DataWindow (IsRowNew, IsRowModified).
enum class RowStatus : uint8_t { NotModified, DataModified, New, NewModified };

// What an expression may name: columns and computed fields, by name in any case, with their types.
class Schema {
  public:
    virtual ~Schema() = default;
    // The index of the field named `name` (compared without regard to case), or -1.
    virtual int FindField(std::string_view name) const = 0;
    virtual ValueType FieldType(int field) const = 0;
    virtual std::string FieldName(int field) const = 0;
};

// A schema from a list, for tests and simple owners.
class SimpleSchema : public Schema {
  public:
    struct Field {
        std::string name;
        ValueType type;
    };
    explicit SimpleSchema(std::vector<Field> fields);
    int FindField(std::string_view name) const override;
    ValueType FieldType(int field) const override;
    std::string FieldName(int field) const override;

  private:
    std::vector<Field> fields_;
};

// The rows an expression is evaluated over, numbered 1..RowCount() (the DataWindow's primary buffer, or
// during Filter() the sequence being filtered). Every method must accept any row and field number: out of
// range gives a null of the field's type (or NotModified, or a null text).
class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual int64_t RowCount() const = 0;
    // The DataWindow's current row (currentrow()), 0 when there is none.
    virtual int64_t CurrentRow() const = 0;
    virtual Value GetValue(int field, int64_t row) const = 0;
    virtual RowStatus GetRowStatus(int64_t row) const = 0;
    // The display value of a column with a code table or a drop-down child (lookupdisplay()); for other
    // columns the item's default text form.
    virtual NString LookupDisplay(int field, int64_t row) const = 0;

    // Fast path, optional: the typed storage of a stored column and the slot id of a row, so the
    // evaluator can read items without building Values. A source that answers nullptr is read through
    // GetValue only. Computed fields always answer nullptr.
    virtual const Column* StoredColumn(int /*field*/) const { return nullptr; }
    virtual size_t SlotOf(int64_t row) const { return static_cast<size_t>(row - 1); }
    // SlotOf for rows first .. first + count - 1, into out[0 .. count - 1].
    virtual void SlotsOf(int64_t first, size_t count, size_t* out) const {
        for (size_t i = 0; i < count; ++i)
            out[i] = SlotOf(first + static_cast<int64_t>(i));
    }
};

// Where and why an expression was refused. Position is the byte offset into the text (0-based).
struct Error {
    size_t position = 0;
    std::string message;
};

class CompiledExpression;

// The result of Compile: an expression or an error.
class CompileResult {
  public:
    CompileResult(std::shared_ptr<const CompiledExpression> e) : expr_(std::move(e)) {}  // NOLINT
    CompileResult(Error e) : error_(std::move(e)) {}                                     // NOLINT
    explicit operator bool() const { return expr_ != nullptr; }
    const CompiledExpression* operator->() const { return expr_.get(); }
    const CompiledExpression& operator*() const { return *expr_; }
    std::shared_ptr<const CompiledExpression> get() const { return expr_; }
    const Error& error() const { return error_; }

  private:
    std::shared_ptr<const CompiledExpression> expr_;
    Error error_;
};

// Compiles `text` against `schema`. Names are resolved to field indices here; the compiled form never
// looks a name up again. Never throws; any text gives an expression or an error.
CompileResult Compile(std::string_view text, const Schema& schema);

// `text` with each name (a field, function or keyword, as written) for which `replacement` answers a text
// replaced by that text; quoted texts, numbers, blanks and the rest stay as they are. nullopt when `text`
// does not read as the language's tokens.
std::optional<std::string> ReplaceNames(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name)>& replacement);

// ReplaceNames for references to fields: `replacement` is also told the row offset written in [ ] after
// the name ("city[-1]" gives -1; 0 when there is none), and its text replaces the offset as well, so that
// "city[-1]" may become "lookupdisplay(town[-1])". nullopt as for ReplaceNames.
std::optional<std::string> ReplaceFieldReferences(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name, int64_t offset)>& replacement);

// The words no field can be named by, in lower case (they are read in any case): the operators and, or,
// not, like and in, and the values true and false.
const std::vector<std::string_view>& ReservedWords();

// An immutable compiled expression; one may be shared and evaluated by several callers at once.
class CompiledExpression {
  public:
    virtual ~CompiledExpression() = default;

    // The type of the value Evaluate answers (a null of this type when the result is null).
    virtual ValueType ResultType() const = 0;
    // The value at row `row` of `rows`.
    virtual Value Evaluate(const RowSource& rows, int64_t row) const = 0;
    // True when the value at `row` is a boolean true (a filter's test: null and false both fail).
    virtual bool IsTrue(const RowSource& rows, int64_t row) const = 0;
    // For each row number in `candidates`, appends it to `passed` when IsTrue would answer true; the order
    // of `candidates` is kept. The evaluator may take fast paths here (typed columns, hash sets).
    virtual void Select(const RowSource& rows, const std::vector<int64_t>& candidates,
                        std::vector<int64_t>& passed) const = 0;
    // Select over every row 1..RowCount() of `rows`: bit r - 1 of `passed` (resized to hold a bit a row,
    // 64 to a word) says whether row r passed.
    virtual void SelectAll(const RowSource& rows, std::vector<uint64_t>& passed) const = 0;
    // The values at the rows `row_numbers`, in order, into `out` (its content is replaced). Aggregates are
    // computed once for the whole call, so a computed field shown on many rows costs one pass per
    // aggregate, not one per row.
    virtual void EvaluateMany(const RowSource& rows, const std::vector<int64_t>& row_numbers,
                              std::vector<Value>& out) const;
    // The fields the expression reads (to know when a cached computed value goes stale).
    virtual const std::vector<int>& FieldsRead() const = 0;
    // True when the expression uses aggregate, relative-row or row-position functions (getrow, Item[-1],
    // sum(... for all)): its value at a row depends on other rows.
    virtual bool DependsOnOtherRows() const = 0;
};

}  // namespace rt::expr
