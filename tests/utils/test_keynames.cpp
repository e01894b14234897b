// Hot-key names and the codes of Qt keys.
#include "utils/ckeynames.h"

#include <gtest/gtest.h>

namespace test_keynames
{

using Poker::utils::CKeyNames;
using Poker::utils::codeFromQtKey;

// Several codes share a name, such as 103 and 55 for "7" or 109 and 189 for "-", so a name alone
// does not lead back to one code. Codes without a name, like 0, 9 and 124, give an empty text.
TEST(KeyNames, CodesGiveTheSettingsSpelling)
{
    const CKeyNames names;
    EXPECT_EQ(96u, names.size());
    const std::pair<unsigned, const char*> cases[] = {
        {112, "F1"}, {123, "F12"},        {103, "7"}, {55, "7"},  {220, "\\"}, {9, ""},
        {91, ""},    {13, "Enter"},       {65, "A"},  {90, "Z"},  {106, "*"},  {109, "-"},
        {189, "-"},  {110, "."},          {190, "."}, {222, "'"}, {27, "Esc"}, {34, "PgDown"},
        {45, "Ins"}, {145, "ScrollLock"}, {0, ""},    {124, ""},  {108, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, names.keyName(c.first).toStdString()) << c.first;
}

// The modifiers matter where one Qt key stands for two physical keys: Key_7 is 103 on the keypad
// and 55 elsewhere, and Key_Asterisk is 106 on the keypad but 56, the 8 key, with Shift. Shifted
// symbols go back to the key that carries them, so "!" gives 49, the code of "1". Unmapped keys
// give 0.
TEST(KeyNames, QtKeysMapToTheirCodes)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        unsigned code;
    };
    const Case cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_7, Qt::NoModifier, 55},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_A, Qt::ControlModifier, 65},
        {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_Tab, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, codeFromQtKey(c.key, c.modifiers)) << std::hex << c.key;
}

TEST(KeyNames, HotKeyTextTakesQtModifierOrder)
{
    const CKeyNames names;
    const Qt::KeyboardModifiers all =
        Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    EXPECT_EQ("Ctrl+Alt+Shift+Meta+F1", names.hotKeyText(all, 112).toStdString());
    // "!" comes back as the code of "1", so the text names the key pressed and not the symbol
    // typed.
    EXPECT_EQ("Shift+1", names.hotKeyText(Qt::ShiftModifier, codeFromQtKey(Qt::Key_Exclam)).toStdString());
    // The keypad modifier adds no prefix.
    EXPECT_EQ("Enter", names.hotKeyText(Qt::KeypadModifier, codeFromQtKey(Qt::Key_Enter)).toStdString());
    // Code 9 has no name, so the result is empty instead of a dangling "Ctrl+".
    EXPECT_EQ("", names.hotKeyText(Qt::ControlModifier, 9).toStdString());
}

} // namespace test_keynames
