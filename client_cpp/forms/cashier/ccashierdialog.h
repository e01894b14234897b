#pragma once

#include "gui/ui/cwidgetpokerdialog.h"

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The native cashier dialogs' base: the client skin's layout and texts, a local object of its
// opener, and the start guard (a failing start shows its text in an error box and closes with 0).
class CCashierDialog : public gui::CWidgetPokerDialog
{
public:
    CCashierDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    using gui::IPokerDialog::getText;
    using gui::IPokerDialog::hasText;

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;

protected:
    // The base start; false when it failed (the box shown, the form closing).
    bool initGuarded();
    // The static's text shown wrapped into the lines its height holds, not cut to one line; a
    // new text of one line turns wrapping off again.
    static void wrapText(scl::IStatic* control);
};

} // namespace Poker::forms
