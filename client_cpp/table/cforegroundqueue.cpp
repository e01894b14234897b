#include "table/cforegroundqueue.h"

#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <algorithm>

namespace Poker::gui
{

namespace
{

bool hasWindow(scl::IForm& form)
{
    const scl::IWindow* window = WIN(&form);
    return window != nullptr && window->isWindow();
}

} // namespace

CForegroundQueue& CForegroundQueue::instance()
{
    static CForegroundQueue queue;
    return queue;
}

CForegroundQueue::~CForegroundQueue() = default;

bool CForegroundQueue::contains(const scl::IForm* form) const
{
    return std::find(m_forms.begin(), m_forms.end(), form) != m_forms.end();
}

bool CForegroundQueue::isActive(scl::IForm& form, bool withModal) const
{
    return form.isActiveForm(withModal);
}

void CForegroundQueue::push(scl::IForm* form)
{
    if (form == nullptr || !hasWindow(*form))
        return;
    if (!contains(form))
        m_forms.push_back(form);
    for (scl::IForm* queued : m_forms)
    {
        if (!isActive(*queued, true))
            continue;
        if (queued != form)
        {
            form->requestUserAttention(true);
            return;
        }
        // The form's own modal window (a prompt or box) holds the keyboard: the form comes in front
        // beneath it and the window keeps the keyboard.
        break;
    }
    // Active is not in front: a window raised over the form may have left it the keyboard.
    bringToForeground(*form);
}

void CForegroundQueue::remove(scl::IForm* form)
{
    const auto it = std::find(m_forms.begin(), m_forms.end(), form);
    if (it == m_forms.end())
        return;
    const bool wasActive = isActive(*form, true);
    auto next = m_forms.erase(it);
    if (!wasActive || m_forms.empty())
        return;
    if (next == m_forms.end())
        next = m_forms.begin();
    bringToForeground(**next);
}

void CForegroundQueue::bringToForeground(scl::IForm& form)
{
    if (hasWindow(form))
        form.bringToFrontUnasked();
    if (m_autoOpenTable && !isActive(form, true))
        form.requestUserAttention(true);
}

} // namespace Poker::gui
