#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/itableslistpanelbase.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <QPointer>

namespace Poker::forms
{

// The tables list over one back end's panel. Still abstract: the derived list supplies
// searchItems and reloadTables.
template <typename T> class CTablesListPanelBaseImpl : public T, public ITablesListPanelBase
{
public:
    CTablesListPanelBaseImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
        : T(dataModel, pump, nullptr, false), ITablesListPanelBase(T::subsystem(), dataModel, pump)
    {
    }
    ~CTablesListPanelBaseImpl() override
    {
        gui::IPokerDialog::destroyPanel(m_headerPanel);
        destroyListControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return "/tableslist"; }
    lum::base::CStringUtf8 placementKey() const override { return "/tableslist"; }

    void LoadSkin() override
    {
        T::LoadSkin();
        loadListSkin();
    }
    void EnableControls() override
    {
        T::EnableControls();
        updateInfoLabel();
    }
    // The table notifications first; the base's unless they closed the panel.
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handleTableNotification(notification);
        if (hadWindow && guard.isNull())
            return;
        T::queueNotification(notification);
    }
    void formClosed(int result) override
    {
        gui::IPokerDialog::destroyPanel(m_headerPanel);
        T::formClosed(result);
    }
    // The held header survives a new window (a reload places it again).
    void destroyWindow() override
    {
        destroyListControls();
        T::destroyWindow();
    }

protected:
    gui::IPokerDialog& listDialog() override { return *this; }
};

} // namespace Poker::forms
