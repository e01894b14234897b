/*
 * Keeps the action ids and names a table button accepts, and the one id it stands for now. Ids
 * have to be added before setAction can choose one, because an id outside the list resets the
 * button to 0.
 */
#include "gui/ui/iactionbutton.h"

#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/iwindow.h"

#include <algorithm>

namespace Poker::gui
{

IActionButton* IActionButton::createInstance(int subsystem, scl::IButtonEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr);
    if (subsystem == 0)
        return new CWidgetActionButton(eventProcessor);
    return nullptr;
}

bool IActionButton::hasAction(int action) const
{
    // A linear search; the lists hold no duplicates as long as they are filled through the add
    // methods.
    return std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end();
}

bool IActionButton::setAction(int action)
{
    if (hasAction(action))
    {
        m_action = action;
        return true;
    }
    m_action = 0;
    clearButtonText();
    return false;
}

void IActionButton::addAction(int action)
{
    if (!hasAction(action))
        m_actions.push_back(action);
}

bool IActionButton::hasActionName(const lum::base::CStringUtf8& name) const
{
    return std::find(m_actionNames.begin(), m_actionNames.end(), name) != m_actionNames.end();
}

void IActionButton::addActionName(const lum::base::CStringUtf8& name)
{
    if (!hasActionName(name))
        m_actionNames.push_back(name);
}

void IActionButton::clearActions()
{
    m_actions.clear();
    m_actionNames.clear();
}

void IActionButton::clearButtonText()
{
    // The text belongs to the widget half of the object, so it is reached through its window.
    scl::WIN(this)->setText(lum::base::CStringUtf8());
}

} // namespace Poker::gui
