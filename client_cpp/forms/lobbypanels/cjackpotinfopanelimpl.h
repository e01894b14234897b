/*
 * Joins the jackpot logic of IJackPotInfoPanel to a back end's panel class T. Loading,
 * initialising and notifications arrive through T's virtual methods and are passed on to the
 * shared logic, which reaches the window, texts and session back through the protected overrides
 * at the end. The controls are created in the constructor and get their windows in LoadSkin.
 */
#pragma once

#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <QPointer>

namespace Poker::forms
{

// The jackpot panel over one back end's panel.
template <typename T> class CJackPotInfoPanelImpl : public T, public IJackPotInfoPanel
{
public:
    CJackPotInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, int type,
                          int tableSkinKey, const lum::base::CStringUtf8& skinPath)
        : T(dataModel, pump, nullptr, true), IJackPotInfoPanel(type, tableSkinKey, skinPath),
          m_session(dataModel)
    {
        // Closing the panel must not delete the object; its lifetime is left to whoever holds it.
        T::m_deleteOnClose = false;
        m_jackpotValue.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_infoNotes.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_button.reset(scl::IButton::createInstance(T::subsystem(), this, false, false));
        m_detailsLink.reset(scl::IHyperLink::createInstance(T::subsystem(), this));
    }
    // Bases are destroyed in reverse order, so the controls in IJackPotInfoPanel would go before
    // T. Destroying the window here takes it down while they still exist.
    ~CJackPotInfoPanelImpl() override { T::destroyWindow(); }

    lum::base::CStringUtf8 captionControlPath() const override
    {
        return jackpotCaptionControlPath(this->resLoader());
    }
    lum::base::CStringUtf8 captionText() const override { return jackpotCaptionText(); }
    lum::base::CStringUtf8 skinPath() const override { return jackpotSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return jackpotSkinPath(); }
    gui::CResLoader& resLoader() const override { return jackpotResLoader(m_tableSkinKey); }
    CLocalizedStringBundle& stringBundle() const override { return jackpotStrings(m_tableSkinKey); }

    void InitDialog() override
    {
        T::InitDialog();
        // Comes after T's initialisation, because updateJackpot does nothing until the value
        // control has a window.
        updateJackpot();
    }
    void LoadSkin() override
    {
        // T loads first, so the panel's own skin is in place when the jackpot controls are added
        // to its window.
        T::LoadSkin();
        loadJackpotControls(this->resLoader());
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        handleJackpotNotification(notification);
        QPointer<QObject> guard(T::isWindow() ? T::qObject() : nullptr);
        if (T::isWindow() && guard.isNull())
            return;
        T::queueNotification(notification);
    }

    gui::IPokerPanel* jackpotPanel() override { return this; }

protected:
    gui::IPokerDialog& jackpotDialog() override { return *this; }
    lum::base::CStringUtf8 jackpotText(const lum::base::CStringUtf8& id) const override
    {
        return gui::CSkinLS::getText(id);
    }
    bool hasJackpotText(const lum::base::CStringUtf8& id) const override { return this->hasText(id); }
    cdm::IClientSessionState* jackpotSession() const override { return m_session; }

private:
    cdm::IClientSessionState* m_session;
};

} // namespace Poker::forms
