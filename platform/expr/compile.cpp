// Compile(): lexer, parser and binder in turn, and the compiled expression that evaluates the result
// row by row or over a batch of rows at once.
#include <algorithm>
#include <numeric>

#include "platform/expr/expr.h"
#include "platform/expr/internal/binder.h"
#include "platform/expr/internal/parser.h"

namespace rt::expr {
namespace {

using detail::Batch;
using detail::EvalState;
using detail::Sel;

class Compiled final : public CompiledExpression {
  public:
    explicit Compiled(detail::Bound b) : b_(std::move(b)) {}

    ValueType ResultType() const override { return b_.root->type(); }

    Value Evaluate(const RowSource& rows, int64_t row) const override {
        EvalState s(rows, b_.shape);
        s.At(row);
        return b_.root->Eval(s);
    }

    bool IsTrue(const RowSource& rows, int64_t row) const override {
        EvalState s(rows, b_.shape);
        s.At(row);
        return b_.root->Truth(s);
    }

    void EvaluateMany(const RowSource& rows, const std::vector<int64_t>& row_numbers,
                      std::vector<Value>& out) const override {
        // One state serves the whole loop, so an aggregate computed for the first row is reused
        // for the later ones.
        EvalState s(rows, b_.shape);
        out.clear();
        out.reserve(row_numbers.size());
        for (int64_t r : row_numbers) {
            s.At(r);
            out.push_back(b_.root->Eval(s));
        }
    }

    void Select(const RowSource& rows, const std::vector<int64_t>& candidates,
                std::vector<int64_t>& passed) const override {
        EvalState s(rows, b_.shape);
        s.candidate_count = candidates.size();
        InBatches(
            s, candidates.size(),
            [&](size_t base, size_t n, int64_t* batch_rows, size_t* slots) {
                for (size_t i = 0; i < n; ++i) {
                    const int64_t r = batch_rows[i] = candidates[base + i];
                    slots[i] = (r >= 1 && r <= s.row_count) ? rows.SlotOf(r) : detail::kNoSlot;
                }
            },
            [&](const int64_t* batch_rows, uint32_t i) { passed.push_back(batch_rows[i]); });
    }

    void SelectAll(const RowSource& rows, std::vector<uint64_t>& passed) const override {
        EvalState s(rows, b_.shape);
        const auto count = static_cast<size_t>(std::max<int64_t>(s.row_count, 0));
        s.candidate_count = count;
        passed.assign((count + 63) / 64, 0);
        InBatches(
            s, count,
            [&](size_t base, size_t n, int64_t* batch_rows, size_t* slots) {
                std::iota(batch_rows, batch_rows + n, static_cast<int64_t>(base) + 1);
                rows.SlotsOf(static_cast<int64_t>(base) + 1, n, slots);
            },
            [&](const int64_t* batch_rows, uint32_t i) {
                const auto bit = static_cast<size_t>(batch_rows[i] - 1);
                passed[bit / 64] |= uint64_t{1} << (bit % 64);
            });
    }

    const std::vector<int>& FieldsRead() const override { return b_.fields_read; }
    bool DependsOnOtherRows() const override { return b_.depends_on_other_rows; }

  private:
    // Tests `count` candidates in batches: `fill(base, n, rows, slots)` writes the row numbers of candidates
    // base .. base + n - 1 and their slots, and `pass(rows, i)` takes each that passes, in order.
    template <class Fill, class Pass>
    void InBatches(EvalState& s, size_t count, Fill fill, Pass pass) const {
        constexpr size_t kBatch = 2048;
        const size_t size = std::min(kBatch, count);
        std::vector<int64_t> batch_rows(size);
        std::vector<size_t> slots(size);
        Sel in, out;
        for (size_t base = 0; base < count; base += kBatch) {
            const size_t n = std::min(kBatch, count - base);
            fill(base, n, batch_rows.data(), slots.data());
            in.resize(n);
            std::iota(in.begin(), in.end(), 0u);
            out.clear();
            const bool ascending =
                std::is_sorted(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(n));
            b_.root->Select(s, Batch{batch_rows.data(), slots.data(), n, ascending}, in, out);
            for (uint32_t i : out)
                pass(batch_rows.data(), i);
        }
    }

    detail::Bound b_;
};

}  // namespace

// The fallback for implementations without a batch path: every row is a separate Evaluate, so
// nothing is shared between rows.
void CompiledExpression::EvaluateMany(const RowSource& rows, const std::vector<int64_t>& row_numbers,
                                      std::vector<Value>& out) const {
    out.clear();
    for (int64_t r : row_numbers)
        out.push_back(Evaluate(rows, r));
}

// The first stage to fail fills `error` and ends the work. On success the bound form moves into
// the shared object, and the syntax tree is released on return.
CompileResult Compile(std::string_view text, const Schema& schema) {
    Error error;
    detail::SyntaxPtr tree = detail::Parse(text, error);
    if (!tree) return error;
    auto bound = detail::Bind(*tree, schema, error);
    if (!bound) return error;
    return std::shared_ptr<const CompiledExpression>(std::make_shared<Compiled>(std::move(*bound)));
}

}  // namespace rt::expr
