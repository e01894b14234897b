/*
 * Puts a label over a panel and keeps it in step with the skin. LoadSkin runs the panel's own
 * loading first, then looks for the label's node under skinPath() and fills the label through the
 * loader and texts chosen at that moment.
 */
#pragma once

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/idisconnectpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// The cover over one back end's panel; its skin and texts are the client skin's unless
// its holder is a dialog.
template <typename TPanel> class CDisconnectPanelImpl : public TPanel, public IDisconnectPanel
{
public:
    // TPanel comes first in the base list, so it is already constructed when its subsystem() is
    // read for the second base.
    CDisconnectPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                         const lum::base::CStringUtf8& skinPath)
        : TPanel(dataModel, pump, nullptr, true), IDisconnectPanel(skinPath, TPanel::subsystem())
    {
    }
    ~CDisconnectPanelImpl() override
    {
        // This body runs before the bases are destroyed, so the label's window goes while the
        // panel still exists.
        if (m_label && scl::WIN(m_label.get())->isWindow())
            scl::WIN(m_label.get())->destroyWindow();
    }

    lum::base::CStringUtf8 skinPath() const override
    {
        // With an empty path the label's node is "/disconnect_panel/label-connection-lost".
        return m_skinPath.empty() ? lum::base::CStringUtf8("/disconnect_panel") : m_skinPath;
    }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }

    gui::CResLoader& resLoader() const override
    {
        // The holder is read on each call; null or an object that is no dialog makes the cast null
        // and the client skin is used.
        if (auto* owner = dynamic_cast<gui::IPokerDialog*>(gui::IPokerDialog::m_ownerHolder))
            return owner->resLoader();
        return gui::CClientSkinsManager::instance().m_resLoader;
    }
    CLocalizedStringBundle& stringBundle() const override
    {
        // Must choose the same owner as resLoader(), or texts and skin would come from different
        // places.
        if (auto* owner = dynamic_cast<gui::IPokerDialog*>(gui::IPokerDialog::m_ownerHolder))
            return owner->stringBundle();
        return gui::CClientSkinsManager::instance().m_strings;
    }

    // The label, when the skin has one, says the connection is lost.
    void LoadSkin() override
    {
        TPanel::LoadSkin();
        const lum::base::CStringUtf8 path = skinPath() + "/label-connection-lost";
        gui::CResLoader& loader = resLoader();
        if (!loader.hasNode(path))
            return;
        // On a reload the label still has its earlier window, which goes before the same object is
        // loaded again.
        if (scl::WIN(m_label.get())->isWindow())
            scl::WIN(m_label.get())->destroyWindow();
        loader.loadStatic(
            this, -1, path, 0,
            static_cast<gui::IPokerDialog*>(this)->getText("dlg.disconnect-panel-connection-lost"), *m_label);
    }
};

} // namespace Poker::forms
