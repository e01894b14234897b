/*
 * Fits the language list onto the back end named by T, creating the background, the two fillets
 * and the row template for T::subsystem(). It also decides how the list ends: a press outside
 * closes it, and the hidden view is reported through listHidden() with the modal result.
 */
#pragma once

#include "forms/login/cloginpanelimpl.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// The language list over one back end's panel.
template <typename T> class CLanguageSelectionPanelImpl : public CLoginPanelImpl<T, ILanguageSelectionPanel>
{
    using Base = CLoginPanelImpl<T, ILanguageSelectionPanel>;

public:
    CLanguageSelectionPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* owner, bool showNames,
                                const lum::base::CStringUtf8& skinPath)
        : Base(dataModel, pump, owner, showNames, skinPath)
    {
        ILanguageSelectionPanel::m_background.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILanguageSelectionPanel::m_slidingFillet.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILanguageSelectionPanel::m_fixedFillet.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILanguageSelectionPanel::m_rowTemplate.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
    }

    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override
    {
        // Views other than this one pass straight on to T. The cast picks the scl::IWindow base,
        // so that like pointers are compared.
        if (view == static_cast<scl::IWindow*>(this))
            this->listHidden(this->modalResult());
        T::viewStackDidHideView(controller, view, animated);
    }
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override
    {
        if (this->insideList(pos))
        {
            T::mousePressed(pos, left, right);
            return;
        }
        // A press outside the list closes the panel with 0 and is not handed to T, so it does
        // nothing else here.
        this->ClosePanel(0);
    }

protected:
    int backEnd() const override { return T::subsystem(); }
};

} // namespace Poker::forms
