// The custom filter dialog's parameter record: what the drop-down panel opens w_vandrelmark_custom with and
// what the dialog answers, field by field.
//
//   s_vandrelmark_parms open;
//   open.parm1 = "equals";                  // the first operator key
//   open.parm7 = value_store;               // the column's value store, observed
//   open.parm10 = "char(";                  // the column kind
//   open.parm14 = 2;                        // the language column, English
//   OpenWithParm(dialog, open);
//   const auto* answer = Runtime().message().ObjectParm<s_vandrelmark_parms>();
#pragma once

#include <cstdint>
#include <memory>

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

}  // namespace vandrelmark
