/*
 * Keeps a map from text id to dialog pointer in which these methods leave a dialog at most one
 * entry. Lookups go by id; when the id does not settle it, registering and unregistering scan the
 * map for the pointer. The pointers are not owned, so a dialog has to unregister before it is
 * destroyed.
 */
#include "gui/cpokerdialogsholder.h"

#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"
#include "scl/private/qtviewstackanimatorbase.h"
#include "scl/ui/iform.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <typeinfo>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_logger("GUI.PokerDialogsHolder");

// Upper-case hex without a prefix, as in "1A2B"; a 64-bit address takes at most 16 digits, so the
// buffer is ample.
CStringUtf8 hexAddress(const void* pointer)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRIXPTR, reinterpret_cast<uintptr_t>(pointer));
    return CStringUtf8(buffer);
}

} // namespace

IPokerDialog* CPokerDialogsHolder::findPokerDialog(const CStringUtf8& id, bool activate)
{
    const auto it = m_pokerDialogs.find(id);
    if (it == m_pokerDialogs.end())
        return nullptr;
    if (activate)
    {
        // A dialog without a form is still returned; it is just not brought forward.
        if (scl::IForm* form = it->second->dialogForm())
            form->bringToFront();
    }
    return it->second;
}

void CPokerDialogsHolder::registerPokerDialog(IPokerDialog* dialog, const CStringUtf8& id)
{
    // The id is checked before the pointer: a refused dialog leaves here with any entry it had
    // under another id untouched.
    if (const auto it = m_pokerDialogs.find(id); it != m_pokerDialogs.end())
    {
        if (it->second != dialog)
            LUM_LOG_ERROR(s_logger, "another dialog with the same ID exists!!!");
        else
            LUM_LOG_WARN(s_logger, "duplicate registration attempt!");
        return;
    }
    for (auto it = m_pokerDialogs.begin(); it != m_pokerDialogs.end(); ++it)
    {
        if (it->second == dialog)
        {
            LUM_LOG_WARN(s_logger,
                         "duplicate registration attempt - the Ptr already registered with another ID!!!");
            // A dialog held under "5" and now registered as "7" loses "5" here. The loop must
            // stop, because the iterator is no longer valid.
            m_pokerDialogs.erase(it);
            break;
        }
    }
    m_pokerDialogs.emplace(id, dialog);
}

void CPokerDialogsHolder::unregisterPokerDialog(IPokerDialog* dialog, const CStringUtf8& id, int /*result*/)
{
    if (const auto it = m_pokerDialogs.find(id); it != m_pokerDialogs.end())
    {
        m_pokerDialogs.erase(it);
        return;
    }
    for (auto it = m_pokerDialogs.begin(); it != m_pokerDialogs.end(); ++it)
    {
        if (it->second == dialog)
        {
            // typeid reads the object's dynamic type, so the dialog must still be alive when it
            // unregisters.
            LUM_LOG_WARN(s_logger, CStringUtf8("unregisterPokerDialog: ") + hexAddress(dialog) + ", ID: " +
                                       id + ", type: " + typeid(*dialog).name() + " - found by Ptr!!!");
            m_pokerDialogs.erase(it);
            return;
        }
    }
}

void CPokerDialogsHolder::changePokerDialogId(const CStringUtf8& oldId, const CStringUtf8& newId)
{
    const auto it = m_pokerDialogs.find(oldId);
    if (it == m_pokerDialogs.end())
    {
        LUM_LOG_WARN(s_logger, CStringUtf8("changePokerDialogId: ") + oldId + " - not found!");
        return;
    }
    // The pointer is copied out before erase() invalidates the iterator. Erasing before inserting
    // also lets equal ids work: the entry is removed and put back.
    IPokerDialog* dialog = it->second;
    m_pokerDialogs.erase(it);
    m_pokerDialogs[newId] = dialog;
}

CStringUtf8 CPokerDialogsHolder::makeDialogId(uint32_t id)
{
    return CStringUtf8(std::to_string(id).c_str());
}

// Gives one number a second, distinct key: 42 is "42" from makeDialogId() and "42_p" here, so both
// can be registered together.
CStringUtf8 CPokerDialogsHolder::makeDialogIdP(uint32_t id)
{
    return makeDialogId(id) + "_p";
}

} // namespace Poker::gui
