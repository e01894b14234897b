/*
 * Keeps a list of buttons, with a checked mark and the style flags each had when added, and moves
 * them between released, pushed and checked. Calls by control id or index look up the button and
 * go on to the pointer versions of push and check, which change state through latch and release.
 * Buttons without a window are passed over, so they react only while their window exists.
 */
#include "scl/ui/cbuttonsgroup.h"

#include "scl/ui/ibutton.h"

namespace Poker::scl
{

void CButtonsGroup::add(std::initializer_list<IButton*> buttons)
{
    SCL_ASSERT(buttons.size() > 0 && *buttons.begin() != nullptr && "btn != 0");
    for (IButton* b : buttons)
    {
        // A null ends the list: {a, null, b} adds only a.
        if (!b)
            break;
        m_btns.push_back({b, false, b->styleFlags()});
    }
}

bool CButtonsGroup::hasWindow(const CEntry& e)
{
    SCL_ASSERT(e.pBtn && "m_btns[i].pBtn");
    return WIN(e.pBtn)->isWindow();
}

void CButtonsGroup::latch(CEntry& e)
{
    // Bits 0x6 stay off while the button is latched. release puts back the flags saved by add, so
    // a change made to them in between is lost.
    const unsigned flags = e.pBtn->styleFlags();
    e.pBtn->setStyleFlags(flags & ~0x6u);
    e.pBtn->setPushed(true);
}

void CButtonsGroup::release(CEntry& e)
{
    e.pBtn->setStyleFlags(e.savedFlags);
    e.pBtn->setPushed(false);
}

void CButtonsGroup::reset()
{
    for (CEntry& e : m_btns)
        if (hasWindow(e) && (e.checked || e.pBtn->isPushed()))
        {
            e.checked = false;
            release(e);
        }
}

void CButtonsGroup::push(IButton* button)
{
    for (CEntry& e : m_btns)
    {
        if (!hasWindow(e))
            continue;
        if (e.pBtn != button)
        {
            // Checked buttons stay latched; only the one pushed before is let go.
            if (e.pBtn->isPushed() && !e.checked)
                release(e);
            continue;
        }
        // A button already pushed is left alone; a checked one turns into the pushed one, and
        // getPushedIdx reports it from then on.
        if (!e.pBtn->isPushed() || e.checked)
        {
            e.checked = false;
            latch(e);
        }
    }
}

CButtonsGroup::CEntry* CButtonsGroup::entryById(int ctrlId)
{
    for (CEntry& e : m_btns)
        if (hasWindow(e) && WIN(e.pBtn)->ctrlID() == ctrlId)
            return &e;
    return nullptr;
}

void CButtonsGroup::push(int ctrlId)
{
    if (CEntry* e = entryById(ctrlId))
        push(e->pBtn);
}

void CButtonsGroup::pushByIdx(unsigned index)
{
    SCL_ASSERT(index < m_btns.size() && "ctlIdx < m_btns.size()");
    push(m_btns[index].pBtn);
}

void CButtonsGroup::check(IButton* button, bool on)
{
    for (CEntry& e : m_btns)
    {
        if (!hasWindow(e) || e.pBtn != button)
            continue;
        // A pushed button cannot be checked as well: the call changes nothing and it stays the
        // pushed one.
        if (on && !e.checked && !e.pBtn->isPushed())
        {
            e.checked = true;
            latch(e);
        }
        else if (!on && e.checked)
        {
            e.checked = false;
            release(e);
        }
        return;
    }
}

void CButtonsGroup::check(int ctrlId, bool on)
{
    if (CEntry* e = entryById(ctrlId))
        check(e->pBtn, on);
}

void CButtonsGroup::checkByIdx(unsigned index, bool on)
{
    SCL_ASSERT(index < m_btns.size() && "ctlIdx < m_btns.size()");
    check(m_btns[index].pBtn, on);
}

int CButtonsGroup::getPushedIdx() const
{
    // Checked buttons report isPushed too, so the mark is what tells them from the pushed one.
    for (size_t i = 0; i < m_btns.size(); ++i)
        if (hasWindow(m_btns[i]) && m_btns[i].pBtn->isPushed() && !m_btns[i].checked)
            return static_cast<int>(i);
    return -1;
}

int CButtonsGroup::getPushedID() const
{
    const int i = getPushedIdx();
    return i < 0 ? -1 : WIN(m_btns[static_cast<size_t>(i)].pBtn)->ctrlID();
}

IButton* CButtonsGroup::getPushedButton() const
{
    const int i = getPushedIdx();
    return i < 0 ? nullptr : m_btns[static_cast<size_t>(i)].pBtn;
}

void CButtonsGroup::enableWindow(bool enable)
{
    for (CEntry& e : m_btns)
        if (hasWindow(e))
            WIN(e.pBtn)->setEnabled(enable);
}

bool CButtonsGroup::isWindow() const
{
    for (const CEntry& e : m_btns)
        if (hasWindow(e))
            return true;
    return false;
}

bool CButtonsGroup::isPushedOrChecked(int ctrlId) const
{
    for (const CEntry& e : m_btns)
        if (hasWindow(e) && WIN(e.pBtn)->ctrlID() == ctrlId)
            return e.pBtn->isPushed();
    return false;
}

} // namespace Poker::scl
