#pragma once

#include "lum/base/cstringutf8.h"

#include <Qt>

#include <unordered_map>

namespace Poker::utils
{

// Display names of key codes (virtual-key numbering) as the player's hot-key settings spell
// them: keypad digits and operators share the names of the main-block keys.
class CKeyNames
{
public:
    CKeyNames();

    // Empty for a code without a name.
    lum::base::CStringUtf8 keyName(unsigned code) const;
    size_t size() const { return m_names.size(); }

    // The text a hot key is stored as: the held modifiers in Qt's order ("Ctrl+", "Alt+",
    // "Shift+", "Meta+") followed by the key's name; empty when the key has no name.
    lum::base::CStringUtf8 hotKeyText(Qt::KeyboardModifiers modifiers, unsigned code) const;

private:
    std::unordered_map<unsigned, lum::base::CStringUtf8> m_names;
};

// The virtual-key code of a Qt key: Return and Enter give 13, keypad keys 96-111 (with the
// keypad modifier), shifted US symbols the code of their key ('!' gives 49); 0 when the key
// has no code.
unsigned codeFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace Poker::utils
