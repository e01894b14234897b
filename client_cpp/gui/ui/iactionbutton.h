#pragma once

#include "lum/base/cstringutf8.h"

#include <vector>

namespace Poker::scl
{
class IButtonEvents;
}

namespace Poker::gui
{

// A table button that stands for one of a set of player actions. The implementations put
// this part before a widget button in one object; the skin names the actions it accepts.
class IActionButton
{
public:
    virtual ~IActionButton() = default;

    // A widgets button (subsystem 0) built on the event processor; null for any other
    // subsystem. The caller owns it. A null event processor is a programming error.
    static IActionButton* createInstance(int subsystem, scl::IButtonEvents* eventProcessor);

    bool hasAction(int action) const;
    // Takes the action when the button accepts it (the caller sets its text); otherwise the
    // button stands for no action, its text is cleared and the result is false.
    bool setAction(int action);
    // Appended unless already present.
    void addAction(int action);
    bool hasActionName(const lum::base::CStringUtf8& name) const;
    // Appended unless an equal name is already present.
    void addActionName(const lum::base::CStringUtf8& name);
    // Empties the accepted ids and names; the current action stays.
    void clearActions();

    // The loader's names for the two operations above.
    void clearActionTypes() { clearActions(); }
    void addActionType(const lum::base::CStringUtf8& name) { addActionName(name); }

    int action() const { return m_action; }
    const std::vector<int>& actions() const { return m_actions; }
    const std::vector<lum::base::CStringUtf8>& actionNames() const { return m_actionNames; }

    // The action id the button stands for now; 0 for none.
    int m_action = 0;
    // The action ids the button accepts, in the order added.
    std::vector<int> m_actions;
    // The action names read from the skin, in skin order.
    std::vector<lum::base::CStringUtf8> m_actionNames;

protected:
    // Clears the text of the button this part belongs to.
    void clearButtonText();
};

} // namespace Poker::gui
