/*
 * Joins a filter panel's logic to a back end's panel window by inheriting from both, so the same
 * filter code runs over either back end. Loading, enabling and stretching go to the window base
 * first and to the logic after it, since the logic works on what the window has just set up.
 * Teardown and notifications run the other way, logic first. The logic reaches its own window
 * through panelDialog(), which returns this same object.
 */
#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"

#include <QPointer>

#include <utility>

namespace Poker::forms
{

// A combined filter panel (TLogic, a CFilterCombinedPanelBase) over one back end's panel.
template <typename T, typename TLogic> class CFilterCombinedPanelImpl : public T, public TLogic
{
public:
    // T is the first base, so it is fully built by the time T::subsystem() is read to construct
    // TLogic.
    CFilterCombinedPanelImpl(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                             IFilterPanel::FilterChanged onFilterChanged,
                             CFilterCombinedPanelBase::LayoutChanged onLayoutChanged)
        : T(session, pump, nullptr, false),
          TLogic(T::subsystem(), std::move(onFilterChanged), std::move(onLayoutChanged))
    {
        // The host owns the panel, so closing it must not delete it.
        T::m_deleteOnClose = false;
    }
    // The body runs before either base's destructor, so the controls' windows go while the panel's
    // window base still exists.
    ~CFilterCombinedPanelImpl() override { TLogic::destroyCombinedControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return TLogic::combinedSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return TLogic::combinedSkinPath(); }

    void InitDialog() override
    {
        T::InitDialog();
        TLogic::filterChanged();
    }
    void LoadSkin() override
    {
        // Drops the expanding controls of an earlier load, which would otherwise stay listed
        // beside the ones loaded now.
        clearExpanding();
        T::LoadSkin();
        TLogic::loadControls();
        TLogic::finishBand();
    }
    void EnableControls() override
    {
        T::EnableControls();
        TLogic::updateExpandButtons();
    }
    void StretchBackground(bool folded) override
    {
        T::StretchBackground(folded);
        keepBackgroundUnscaled();
        TLogic::layoutChanged();
    }
    // The panel's own kinds first; the base's unless they took the window away.
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        // Handling may destroy this panel. The QPointer turns null when the QObject dies, and
        // after that no member may be touched.
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        TLogic::handleFilterNotification(notification);
        if (hadWindow && guard.isNull())
            return;
        T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        TLogic::destroyCombinedControls();
        T::destroyWindow();
    }

protected:
    gui::IPokerDialog& panelDialog() override { return *this; }
    // The folded picture (the rows above the band and those below it) is drawn at its own
    // size and cut by the panel, not squeezed into the shorter panel.
    void keepBackgroundUnscaled()
    {
        scl::IForm* form = this->dialogForm();
        auto* background = dynamic_cast<scl::IStatic*>(form ? form->backgroundControl() : nullptr);
        if (!background || !scl::WIN(background)->isWindow() || background->images().isEmpty())
            return;
        scl::CPosition place = scl::CTRL(background)->position();
        const int height = background->images().cellHeight();
        // With a picture cell 600 high and a control stretched to 400, the height goes back to 600
        // and is fixed. Equal heights need no new position.
        if (place.height == height)
            return;
        place.height = height;
        place.fixedHeight = true;
        scl::CTRL(background)->setPosition(place);
    }
    void clearExpanding() override
    {
        T::m_expandingControls.clear();
        T::SetExpandingBoundaryControl(nullptr);
    }
};

} // namespace Poker::forms
