// The custom filter dialog's parameter record: what the drop-down panel opens w_vandrelmark_custom with and
// what the dialog answers, field by field; and the record read as the typed request and answer that the
// panel works with.
//
//   s_vandrelmark_parms open;
//   open.parm1 = "equals";                  // the first operator key
//   open.parm7 = value_store;               // the column's value store, observed
//   open.parm10 = "char(";                  // the column kind
//   open.parm14 = 2;                        // the language column, English
//   std::optional<s_vandrelmark_parms> answer = RunCustomFilterDialog(open);   // w_vandrelmark_custom.h
//   if (answer && AnswerOf(*answer) == DialogAnswer::Ok)
//       BuildConditions(ConditionsOf(*answer, Wildcards::Yes), target);      // the user's conditions
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "filterlogic/condition_request.h"
#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"

namespace vandrelmark {

// A new record holds "" in every text, no value store, false and 0.
struct s_vandrelmark_parms {
    rt::NString parm1;  // operator key of the first condition
    rt::NString parm2;  // value of the first condition, as text
    rt::NString parm3;  // operator key of the second condition; "" or null: no second condition
    rt::NString parm4;  // value of the second condition
    rt::NString parm5;  // the joining word: "AND" in any case is And, anything else Or
    rt::NString parm6;  // the column's title
    // The column's value store. The panel owns it; the record only observes it, so a record that outlives
    // the store reads as having none.
    std::weak_ptr<rt::dw::DataStore> parm7;
    rt::NString parm8;   // the answer word: "OK", "CANCEL", or "" while the dialog is open
    bool parm9 = false;  // Match Case
    rt::NString parm10;  // the column kind: the first five letters of its type, lower case
    rt::NString parm11;  // the column's display format
    rt::NString parm12;  // display text of the first operator
    rt::NString parm13;  // display text of the second operator
    int32_t parm14 = 0;  // the language column (2 English, 3 to 7 the further languages)
};

// The answer words the dialog writes into parm8.
inline constexpr std::string_view kAnswerOk = "OK";
inline constexpr std::string_view kAnswerCancel = "CANCEL";

// What a record says of the dialog's answer: Cancel when parm8 is "CANCEL" in any case (the column stays
// as it was), Ok for any other word ("OK", or none yet for a request's own conditions).
enum class DialogAnswer { Ok, Cancel };
DialogAnswer AnswerOf(const s_vandrelmark_parms& record);

// The conditions `record` holds (parm1 to parm5, Match Case in parm9) as one request, whose values keep
// their wildcards as `wildcards` says.
ConditionRequest ConditionsOf(const s_vandrelmark_parms& record, Wildcards wildcards);

// Writes `request`'s conditions into `record`: parm1 to parm5 the request's texts as given, parm9 its
// Match Case.
void WriteConditions(const ConditionRequest& request, s_vandrelmark_parms& record);

}  // namespace vandrelmark
