// A boolean subtree over the item of one text or date column, answered once per distinct item: a filter
// such as LOWER(String(city)) like "%ab%" or month(day) = 3 then lowers each text, or takes the month of
// each date, once however many rows hold it.
#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

class PerValueNode final : public Node {
  public:
    PerValueNode(NodePtr inner, int field)
        : Node(ValueType::Boolean), inner_(std::move(inner)), field_(field) {}

    Value Eval(EvalState& s) const override { return inner_->Eval(s); }
    bool Truth(EvalState& s) const override { return inner_->Truth(s); }
    bool GetBool(EvalState& s, bool& v) const override { return inner_->GetBool(s, v); }
    bool Pure() const override { return inner_->Pure(); }

    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        const Column* c = s.ColumnOf(field_);
        if (c && c->type() == ValueType::String) return ByText(*c, s, b, in, out);
        if (c && c->type() == ValueType::Date) return ByDate(*c, s, b, in, out);
        inner_->Select(s, b, in, out);
    }

  private:
    // The subtree's answer at position i of the batch, worked out there.
    int8_t Answer(EvalState& s, const Batch& b, uint32_t i) const {
        s.At(b.rows[i], b.slots[i]);
        return inner_->Truth(s) ? 1 : 0;
    }

    // By text code, the null items by a code of their own past the pool's.
    void ByText(const Column& c, EvalState& s, const Batch& b, const Sel& in, Sel& out) const {
        const uint32_t texts = c.texts().size();
        // Fewer rows than texts: a table of every text costs more than it saves.
        if (s.candidate_count < texts) return inner_->Select(s, b, in, out);
        std::vector<int8_t>& answers = s.Memo(this, size_t{texts} + 1);
        for (uint32_t i : in) {
            const size_t slot = b.slots[i];
            int8_t& a = answers[c.IsNull(slot) ? texts : c.TextCode(slot)];
            if (a < 0) a = Answer(s, b, i);
            if (a != 0) out.push_back(i);
        }
    }

    // By a number that grows with the date (dates near each other, near each other in the table), the null
    // items by a key no date has. A column of more distinct dates than one in sixteen rows is answered row
    // by row from then on.
    void ByDate(const Column& c, EvalState& s, const Batch& b, const Sel& in, Sel& out) const {
        constexpr int64_t kNullKey = int64_t{1} << 40;
        AnswerTable& answers = s.Answers(this);
        const size_t most = std::max<size_t>(1024, s.candidate_count / 16);
        if (answers.size() > most) return inner_->Select(s, b, in, out);
        for (uint32_t i : in) {
            const size_t slot = b.slots[i];
            int64_t key = kNullKey;
            if (!c.IsNull(slot)) {
                const Date d = c.GetDate(slot);
                key = (int64_t{d.year()} * 16 + d.month()) * 32 + d.day();
            }
            int8_t a = answers.Find(key);
            if (a < 0) {
                a = Answer(s, b, i);
                answers.Put(key, a);
            }
            if (a != 0) out.push_back(i);
        }
    }

    NodePtr inner_;
    int field_;
};

}  // namespace

NodePtr MakePerValue(NodePtr inner, int field) {
    return std::make_unique<PerValueNode>(std::move(inner), field);
}

}  // namespace rt::expr::detail
