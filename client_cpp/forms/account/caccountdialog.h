#pragma once

#include "gui/ui/cwidgetpokerdialog.h"

namespace Poker::forms
{

// The account forms' dialog: the client skin's layout and texts, a local object of its opener
// (or deleted by its entry point), and the start guard every account form has.
class CAccountDialog : public gui::CWidgetPokerDialog
{
public:
    CAccountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    using gui::CWidgetPokerDialog::text;
    using gui::IPokerDialog::getText;
    using gui::IPokerDialog::hasText;

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;

protected:
    // The base start; a failure shows its text (a string id) in an error box captioned with the
    // product title and closes the form with 0. False then.
    bool initGuarded();
};

} // namespace Poker::forms
