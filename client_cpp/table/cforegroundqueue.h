#pragma once
// The process-wide queue of table windows waiting for the player. A window that wants the player
// is brought to the front (again when it is the active one: another window may lie over it; with
// its own modal window above it, keeping the keyboard) unless another queued window is the active one;
// then it only asks for attention. When the active window leaves the queue the next waiting one
// comes forward. GUI thread only.

#include <list>

namespace Poker::scl
{
class IForm;
}

namespace Poker::gui
{

class CForegroundQueue
{
public:
    // The single queue, made on first use.
    static CForegroundQueue& instance();

    CForegroundQueue() = default;
    virtual ~CForegroundQueue();
    CForegroundQueue(const CForegroundQueue&) = delete;
    CForegroundQueue& operator=(const CForegroundQueue&) = delete;

    // A null or windowless form is ignored; a queued one keeps its place.
    void push(scl::IForm* form);
    // Leaves the queue; when it was the active form the next one (wrapping) comes forward.
    void remove(scl::IForm* form);
    // Whether a form brought forward that does not become active also asks for attention.
    void setAutoOpenTable(bool on) { m_autoOpenTable = on; }
    bool autoOpenTable() const { return m_autoOpenTable; }

    const std::list<scl::IForm*>& forms() const { return m_forms; }
    bool contains(const scl::IForm* form) const;

protected:
    // The form or, with `withModal`, its modal child is the application's active window.
    virtual bool isActive(scl::IForm& form, bool withModal) const;

private:
    void bringToForeground(scl::IForm& form);

    std::list<scl::IForm*> m_forms;
    bool m_autoOpenTable = true;
};

} // namespace Poker::gui
