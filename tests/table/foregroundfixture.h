#pragma once
// Table windows for the foreground queue's tests: forms of the widgets back end that log the
// queue's requests, and a desktop that decides which of them is active and whether a form
// brought to the front gets the activation.

#include "table/cforegroundqueue.h"

#include "scl/ui/widgets/cwidgetform.h"

#include <string>
#include <vector>

namespace tabletest
{

class CFakeTable;

struct CFakeDesktop
{
    CFakeTable* active = nullptr;
    // A form brought to the front becomes the active one.
    bool grantsActivation = true;
    // The active form's own modal window (a prompt of the table) holds the keyboard.
    bool modalUp = false;
    std::vector<std::string> log;
};

class CFakeTable : public Poker::scl::CWidgetForm
{
public:
    CFakeTable(CFakeDesktop& desktop, const char* name) : m_desktop(desktop), m_name(name) {}

    void bringToFront() override
    {
        m_desktop.log.push_back("front " + m_name);
        if (m_desktop.grantsActivation)
            m_desktop.active = this;
    }
    void requestUserAttention(bool request) override
    {
        m_desktop.log.push_back(std::string(request ? "attention " : "no attention ") + m_name);
    }

    CFakeDesktop& m_desktop;
    std::string m_name;
};

// The queue asking the fake desktop which form is active.
class CDesktopQueue : public Poker::gui::CForegroundQueue
{
public:
    explicit CDesktopQueue(CFakeDesktop& desktop) : m_desktop(desktop) {}

protected:
    bool isActive(Poker::scl::IForm& form, bool withModal) const override
    {
        return m_desktop.active == &form && (withModal || !m_desktop.modalUp);
    }

private:
    CFakeDesktop& m_desktop;
};

} // namespace tabletest
