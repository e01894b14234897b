/*
 * Joins a back end's poker panel with the table creation logic: window events arrive in T's
 * virtual methods and go on to the logic, which reaches the window again through panelDialog().
 * InitDialog writes the record to the controls and then runs the rules on it, so the controls must
 * have been loaded by then.
 */
#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tablecreation/tablecreationpanelbase.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"

namespace Poker::forms
{

// The table creation panel on one back end's poker panel (T: CWidgetPokerPanel or
// CQuickPokerPanel): the controls of "/createtable" and the logic of ITableCreationPanelBase.
template <typename T> class CTableCreationPanelBaseImpl : public T, public ITableCreationPanelBase
{
public:
    CTableCreationPanelBaseImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                gui::IPokerDialog* host, int32_t gameType, uint32_t clubId)
        : T(dataModel, pump, nullptr, true), ITableCreationPanelBase(host, gameType, clubId, T::subsystem())
    {
        // The logic's constructor creates its labels without an event target. These six need one,
        // so that a click on the text reaches staticClicked and toggles the check box beside it.
        for (scl::IStatic* label : {m_stBuyInConfirmation.get(), m_stStraddle.get(), m_stRestraddle.get(),
                                    m_stAllInFold.get(), m_stRunItTwice.get(), m_stAnonymous.get()})
            label->setEventProcessor(this);
    }
    ~CTableCreationPanelBaseImpl() override { destroyControls(); }

    lum::base::CStringUtf8 captionText() const override
    {
        return gui::IPokerDialog::getText("dlg.modify-table.caption");
    }
    lum::base::CStringUtf8 placementKey() const override { return "/createtable"; }
    lum::base::CStringUtf8 skinPath() const override { return "/createtable"; }

    void InitDialog() override
    {
        T::InitDialog();
        if (!this->isWindow())
            return;
        exchangeFields(false);
        applyChanges();
        if (scl::IWindow* name = scl::WIN(m_edName.get()); name->isWindow())
            name->setFocus();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadControls();
    }
    void EnableControls() override
    {
        // The base goes first, so that the create buttons' own rule has the last word on their
        // state.
        T::EnableControls();
        enableCreateButtons();
    }
    bool updateData(bool save) override { return exchangeFields(save); }
    void queueNotification(const cdm::CNotification* notification) override
    {
        if (notification == nullptr)
            return;
        // A reply can close the panel and so delete it. The QPointer turns null in that case, and
        // no member may be touched before it has been checked.
        QPointer<QObject> guard(this->qObject());
        routeReply(*notification);
        if (guard.isNull() || !this->isWindow())
            return;
        T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerDialog& panelDialog() override { return *this; }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
};

} // namespace Poker::forms
