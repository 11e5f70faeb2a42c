// What a user does in the custom filter dialog, scripted for the response-window driver and carried out by
// clicks, keys and typed text: which operators and values to set, And or Or, Match Case, and which button
// to press; and what the dialog showed when it opened.
//
//   DialogSeen seen;
//   ScriptDialog(host, {.op1 = "begins with", .value1 = "ber", .press = Press::Ok}, &seen);
//   panel.of_customfilter("Begins With", "", "", "", "And");   // the dialog opens and is answered
//   seen.shown;                                                 // "begins with||||And|-"
#pragma once

#include <optional>
#include <string>

#include "dialogs/s_vandrelmark_parms.h"
#include "dialogs/w_vandrelmark_custom.h"
#include "tests/support/host_fixture.h"

namespace vandrelmark::testing {

enum class Press { Ok, Cancel, Nothing };

struct DialogInput {
    // An operator key to choose in the first or second operator list ("" the list's empty first row);
    // nullopt leaves the operator as the dialog opened with it.
    std::optional<std::string> op1 = std::nullopt;
    std::optional<std::string> value1 = std::nullopt;  // typed into the value cell; nullopt leaves it
    std::optional<std::string> op2 = std::nullopt;
    std::optional<std::string> value2 = std::nullopt;
    std::optional<bool> and_join = std::nullopt;    // And (true) or Or (false); nullopt leaves the choice
    std::optional<bool> match_case = std::nullopt;  // nullopt leaves the box
    Press press = Press::Ok;
};

struct DialogSeen {
    int openings = 0;
    s_vandrelmark_parms opened;  // the record the dialog was opened with
    // The dialog's cells and choices as it opened: "op1|value1|op2|value2|And or Or|M (Match Case) or -".
    std::string shown;
};

// The dialog's cells and choices now, in DialogSeen::shown's form.
std::string Shown(w_vandrelmark_custom& dialog);

// Adds one step to the host's response-window driver: the next open custom filter dialog gets `input`.
// When `seen` is given, the step notes there what the dialog showed before the input.
void ScriptDialog(rt::ui::testing::ScriptedHost& host, const DialogInput& input, DialogSeen* seen = nullptr);

}  // namespace vandrelmark::testing
