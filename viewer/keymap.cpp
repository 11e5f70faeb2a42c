// The table of keys the runtime and Qt both name, and the characters of the US keyboard's keys.
#include "viewer/keymap.h"

#include <array>
#include <utility>

namespace vandrelmark::viewer {

namespace {

using rt::ui::KeyCode;

// Keys that type nothing.
constexpr std::array<std::pair<int, KeyCode>, 20> kKeys = {{
    {Qt::Key_Backspace, KeyCode::Back},
    {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Shift, KeyCode::Shift},
    {Qt::Key_Control, KeyCode::Control},
    {Qt::Key_Alt, KeyCode::Alt},
    {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_PageUp, KeyCode::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},
    {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},
    {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Enter, KeyCode::Enter},
    {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Meta, KeyCode::None},
}};

// A key that types a character on a US keyboard: without Shift and with it, and the Qt key for each.
struct PrintingKey {
    KeyCode code;
    char plain;
    char shifted;
    // Qt has one key for a letter with and without Shift, so these two are equal for letters and
    // differ for digits and for the punctuation other than the space.
    int qt_plain;
    int qt_shifted;
};

constexpr int kLetters = 26;
constexpr int kDigits = 10;

// The space has the same character in both columns, and lookups that try the plain one first find
// it without Shift.
constexpr std::array<PrintingKey, 12> kPunctuation = {{
    {KeyCode::Space, ' ', ' ', Qt::Key_Space, Qt::Key_Space},
    {KeyCode::Semicolon, ';', ':', Qt::Key_Semicolon, Qt::Key_Colon},
    {KeyCode::Equals, '=', '+', Qt::Key_Equal, Qt::Key_Plus},
    {KeyCode::Comma, ',', '<', Qt::Key_Comma, Qt::Key_Less},
    {KeyCode::Minus, '-', '_', Qt::Key_Minus, Qt::Key_Underscore},
    {KeyCode::Period, '.', '>', Qt::Key_Period, Qt::Key_Greater},
    {KeyCode::Slash, '/', '?', Qt::Key_Slash, Qt::Key_Question},
    {KeyCode::Backquote, '`', '~', Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
    {KeyCode::LeftBracket, '[', '{', Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    {KeyCode::Backslash, '\\', '|', Qt::Key_Backslash, Qt::Key_Bar},
    {KeyCode::RightBracket, ']', '}', Qt::Key_BracketRight, Qt::Key_BraceRight},
    {KeyCode::Quote, '\'', '"', Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
}};

// The characters Shift makes of the digits 0 to 9, and their Qt keys.
constexpr std::array<std::pair<char, int>, kDigits> kShiftedDigits = {{
    {')', Qt::Key_ParenRight},
    {'!', Qt::Key_Exclam},
    {'@', Qt::Key_At},
    {'#', Qt::Key_NumberSign},
    {'$', Qt::Key_Dollar},
    {'%', Qt::Key_Percent},
    {'^', Qt::Key_AsciiCircum},
    {'&', Qt::Key_Ampersand},
    {'*', Qt::Key_Asterisk},
    {'(', Qt::Key_ParenLeft},
}};

using PrintingKeys = std::array<PrintingKey, kLetters + kDigits + kPunctuation.size()>;

// Fills the 26 letters, 10 digits and 12 punctuation keys in that order, 48 entries in all,
// exactly the size of the array. A new group of keys needs its count added to PrintingKeys too, or
// the writes run past the end.
constexpr PrintingKeys MakePrintingKeys() {
    PrintingKeys keys{};
    size_t n = 0;
    for (int i = 0; i < kLetters; ++i) {
        // Counting up from A relies on the runtime's and Qt's letter codes each being consecutive:
        // i = 2 gives 'c', 'C' and Qt::Key_C.
        keys[n++] = {static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), static_cast<char>('a' + i),
                     static_cast<char>('A' + i), Qt::Key_A + i, Qt::Key_A + i};
    }
    for (int i = 0; i < kDigits; ++i) {
        // The digit itself is the index, so 2 is paired with '@'.
        const auto& [shifted, qt_shifted] = kShiftedDigits[static_cast<size_t>(i)];
        keys[n++] = {static_cast<KeyCode>(static_cast<int>(KeyCode::Key0) + i), static_cast<char>('0' + i),
                     shifted, Qt::Key_0 + i, qt_shifted};
    }
    for (const PrintingKey& k : kPunctuation)
        keys[n++] = k;
    return keys;
}

// Built at compile time, so it is ready before any other initialisation runs.
constexpr PrintingKeys kPrinting = MakePrintingKeys();

// The pointer leads into the static table and stays valid; nullptr means that the key types no
// character.
const PrintingKey* PrintingKeyOf(KeyCode code) {
    for (const PrintingKey& k : kPrinting) {
        if (k.code == code) return &k;
    }
    return nullptr;
}

// Covers the codes below the space, the delete character and the second control range, 0x80 to
// 0x9f.
bool ControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Ctrl or Alt alone turns a key into a command; both together are AltGr on some systems, which types.
bool CommandModifiers(bool ctrl, bool alt) {
    return ctrl != alt;
}

}  // namespace

// Qt::Key_F5 lies 4 past F1 and so gives the runtime's F5. A key found in no table gives None, the
// same answer as the Meta key.
KeyCode KeyCodeOf(int qt_key) {
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (qt_key - Qt::Key_F1));
    }
    for (const auto& [qt, code] : kKeys) {
        if (qt == qt_key) return code;
    }
    for (const PrintingKey& k : kPrinting) {
        // With Shift held, Qt may report the character's key, such as Key_Exclam for Shift and 1;
        // matching either column leads back to the same physical key.
        if (k.qt_plain == qt_key || k.qt_shifted == qt_key) return k.code;
    }
    return KeyCode::None;
}

// Modifiers other than these three, such as the keypad's, are dropped.
uint32_t KeyFlagsOf(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = rt::ui::NoKeyFlags;
    if (modifiers & Qt::ShiftModifier) flags |= rt::ui::ShiftFlag;
    if (modifiers & Qt::ControlModifier) flags |= rt::ui::ControlFlag;
    if (modifiers & Qt::AltModifier) flags |= rt::ui::AltFlag;
    return flags;
}

int QtKeyOf(KeyCode code) {
    const int c = static_cast<int>(code);
    if (c >= static_cast<int>(KeyCode::F1) && c <= static_cast<int>(KeyCode::F12)) {
        return Qt::Key_F1 + (c - static_cast<int>(KeyCode::F1));
    }
    // This has to come before the search: None is listed in the table beside Key_Meta and would
    // otherwise come back as that key.
    if (code == KeyCode::None) return Qt::Key_unknown;
    // The first match wins, so the order of the table decides where two Qt keys share a code:
    // Enter gives Key_Return, not Key_Enter, and Tab gives Key_Tab, not Key_Backtab.
    for (const auto& [qt, k] : kKeys) {
        if (k == code) return qt;
    }
    // The code says nothing of Shift, so the unshifted Qt key is returned: Key_1, not Key_Exclam.
    if (const PrintingKey* k = PrintingKeyOf(code)) return k->qt_plain;
    return Qt::Key_unknown;
}

std::string TypedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    // Ctrl+S types nothing, while text that arrives with Ctrl and Alt both down goes on to the
    // test below.
    if (CommandModifiers(m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier))) return {};
    const QString text = event.text();
    for (QChar c : text) {
        // Enter, Tab and Backspace arrive with control characters as their text; one such
        // character discards the whole text.
        if (ControlCharacter(c.unicode())) return {};
    }
    // The result is UTF-8, so a single character may take several bytes.
    return text.toStdString();
}

// Ctrl or Alt, and also both together, give no text here, unlike in TypedText: the table has no
// AltGr characters.
QString UsKeyText(KeyCode code, uint32_t flags) {
    const PrintingKey* k = PrintingKeyOf(code);
    if (!k || (flags & (rt::ui::ControlFlag | rt::ui::AltFlag)) != 0) return {};
    return QString(QChar((flags & rt::ui::ShiftFlag) ? k->shifted : k->plain));
}

// The reverse of UsKeyText: '@' gives the 2 key with ShiftFlag and Qt::Key_At, 'a' the A key
// without flags. A character that no key in the table types, such as a line break or an accented
// letter, gives nullopt.
std::optional<KeyStroke> UsKeyFor(char32_t character) {
    for (const PrintingKey& k : kPrinting) {
        if (static_cast<char32_t>(k.plain) == character)
            return KeyStroke{k.code, rt::ui::NoKeyFlags, k.qt_plain};
        if (static_cast<char32_t>(k.shifted) == character)
            return KeyStroke{k.code, rt::ui::ShiftFlag, k.qt_shifted};
    }
    return std::nullopt;
}

}  // namespace vandrelmark::viewer
