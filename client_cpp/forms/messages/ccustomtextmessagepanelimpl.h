/*
 * Shows the message text and its close button on a window class T and drives the panel from
 * opening to closing. A plain text is shown and starts counting in InitDialog; an animated one
 * slides in after PanelShown and starts counting when the slide has ended. When the countdown runs
 * out, the plain panel closes at once, while the animated one slides its text out first and closes
 * afterwards. Both ends go through buttonClicked, the same path as a click on the close button.
 */
#pragma once
// The custom text message panel on one back end: T is gui::CWidgetPokerPanel or
// gui::CQuickPokerPanel. Skin node "/customtextmessagepanel" ("_animated" for a sliding text where
// the skin has it), from the client skin in the lobby and from the owning table's skin at a table.

#include "forms/formskin.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/cviewstackcontroller.h"

#include <memory>

namespace Poker::forms
{

template <typename T> class CCustomTextMessagePanelImpl : public T, public CCustomTextMessagePanelBase
{
public:
    CCustomTextMessagePanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* owner, uint32_t tableId,
                                const lum::base::CStringUtf8& text, int seconds, bool animated)
        : T(dataModel, pump, owner, true),
          CCustomTextMessagePanelBase(
              dataModel, tableId, text, seconds, animated,
              std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(T::subsystem(), nullptr)),
              std::unique_ptr<scl::IButton>(scl::IButton::createInstance(T::subsystem(), this)))
    {
        // The text control was created without an event receiver, so link clicks reach
        // linkActivated only after this call.
        m_textStatic->setEventProcessor(this);
    }
    ~CCustomTextMessagePanelImpl() override
    {
        // The view stack goes first because it has this panel as listener and may still be sliding
        // the text. The window is destroyed here, while the text and button objects of the second
        // base class still exist; they are deleted after this body.
        m_viewStack.reset();
        T::destroyWindow();
    }

    lum::base::CStringUtf8 skinPath() const override
    {
        // The node is looked up in the loader chosen by resLoader(), so the same animated message
        // can use "_animated" at one table and the plain node at another.
        lum::base::CStringUtf8 path = "/customtextmessagepanel";
        if (m_animated && resLoader().hasNode(path + "_animated"))
            path = path + "_animated";
        return path;
    }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 panelSkinPath() const override { return skinPath(); }

    gui::CResLoader& resLoader() const override
    {
        // Table id 0 goes straight to the client skin. With a table id, the client skin is still
        // the fallback when the owner's holder is not a poker dialog.
        if (m_tableId != 0)
            if (const gui::IPokerDialog* owner = ownerDialog())
                return owner->resLoader();
        return clientResLoader();
    }
    CLocalizedStringBundle& stringBundle() const override
    {
        if (m_tableId != 0)
            if (const gui::IPokerDialog* owner = ownerDialog())
                return owner->stringBundle();
        return clientStrings();
    }

    void LoadSkin() override
    {
        T::LoadSkin();
        gui::CResLoader& loader = resLoader();
        const lum::base::CStringUtf8 path = skinPath();
        loader.loadStatic(this, -1, path + "/text", 0x40, lum::base::CStringUtf8(), *m_textStatic);
        m_textStatic->setWordWrap(true);
        loader.loadButton(this, kCloseButtonId, path + "/btnclose", 3, lum::base::CStringUtf8(),
                          *m_closeButton, gui::CSkinLS::getText("common-string.button.close"));
        // The control is loaded with an empty text and filled here, because shownText needs the
        // loader and the path to find the link colour.
        scl::WIN(m_textStatic.get())->setText(shownText(loader, path, m_text) + "\n");
    }

    void InitDialog() override
    {
        T::InitDialog();
        // An animated text stays out of this branch: its timer starts in viewStackDidShowView, so
        // the time of the slide does not use up its seconds.
        if (!m_animated)
        {
            scl::WIN(m_textStatic.get())->showWindow(true);
            T::setTimer(kTimerId, 1000, true);
        }
    }

    void PanelShown() override
    {
        T::PanelShown();
        if (m_animated && scl::WIN(m_textStatic.get())->isWindow())
            // The text slides in once the panel is on screen.
            T::postCall(
                [this]
                {
                    m_viewStack = std::make_unique<scl::CViewStackController>();
                    m_viewStack->addListener(this);
                    m_viewStack->slideInView(scl::WIN(m_textStatic.get()), 1);
                },
                true);
    }

    // The window made again (a skin load at the table): the text keeps showing and counting.
    QObject* createPanel(scl::IWindow* parent) override
    {
        // The state has to be read before T::createPanel replaces the window. On the first
        // creation the text has no window yet, so onScreen is false and the normal start applies.
        // A slide that is still running counts as on screen.
        scl::IWindow* text = scl::WIN(m_textStatic.get());
        const bool onScreen =
            text->isWindow() && (!text->isHidden() || (m_viewStack && m_viewStack->isAnimating()));
        // Dropping the controller ends its slide, so no viewStackDidShowView will come from it;
        // the text is therefore shown and the timer started below. m_secondsLeft is not touched:
        // with 12 seconds left before a skin load, the count goes on from 12.
        m_viewStack.reset();
        QObject* object = T::createPanel(parent);
        if (onScreen && text->isWindow())
        {
            text->showWindow(true);
            T::setTimer(kTimerId, 1000, true);
        }
        return object;
    }

    void onTimerFired(scl::CTimer* timer) override
    {
        if (timer == nullptr || timer->id() != kTimerId)
        {
            T::onTimerFired(timer);
            return;
        }
        if (!countDown())
            return;
        // The timer stops before the slide out, so no further tick can start a second close.
        T::killTimer(kTimerId);
        if (!m_animated)
        {
            buttonClicked(m_closeButton.get());
            return;
        }
        T::postCall(
            [this]
            {
                m_viewStack = std::make_unique<scl::CViewStackController>();
                m_viewStack->addListener(this);
                m_viewStack->slideOutView(scl::WIN(m_textStatic.get()), 1);
            },
            true);
    }

    void viewStackDidShowView(scl::CViewStackController* controller, scl::IWindow* view,
                              const scl::CViewStackItemInfo* info, bool animated) override
    {
        // Only the panel's own slide of its own text is handled; other view stacks belong to T.
        // The null test matters because m_viewStack can be null too, and a null controller would
        // then match it.
        if (controller != nullptr && controller == m_viewStack.get() && view == scl::WIN(m_textStatic.get()))
        {
            T::setTimer(kTimerId, 1000, true);
            return;
        }
        T::viewStackDidShowView(controller, view, info, animated);
    }
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override
    {
        if (controller != nullptr && controller == m_viewStack.get() && view == scl::WIN(m_textStatic.get()))
        {
            // The close is posted so that it does not run inside the controller's own callback, as
            // closing can lead to the controller being destroyed.
            T::postCall([this] { buttonClicked(m_closeButton.get()); }, true);
            return;
        }
        T::viewStackDidHideView(controller, view, animated);
    }

    void buttonClicked(scl::IButton* button) override
    {
        // The timer and the slide out pass m_closeButton themselves, so they also meet this id
        // test.
        if (button != nullptr && scl::WIN(button)->ctrlID() == kCloseButtonId)
            T::ClosePanel(0);
    }

    void formClosed(int result) override
    {
        releaseServers();
        T::formClosed(result);
    }

    void queueNotification(const cdm::CNotification* notification) override
    {
        // Pending links are served even while the panel has no window; the base class gets the
        // notification only when there is one.
        handleLinkNotification(notification);
        if (T::isWindow())
            T::queueNotification(notification);
    }

    // The panel's view stack of the slides (null while none runs).
    scl::CViewStackController* viewStack() const { return m_viewStack.get(); }

private:
    const gui::IPokerDialog* ownerDialog() const
    {
        // Gives null when the holder is null or is not a poker dialog, which the callers take as
        // "use the client's".
        return dynamic_cast<const gui::IPokerDialog*>(T::m_ownerHolder);
    }

    std::unique_ptr<scl::CViewStackController> m_viewStack;
};

} // namespace Poker::forms
