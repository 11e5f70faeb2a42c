// The demo's scripts: steps that drive the demo as a person would, for repeatable demonstrations and
// tests. One step a line; "#" starts a comment; blank lines are skipped. Positions are pixels of the
// work space of the window in front (a response window while one is open).
//
//   move X Y              the pointer to (X, Y)
//   click X Y             press and release the left button at (X, Y)
//   press X Y             press the left button at (X, Y)
//   release X Y           release it at (X, Y)
//   drag X1 Y1 X2 Y2      press at (X1, Y1), move in steps to (X2, Y2), release there
//   wheel X Y N           turn the wheel N notches at (X, Y), positive towards the user (down)
//   key NAME [shift] [ctrl] [alt]   a key: Enter, Esc, Tab, Space, Back, Delete, Insert, Home, End,
//                         PageUp, PageDown, Left, Right, Up, Down, F1..F12, A..Z, 0..9, and the
//                         punctuation keys by their character or name: ; Semicolon, = Equals,
//                         , Comma, - Minus, . Period, / Slash, ` Backquote, [ LeftBracket,
//                         \ Backslash, ] RightBracket, ' Quote (with shift: : + < _ > ? ~ { | } ")
//   type TEXT             types TEXT as a keyboard does: the rest of the line after one blank, any
//                         characters (UTF-8; "#" is typed too); what no key of a US keyboard types comes
//                         in as an input method's text
//   answer N              press button N (from 1) of the message box on the screen
//   wait MS               let MS milliseconds pass (0 to 60000)
//   screenshot FILE       write the windows as they are now to FILE (PNG)
//   status                print the grid's rows shown and total, filter and sort on one line of standard
//                         output: "rows 12 of 300; filter ((status in ("C"))); sort order_id A"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/keys.h"

namespace vandrelmark::demo {

enum class StepKind { Move, Click, Press, Release, Drag, Wheel, Key, Type, Answer, Wait, Screenshot, Status };

struct ScriptStep {
    StepKind kind = StepKind::Move;
    int line = 0;              // where it stands in the script
    std::vector<int> numbers;  // the positions, notches, button or milliseconds
    rt::ui::KeyCode key = rt::ui::KeyCode::None;
    uint32_t key_flags = 0;  // rt::ui::KeyFlags
    std::string file;        // screenshot
    std::string text;        // type
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // "line 3: ..." when the script is malformed; then `steps` is empty
};

// Reads a whole script (a byte-order mark at its start is dropped); the first malformed line is the error
// and no step is kept.
ParsedScript ParseScript(std::string_view text);

// Reads the script file at `path`; an unreadable file is an error too. Errors name the file.
ParsedScript ParseScriptFile(const std::string& path);

// The key a script names ("enter", "PageDown", "f5", "Q", "period" or "." in any case); KeyCode::None for
// none.
rt::ui::KeyCode KeyByName(std::string_view name);

}  // namespace vandrelmark::demo
