#pragma once

// A widget poker dialog at a node of a test skin: the skin's loader, the shared strings, and
// kept by the test when it closes.
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerdialog.h"

namespace guitest
{

class CSkinDialog : public Poker::gui::CWidgetPokerDialog
{
public:
    CSkinDialog(Poker::gui::CResLoader& loader, Poker::cdm::IClientSessionState* state,
                Poker::cc::CNotificationPump* pump, const char* path)
        : CWidgetPokerDialog(state, pump, nullptr, false), m_loader(loader), m_path(path)
    {
        m_deleteOnClose = false;
    }

    Poker::gui::CResLoader& resLoader() const override { return m_loader; }
    lum::base::CStringUtf8 skinPath() const override { return m_path; }
    lum::base::CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }

    Poker::gui::CResLoader& m_loader;
    lum::base::CStringUtf8 m_path;
};

} // namespace guitest
