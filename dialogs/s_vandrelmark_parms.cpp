// The custom filter dialog's record read as the typed request and answer, and written from them.
#include "dialogs/s_vandrelmark_parms.h"

#include "platform/core/strings.h"

namespace vandrelmark {

DialogAnswer AnswerOf(const s_vandrelmark_parms& record) {
    return rt::Upper(record.parm8) == kAnswerCancel ? DialogAnswer::Cancel : DialogAnswer::Ok;
}

ConditionRequest ConditionsOf(const s_vandrelmark_parms& record, Wildcards wildcards) {
    return {record.parm1, record.parm2, record.parm3, record.parm4, record.parm5, record.parm9, wildcards};
}

void WriteConditions(const ConditionRequest& request, s_vandrelmark_parms& record) {
    record.parm1 = request.operator1.text();
    record.parm2 = request.value1;
    record.parm3 = request.operator2.text();
    record.parm4 = request.value2;
    record.parm5 = request.join;
    record.parm9 = request.match_case;
}

}  // namespace vandrelmark
