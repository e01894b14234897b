/*
 * Translates between Qt keys, numeric key codes and the text of hot keys. The constructor fills a
 * table from code to name, which keyName() and hotKeyText() only read. codeFromQtKey() works
 * without that table and supplies codes in the same numbering, so a key event passes through it
 * first and then through hotKeyText(). A key added to one side needs its counterpart on the other,
 * or it ends up with a code that has no name or a name no event reaches.
 */
#include "utils/ckeynames.h"

namespace Poker::utils
{

CKeyNames::CKeyNames()
{
    // Letter codes equal their ASCII capitals, so the loop variable serves as both key and text:
    // 65 is "A".
    for (unsigned c = 'A'; c <= 'Z'; ++c)
        m_names[c] = lum::base::CStringUtf8(std::string(1, static_cast<char>(c)));
    for (unsigned d = 0; d <= 9; ++d)
    {
        // Each digit is stored under two codes: 7 gets 48 + 7 = 55 for the main block and 96 + 7 =
        // 103 for the keypad.
        const lum::base::CStringUtf8 digit(std::string(1, static_cast<char>('0' + d)));
        m_names[48 + d] = digit;
        m_names[96 + d] = digit;
    }
    // The offset 111 makes F1 code 112 and F12 code 123.
    for (unsigned f = 1; f <= 12; ++f)
        m_names[111 + f] = lum::base::CStringUtf8("F" + std::to_string(f));
    // Names are not unique: 109 and 189 both read "-", 110 and 190 both ".", so a stored text
    // cannot be turned back into one certain code.
    static const std::pair<unsigned, const char*> kFixed[] = {
        {106, "*"},    {107, "+"},       {109, "-"},          {110, "."},    {111, "/"},     {8, "Backspace"},
        {13, "Enter"}, {27, "Esc"},      {32, "Space"},       {33, "PgUp"},  {34, "PgDown"}, {35, "End"},
        {36, "Home"},  {37, "Left"},     {38, "Up"},          {39, "Right"}, {40, "Down"},   {45, "Ins"},
        {46, "Del"},   {16, "Shift"},    {17, "Ctrl"},        {18, "Alt"},   {19, "Pause"},  {20, "CapsLock"},
        {93, "Menu"},  {144, "NumLock"}, {145, "ScrollLock"}, {186, ";"},    {187, "="},     {188, ","},
        {189, "-"},    {190, "."},       {191, "/"},          {192, "`"},    {219, "["},     {220, "\\"},
        {221, "]"},    {222, "'"},
    };
    for (const auto& entry : kFixed)
        m_names[entry.first] = entry.second;
}

lum::base::CStringUtf8 CKeyNames::keyName(unsigned code) const
{
    const auto it = m_names.find(code);
    return it != m_names.end() ? it->second : lum::base::CStringUtf8();
}

lum::base::CStringUtf8 CKeyNames::hotKeyText(Qt::KeyboardModifiers modifiers, unsigned code) const
{
    const lum::base::CStringUtf8 name = keyName(code);
    // Checked before the modifiers, so that an unnamed key gives an empty text and not a bare
    // "Ctrl+".
    if (name.empty())
        return name;
    // The fixed order gives one spelling per combination: Ctrl and Shift held with code 65 give
    // "Ctrl+Shift+A". The keypad modifier adds nothing.
    std::string text;
    if (modifiers & Qt::ControlModifier)
        text += "Ctrl+";
    if (modifiers & Qt::AltModifier)
        text += "Alt+";
    if (modifiers & Qt::ShiftModifier)
        text += "Shift+";
    if (modifiers & Qt::MetaModifier)
        text += "Meta+";
    return lum::base::CStringUtf8(text + name.toStdString());
}

unsigned codeFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Qt's digit constants are consecutive, so the distance from Key_0 is the digit: Key_5 gives
    // 53, or 101 with the keypad modifier.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<unsigned>(qtKey - Qt::Key_0) + (keypad ? 96u : 48u);
    // Qt numbers its letter keys by their ASCII capitals, which are already the codes wanted.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<unsigned>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<unsigned>(qtKey - Qt::Key_F1) + 112u;
    // Must come before the general switch, which gives the same Qt keys their main-block codes: an
    // asterisk is 106 on the keypad but 56 (the 8 key) elsewhere, and a plus is 107 against 187.
    // Keypad keys not listed here, such as Enter or the arrows, go on to the general switch.
    if (keypad)
    {
        switch (qtKey)
        {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        // Both decimal separators give the one keypad code, which is named ".".
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    switch (qtKey)
    {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    // Shifted digits of the US layout name the digit key.
    case Qt::Key_Exclam:
        return 49;
    case Qt::Key_At:
        return 50;
    case Qt::Key_NumberSign:
        return 51;
    case Qt::Key_Dollar:
        return 52;
    case Qt::Key_Percent:
        return 53;
    case Qt::Key_AsciiCircum:
        return 54;
    case Qt::Key_Ampersand:
        return 55;
    case Qt::Key_Asterisk:
        return 56;
    case Qt::Key_ParenLeft:
        return 57;
    // The closing parenthesis sits on the 0 key, hence 48 and not the next number after 57.
    case Qt::Key_ParenRight:
        return 48;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    // Plus shares the code of the equals key, so without the keypad modifier its name comes out as
    // "=".
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

} // namespace Poker::utils
