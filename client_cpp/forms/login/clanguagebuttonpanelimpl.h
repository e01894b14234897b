#pragma once

#include "forms/formskin.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// The language button panel over one back end's panel.
template <typename T> class CLanguageButtonPanelImpl : public T, public ILanguageButtonPanel
{
public:
    CLanguageButtonPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             const lum::base::CStringUtf8& skinPath)
        : T(dataModel, pump, nullptr, false), ILanguageButtonPanel(dataModel, pump, skinPath)
    {
        m_label.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_button.reset(scl::IButton::createInstance(T::subsystem(), this));
    }
    ~CLanguageButtonPanelImpl() override
    {
        destroySelectionPanel();
        destroyControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return buttonSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return buttonSkinPath(); }

    void InitDialog() override
    {
        T::InitDialog();
        updateLanguageButton();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadButtonControls();
    }
    void formClosed(int result) override
    {
        destroySelectionPanel();
        T::formClosed(result);
    }
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        T::formResized(oldSize, newSize);
        dropSelectionPanel();
    }
    void destroyWindow() override
    {
        destroySelectionPanel();
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* asPanel() override { return this; }

protected:
    gui::IPokerDialog& buttonDialog() override { return *this; }
    int backEnd() const override { return T::subsystem(); }
};

} // namespace Poker::forms
