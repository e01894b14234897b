/*
 * Fits the language button panel onto the back end named by T, creating its label and button for
 * T::subsystem() and passing window events on to T. The list opened from the button is a separate
 * panel, so closing, window teardown and destruction take it down first, while a resize drops it.
 */
#pragma once

#include "forms/login/cloginpanelimpl.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// The language button panel over one back end's panel.
template <typename T> class CLanguageButtonPanelImpl : public CLoginPanelImpl<T, ILanguageButtonPanel>
{
    using Base = CLoginPanelImpl<T, ILanguageButtonPanel>;

public:
    CLanguageButtonPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             const lum::base::CStringUtf8& skinPath)
        : Base(dataModel, pump, nullptr, dataModel, pump, skinPath)
    {
        // The qualified names are needed: these members sit in a base that depends on T, where an
        // unqualified name is not looked up.
        ILanguageButtonPanel::m_label.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILanguageButtonPanel::m_button.reset(scl::IButton::createInstance(T::subsystem(), this));
    }
    ~CLanguageButtonPanelImpl() override { this->destroySelectionPanel(); }

    void InitDialog() override
    {
        T::InitDialog();
        this->updateLanguageButton();
    }
    void formClosed(int result) override
    {
        this->destroySelectionPanel();
        T::formClosed(result);
    }
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        T::formResized(oldSize, newSize);
        // The list goes only after T has taken the new size.
        this->dropSelectionPanel();
    }
    void destroyWindow() override
    {
        this->destroySelectionPanel();
        Base::destroyWindow();
    }

protected:
    int backEnd() const override { return T::subsystem(); }
};

} // namespace Poker::forms
