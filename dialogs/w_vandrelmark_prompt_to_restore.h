// The restore prompt: the response window that asks, when the filter service is switched off, whether the
// original sort order and filter definition come back. It answers with an s_vandrelmark_restore_parms.
//
//   Ref<w_vandrelmark_prompt_to_restore> w;
//   OpenWithParm(w, 2, parent);   // the language column, 2 for English; returns once it has closed
//   const auto* answer = Runtime().message().ObjectParm<s_vandrelmark_restore_parms>();
#pragma once

#include <string>

#include "platform/core/nullable.h"
#include "platform/ui/buttons.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/window.h"

namespace vandrelmark {

class w_vandrelmark_prompt_to_restore : public rt::ui::Window {
  public:
    w_vandrelmark_prompt_to_restore();

    // ---- Controls, in creation order (owned by the window) ----
    rt::ui::StaticText* st_2;
    rt::ui::StaticText* st_1;
    rt::ui::CheckBox* cbx_filter;
    rt::ui::CheckBox* cbx_sort;
    rt::ui::CommandButton* cb_cancel;
    rt::ui::CommandButton* cb_ok;

    // ---- Instance variables ----
    bool ib_buttonpressed = false;  // set by a button right before it closes the window
    // The texts of_setlanguage loads, "" until then.
    std::string is_cancel;
    std::string is_ok;
    std::string is_restoreoriginalfilterdefinition;
    std::string is_restoreoriginalsortorder;
    std::string is_restoreoriginal;
    std::string is_restoreoriginaldefinitions;
    std::string is_youhavemadechanges;

    // ---- Operations ----

    // The open event: takes the language column from the Message object's number (its integer part),
    // loads the texts and widens the window, the message lines and the controls right of them when the
    // longer line needs more room than the design width.
    long open_script();
    // Loads the title, both message lines, both check boxes and both buttons from language column
    // `ai_languagenumber` (2 English, 3 to 7 the further languages; a null cell gives ""): 0. A column
    // outside 2..7, or null, gives -1 and leaves every text as it was.
    int of_setlanguage(const rt::NInt& ai_languagenumber);
    // Answer with the check boxes' states and close: OK with buttonpressed true, Cancel with false.
    long cb_ok_clicked();
    long cb_cancel_clicked();
    // The closequery event: refuses a close that no button started and posts Cancel's click instead (1);
    // lets a button's close go ahead (0).
    long closequery_script();

    // Design size, in runtime units.
    static constexpr int32_t kDesignWidth = 2171;
    static constexpr int32_t kDesignHeight = 712;
    // Runtime units of width per counted character of the longer message line.
    static constexpr int32_t kUnitsPerCharacter = 27;

  private:
    long Answer(bool ok);
};

}  // namespace vandrelmark
