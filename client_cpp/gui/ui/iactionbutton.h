#pragma once

#include "lum/base/cstringutf8.h"

#include <algorithm>
#include <vector>

namespace Poker::gui
{

// A table button that stands for one of a set of player actions. The implementations put
// this part before a widget button in one object; the skin names the actions it accepts.
class IActionButton
{
public:
    virtual ~IActionButton() = default;

    void clearActionTypes() { m_actionNames.clear(); }
    // Appended unless already present.
    void addActionType(const lum::base::CStringUtf8& name)
    {
        if (std::find(m_actionNames.begin(), m_actionNames.end(), name) == m_actionNames.end())
            m_actionNames.push_back(name);
    }

    // The action id the button stands for now; 0 for none.
    int m_action = 0;
    // The action ids the button accepts, in the order added.
    std::vector<int> m_actions;
    // The action names read from the skin, in skin order.
    std::vector<lum::base::CStringUtf8> m_actionNames;
};

} // namespace Poker::gui
