#pragma once

// A panel over the widget dialog for the placement and layout tests: it records the
// loader's scaling pair while its skin loads, can fail its start-up and can load a
// nested panel.
#include "controlskin.h"
#include "sessiondouble.h"
#include "skindialog.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <functional>
#include <stdexcept>

namespace guitest
{

using CPanelSessionState = guitest::CFakeSessionState;

class CLayoutPanel : public guitest::CSkinDialog, public Poker::gui::IPokerPanel
{
public:
    using CSkinDialog::CSkinDialog;
    void LoadSkin() override
    {
        CWidgetPokerDialog::LoadSkin();
        setTabStop(true); // a panel that takes the focus, unless the load clears it
        hidesAfterSkin = 0;
        skinLoaded = true;
        designSeen = m_loader.designSize();
        targetSeen = m_loader.targetSize();
        if (presetOriginal)
            setOriginalSize(*presetOriginal);
        if (onLoadSkin)
            onLoadSkin();
        if (failLoad)
            throw std::runtime_error("panel skin refused");
    }
    void postLoad() override { ++postLoads; }
    // Panels are created hidden; this counts the hiding that follows their skin.
    void showWindowImmediately(bool show) override
    {
        if (!show && skinLoaded)
            ++hidesAfterSkin;
        CWidgetPokerDialog::showWindowImmediately(show);
    }

    Poker::scl::CSize designSeen;
    Poker::scl::CSize targetSeen;
    const Poker::scl::CSize* presetOriginal = nullptr;
    std::function<void()> onLoadSkin;
    bool failLoad = false;
    int postLoads = 0;
    bool skinLoaded = false;
    int hidesAfterSkin = 0;
};

} // namespace guitest
