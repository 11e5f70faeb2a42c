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

// Holds nothing but the bound tree. Each evaluating call builds its own EvalState, so row position
// and aggregate results never leak between calls or callers.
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

    // Works in batches of at most 2048 rows: 5000 candidates run as 2048, 2048 and 904. The state
    // outlives the batches, which keeps aggregates to one computation per call.
    void Select(const RowSource& rows, const std::vector<int64_t>& candidates,
                std::vector<int64_t>& passed) const override {
        EvalState s(rows, b_.shape);
        s.candidate_count = candidates.size();
        constexpr size_t kBatch = 2048;
        std::vector<size_t> slots(std::min(kBatch, candidates.size()));
        Sel in, out;
        for (size_t base = 0; base < candidates.size(); base += kBatch) {
            const size_t n = std::min(kBatch, candidates.size() - base);
            const int64_t* batch_rows = candidates.data() + base;
            for (size_t i = 0; i < n; ++i) {
                const int64_t r = batch_rows[i];
                // SlotOf is asked only about rows that exist; others are marked kNoSlot.
                slots[i] = (r >= 1 && r <= s.row_count) ? rows.SlotOf(r) : detail::kNoSlot;
            }
            // `in` and `out` hold positions within the batch, not row numbers. They restart at 0
            // for each batch and are mapped back through batch_rows below.
            in.resize(n);
            std::iota(in.begin(), in.end(), 0u);
            out.clear();
            b_.root->Select(s, Batch{batch_rows, slots.data(), n}, in, out);
            for (uint32_t i : out)
                passed.push_back(batch_rows[i]);
        }
    }

    const std::vector<int>& FieldsRead() const override { return b_.fields_read; }
    bool DependsOnOtherRows() const override { return b_.depends_on_other_rows; }

  private:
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
