// The compiled form of an expression: a tree of typed nodes evaluated against an EvalState.
//
// Every node has a static type. Nodes answer through typed getters (GetInt, GetStr, ...) that report a
// null by returning false, so the hot paths build no Value; Eval() gives the generic Value. Boolean
// nodes also filter whole batches of rows with Select(). A compiled tree is immutable: everything that
// changes while evaluating lives in the EvalState of the call. Internal to platform/expr.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/column.h"
#include "platform/core/value.h"
#include "platform/expr/expr.h"

namespace rt::expr::detail {

// How a node's value is held while evaluating.
enum class Cat : uint8_t { Int, Dec, Dbl, Str, Bool, Date, DateTime, Time };
Cat CatOf(ValueType t);
// How an error message names a kind: "a number", "a text", "a date" ...
std::string KindName(Cat c);
inline bool IsNumCat(Cat c) {
    return c == Cat::Int || c == Cat::Dec || c == Cat::Dbl;
}

enum class CmpOp : uint8_t { Eq, Ne, Lt, Gt, Le, Ge };
// Whether a three-way result (-1, 0, 1) satisfies `op`.
inline bool Holds(CmpOp op, int c) {
    switch (op) {
        case CmpOp::Eq:
            return c == 0;
        case CmpOp::Ne:
            return c != 0;
        case CmpOp::Lt:
            return c < 0;
        case CmpOp::Gt:
            return c > 0;
        case CmpOp::Le:
            return c <= 0;
        case CmpOp::Ge:
            return c >= 0;
    }
    return false;
}
// The operator that gives the same answer with the operands swapped (a < b is b > a).
CmpOp Swapped(CmpOp op);

// A number of any kind, as read from a node.
struct Num {
    Cat k = Cat::Int;
    int64_t i = 0;
    Decimal d;
    double f = 0;
};
// Three-way comparison of numbers, exact across kinds; kUnordered when a double is not a number.
inline constexpr int kUnordered = 2;
int CompareNum(const Num& a, const Num& b);
int CompareDec(const Decimal& a, const Decimal& b);
// A double compared with a decimal as its shortest round-trip form (so 0.1 equals 0.1).
int CompareDblDec(double f, const Decimal& d);
std::optional<Decimal> NumToDec(const Num& n);
double NumToDbl(const Num& n);

// A batch of rows for Select: row numbers and their slot ids (kNoSlot for a row outside 1..RowCount).
inline constexpr size_t kNoSlot = static_cast<size_t>(-1);
struct Batch {
    const int64_t* rows = nullptr;
    const size_t* slots = nullptr;
    size_t size = 0;
    // Whether the slots ascend: the rows are then read from front to back, and asking for items ahead of
    // reading them gains nothing.
    bool ascending = false;
};
// Positions within a batch, ascending.
using Sel = std::vector<uint32_t>;

// A vector that keeps up to N elements inside the object: a state for one row allocates nothing.
template <class T, size_t N>
class InlineVector {
  public:
    void Resize(size_t n) {
        size_ = n;
        if (n > N) heap_.resize(n);
    }
    size_t size() const { return size_; }
    T& operator[](size_t i) { return size_ > N ? heap_[i] : inline_[i]; }
    const T& operator[](size_t i) const { return size_ > N ? heap_[i] : inline_[i]; }

  private:
    std::array<T, N> inline_{};
    std::vector<T> heap_;
    size_t size_ = 0;
};

// Answers (0 or 1) by whole-number key: keys near the first one put (within kWindow / 2 of it) by their
// place in a flat array, any other in a hash table. A kernel's answers by date, say.
class AnswerTable {
  public:
    static constexpr int64_t kWindow = int64_t{1} << 16;

    // The answer for `k`, -1 when there is none yet.
    int8_t Find(int64_t k) const {
        const uint64_t at = static_cast<uint64_t>(k - base_);
        if (at < static_cast<uint64_t>(window_.size())) return window_[at];
        return size_ == 0 ? int8_t{-1} : FindHashed(k);
    }
    void Put(int64_t k, int8_t answer);
    // How many keys have an answer.
    size_t size() const { return count_; }

  private:
    static size_t Hash(int64_t k) {
        const uint64_t x = static_cast<uint64_t>(k) * 0x9e3779b97f4a7c15ULL;
        return static_cast<size_t>(x ^ (x >> 29));
    }
    int8_t FindHashed(int64_t k) const;

    int64_t base_ = 0;
    std::vector<int8_t> window_;  // by k - base_, -1 where there is no answer
    std::vector<int64_t> keys_;
    std::vector<int8_t> answers_;  // -1 for a free place
    size_t size_ = 0;              // keys in the hash table
    size_t count_ = 0;
};

// What an EvalState must provide for one compiled expression.
struct StateShape {
    int scratch_count = 0;
    int aggregate_count = 0;
    std::vector<std::pair<int, ValueType>> fields;  // the fields read, with their schema types
};

class EvalState {
  public:
    EvalState(const RowSource& rows, const StateShape& shape);
    EvalState(const EvalState&) = delete;
    EvalState& operator=(const EvalState&) = delete;

    const RowSource& rows;
    const int64_t row_count;
    int64_t row = 0;
    size_t slot = kNoSlot;
    bool slot_known = false;

    // Moves to `r`, finding its slot when it exists.
    void At(int64_t r) {
        row = r;
        slot = (r >= 1 && r <= row_count) ? rows.SlotOf(r) : kNoSlot;
        slot_known = true;
    }
    void At(int64_t r, size_t s) {
        row = r;
        slot = s;
        slot_known = true;
    }

    // The typed storage of `field` when the source offers it with the schema's type, else nullptr.
    const Column* ColumnOf(int field) const {
        return field >= 0 && static_cast<size_t>(field) < columns_.size()
                   ? columns_[static_cast<size_t>(field)]
                   : nullptr;
    }
    std::string& Scratch(int id) { return scratch_[static_cast<size_t>(id)]; }

    // Aggregate results of this call, computed once each.
    bool HasAggregate(int id) const { return aggregate_done_[static_cast<size_t>(id)] != 0; }
    const Value& Aggregate(int id) const { return aggregates_[static_cast<size_t>(id)]; }
    void SetAggregate(int id, Value v) {
        aggregates_[static_cast<size_t>(id)] = std::move(v);
        aggregate_done_[static_cast<size_t>(id)] = 1;
    }

    // The moment of this call: today() and now() agree for every row of one call.
    DateTime Now();

    // Selection vectors for the Select kernels, reused across batches.
    Sel& AcquireSel();
    void ReleaseSel();

    // How many rows the current Select call tests in all (0 outside Select), for kernels that prepare
    // once per call what pays off over many rows.
    size_t candidate_count = 0;
    // A table that node `owner` keeps for the rest of this call, `size` entries long and -1 at first
    // (a kernel's answers by text code, say).
    std::vector<int8_t>& Memo(const void* owner, size_t size);
    // Answers by key that node `owner` keeps for the rest of this call, empty at first.
    AnswerTable& Answers(const void* owner);

  private:
    InlineVector<const Column*, 32> columns_;  // by field number
    InlineVector<std::string, 4> scratch_;
    InlineVector<Value, 2> aggregates_;
    InlineVector<uint8_t, 2> aggregate_done_;
    std::optional<DateTime> now_;
    std::vector<std::unique_ptr<Sel>> sel_pool_;
    size_t sel_used_ = 0;
    std::vector<std::pair<const void*, std::vector<int8_t>>> memos_;
    std::vector<std::pair<const void*, std::unique_ptr<AnswerTable>>> answers_;
};

// Borrows a selection vector from the state's pool for one scope.
class ScopedSel {
  public:
    explicit ScopedSel(EvalState& s) : s_(s), sel_(s.AcquireSel()) {}
    ~ScopedSel() { s_.ReleaseSel(); }
    ScopedSel(const ScopedSel&) = delete;
    ScopedSel& operator=(const ScopedSel&) = delete;
    Sel& operator*() { return sel_; }
    Sel* operator->() { return &sel_; }

  private:
    EvalState& s_;
    Sel& sel_;
};

class Node {
  public:
    explicit Node(ValueType t) : type_(t), cat_(CatOf(t)) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ValueType type() const { return type_; }
    Cat cat() const { return cat_; }

    // The value at the state's row, as a Value of type() (a null of type() for null).
    virtual Value Eval(EvalState& s) const = 0;
    // True only for a boolean true.
    virtual bool Truth(EvalState& s) const;

    // Typed reads, for the node's own category only; false means null.
    virtual bool GetInt(EvalState& s, int64_t& v) const;
    virtual bool GetDec(EvalState& s, Decimal& v) const;
    virtual bool GetDbl(EvalState& s, double& v) const;
    virtual bool GetStr(EvalState& s, std::string_view& v) const;
    virtual bool GetBool(EvalState& s, bool& v) const;
    virtual bool GetDate(EvalState& s, Date& v) const;
    virtual bool GetDateTime(EvalState& s, DateTime& v) const;
    virtual bool GetTime(EvalState& s, Time& v) const;

    // Appends to `out` the positions of `in` whose rows make the node true (boolean nodes).
    virtual void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const;

    // A constant node (folded at compile time).
    virtual bool IsConst() const { return false; }
    // Whether the value depends only on the node's operands (no row, source or clock).
    virtual bool Pure() const { return true; }

    // The scratch text this node may use for GetStr; assigned when the node is made.
    int scratch = -1;

  private:
    ValueType type_;
    Cat cat_;
};

using NodePtr = std::unique_ptr<Node>;

// Reads any numeric node into a Num; false for null.
bool ReadNum(const Node& n, EvalState& s, Num& out);
// Whether the node is null at the state's row, without building a Value.
bool IsNullAt(const Node& n, EvalState& s);
// A number converted to a numeric value type (null when it cannot be held).
Value NumToValue(const Num& n, ValueType t);

}  // namespace rt::expr::detail
