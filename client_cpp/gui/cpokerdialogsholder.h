#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker::gui
{

class IPokerDialog;

// The open dialogs of a window by text id. Dialogs register and unregister themselves;
// the holder does not own them.
class CPokerDialogsHolder
{
public:
    CPokerDialogsHolder() = default;
    virtual ~CPokerDialogsHolder() = default;
    CPokerDialogsHolder(const CPokerDialogsHolder&) = delete;
    CPokerDialogsHolder& operator=(const CPokerDialogsHolder&) = delete;

    // The dialog under the id or null; `activate` brings a found one to the front.
    virtual IPokerDialog* findPokerDialog(const lum::base::CStringUtf8& id, bool activate);
    // An id in use by another dialog is refused (logged); the same dialog under another id
    // moves to this one.
    virtual void registerPokerDialog(IPokerDialog* dialog, const lum::base::CStringUtf8& id);
    // Removes the id's entry whoever holds it, else the dialog's entry under any id.
    virtual void unregisterPokerDialog(IPokerDialog* dialog, const lum::base::CStringUtf8& id, int result);
    // Moves the dialog of oldId to newId (overwriting newId's entry).
    void changePokerDialogId(const lum::base::CStringUtf8& oldId, const lum::base::CStringUtf8& newId);

    static lum::base::CStringUtf8 makeDialogId(uint32_t id);
    static lum::base::CStringUtf8 makeDialogIdP(uint32_t id);

    const std::map<lum::base::CStringUtf8, IPokerDialog*>& pokerDialogs() const { return m_pokerDialogs; }
    // A flag of the holder's own; row panels clear it while they start or close.
    bool holderFlag() const { return m_holderFlag; }
    void setHolderFlag(bool on) { m_holderFlag = on; }

protected:
    std::map<lum::base::CStringUtf8, IPokerDialog*> m_pokerDialogs;
    bool m_holderFlag = true;
};

} // namespace Poker::gui
