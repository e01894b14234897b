#pragma once

#include "forms/formskin.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// The language list over one back end's panel.
template <typename T> class CLanguageSelectionPanelImpl : public T, public ILanguageSelectionPanel
{
public:
    CLanguageSelectionPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* owner, bool showNames,
                                const lum::base::CStringUtf8& skinPath)
        : T(dataModel, pump, owner, false), ILanguageSelectionPanel(showNames, skinPath)
    {
        m_background.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_slidingFillet.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_fixedFillet.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_rowTemplate.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
    }
    ~CLanguageSelectionPanelImpl() override { destroyControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return listSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return listSkinPath(); }

    void LoadSkin() override
    {
        T::LoadSkin();
        loadListControls();
    }
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override
    {
        if (view == static_cast<scl::IWindow*>(this))
            listHidden(this->modalResult());
        T::viewStackDidHideView(controller, view, animated);
    }
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override
    {
        if (insideList(pos))
        {
            T::mousePressed(pos, left, right);
            return;
        }
        this->ClosePanel(0);
    }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* asPanel() override { return this; }

protected:
    gui::IPokerDialog& listDialog() override { return *this; }
    int backEnd() const override { return T::subsystem(); }
};

} // namespace Poker::forms
