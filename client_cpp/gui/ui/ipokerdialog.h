#pragma once

#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "gui/base/cskinls.h"
#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"
#include "scl/private/qtviewstackanimatorbase.h"
#include "scl/ui/cviewstackcontroller.h"

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QObject;

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm

namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::scl
{
class IForm;
class IMenu;
class IStatic;
class IWindow;
} // namespace Poker::scl

namespace Poker::gui
{

class CPokerDialogsHolder;
class CResLoader;
class IDialogServices;
class IPokerPanel;

// The base of every dialog and panel: its place among the live dialogs, its start-up
// from the skin, notifications, posted calls and caption. The window half is the form
// the implementation template joins to it; a dialog that is no window still works
// (no caption, no window-bound calls).
class IPokerDialog : public cc::IQueuedNotificationSink,
                     public CSkinLS,
                     public scl::IViewStackControllerEvents
{
public:
    ~IPokerDialog() override;

    static bool isPokerDialog(const IPokerDialog* dialog);
    // The application services every dialog reports to; may be null (nothing reported).
    static void setServices(IDialogServices* services) { s_services = services; }
    static IDialogServices* services() { return s_services; }

    // Notifications: dispatch by kind, then EnableControls unless the handler destroyed
    // the dialog's window.
    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return 1024; }
    void setRequestsPending(bool) override {}

    virtual CResLoader& resLoader() const = 0;
    virtual lum::base::CStringUtf8 captionControlPath() const { return "/st-caption"; }
    virtual lum::base::CStringUtf8 captionText() const;
    virtual lum::base::CStringUtf8 imagesPath() const { return skinPath() + "/img"; }
    virtual lum::base::CStringUtf8 skinPath() const = 0;
    virtual lum::base::CStringUtf8 placementKey() const = 0;
    virtual int dialogObjectId() const { return 0; }

    // Start-up once the form's window exists: sizes, skin, screen view, registration,
    // notifications. A failing step restores the layout flag and the loader's scaling.
    virtual void InitDialog();
    virtual void ReloadSkin(bool updateScale);
    virtual void ApplySkin();
    virtual void LoadSkin();
    virtual void LoadSkinBackground();
    virtual void LoadCaption();
    virtual void SetBackgroundHidden(bool hidden);
    virtual void ApplyManualResize(bool manualResize);
    virtual bool LoadBorderless();
    virtual void EnableControls();
    virtual void LoadSizes();
    virtual void LoadDefaultSize();
    virtual void ApplyMinSize();
    virtual void UpdateResLoaderScale(CResLoader& loader);
    // Every single "&" doubled, so that a caption shows it instead of a mnemonic.
    virtual lum::base::CStringUtf8 EscapeCaption(const lum::base::CStringUtf8& text) const;

    // Handlers of the dispatched kinds.
    // The lobby's connection: lost on a first disconnect covers a top-level dialog whose
    // skin has "disconnect_panel"; back again removes the cover at once.
    virtual void onNTConnected(const cdm::CNotification* notification);
    virtual void onNTDisconnected(const cdm::CNotification* notification);
    virtual bool NeedDisconnectPanel(const cdm::CNotification* notification);
    IPokerPanel* disconnectPanel() const { return m_disconnectPanel; }
    virtual void onNTLocaleChanged();
    // Kind 5: reloads the skin when AcceptSkinChange takes the notice; errors end in a box.
    virtual void onNTSkinChanged(const cdm::CNotification* notification);
    // "intParam" 0 (client skin) always, 1 (background theme) with a "bg-theme" node.
    virtual bool AcceptSkinChange(const cdm::CNotification* notification);
    // Kinds 68 and 69: a dialog announced its showing or hiding (see PostWillShowHide).
    virtual void onNTWillShowHide(const cdm::CNotification* notification);
    virtual void onNTDeviceOrientationChanged(const cdm::CNotification* notification);
    // 1 portrait, 2 landscape.
    virtual void DeviceOrientationDidChange(int /*orientation*/) {}

    // One action to run later; storing another replaces it. It runs once and may store
    // a new one while it runs.
    void setDeferredAction(const std::function<void()>& action) { m_deferredAction = action; }
    bool hasDeferredAction() override { return bool(m_deferredAction); }
    void runDeferredAction() override;
    void clearDeferredAction() override { dropDeferredAction(); }
    void dropDeferredAction() { m_deferredAction = nullptr; }
    // Throttling of costly EnableControls work: milliseconds since the last mark.
    unsigned msSinceEnableControls() const;
    void markEnableControls() { m_lastEnableTime = steadyNow(); }
    // The steady clock the dialogs read (tests set their own; null restores the system's).
    static void setSteadyClock(std::function<std::chrono::steady_clock::time_point()> clock);
    static std::chrono::steady_clock::time_point steadyNow();

    // True when the skin has the control's node under this dialog's; otherwise the control's
    // window, if any, is destroyed (a control the new skin lacks goes away).
    bool checkControlNode(const lum::base::CStringUtf8& relativePath, scl::IWindow* control);

    // The skin's look of a menu bar ("menubar") and of a menu and its sub-menus ("menu").
    virtual void CustomizeMenuBar(scl::IMenu& menuBar);
    virtual void CustomizeMenuItems(scl::IMenu& menu);

    // A band of controls that folds away: hidden, the controls below it moved up, the
    // dialog (with m_resizeWithBand) shortened and its background cut.
    void AddExpandingControl(scl::IWindow* control);
    void SetExpandingBoundaryControl(scl::IWindow* control);
    void UpdateExpandingDelta();
    // Folds the band when any of its controls shows, unfolds it otherwise.
    virtual void ResizeControls();
    // ResizeControls at a player's fold or unfold, then, once the band's own posted calls ran, the
    // form's background placed to the height the band left the window.
    void refoldBand();
    virtual void StretchBackground(bool folded);
    virtual void onViewStackResized(scl::CViewStackController* controller, scl::IWindow* view);
    void viewStackDidResizeView(scl::CViewStackController* controller, scl::IWindow* view,
                                bool /*animated*/) override
    {
        onViewStackResized(controller, view);
    }
    int expandDelta() const { return m_expandDelta; }
    const std::vector<scl::IWindow*>& expandingControls() const { return m_expandingControls; }
    void setResizeWithBand(bool on) { m_resizeWithBand = on; }
    // The content size the form was laid out for (0 x 0: none yet).
    void setStoredContentSize(const scl::CSize& size) { m_storedContentSize = size; }
    const scl::CSize& storedContentSize() const { return m_storedContentSize; }

    void enableControlsNow();
    void updateResLoaderScale();
    void loadAdditionalSpace();

    // Queues work for the GUI thread: one zero-delay batch runs the calls posted before it
    // in order; calls posted while it runs go to the next batch. A call that destroys the
    // dialog ends its batch. An empty function is refused (logged).
    void postCall(const std::function<void()>& call, bool onlyWhileWindowExists);
    bool hasPostedCalls() const { return !m_postedCalls.empty(); }
    // The window is gone: the calls bound to it are dropped.
    void dropWindowBoundCalls();

    // Announces to every dialog that this one will show or hide: kind 68 or 69 on the
    // data model's queue, "tag" this dialog's address in upper-case hex, "intParam" 1 for a
    // top-level window, the requester the root window's dialog. A repeated state is not sent.
    void PostWillShowHide(bool show);
    // Counts, per announcing panel of this dialog's top-level window, shows minus hides.
    // The announcer may be dead (a late hide): overrides test isPokerDialog before using it.
    virtual void WillShowHide(bool show, bool announcerIsTopLevel, IPokerDialog* root,
                              IPokerDialog* announcer);
    // The announcer's count (0 without an entry), and whether it has an entry.
    int shownPanelCount(const IPokerDialog* announcer) const;
    bool hasShownPanelEntry(const IPokerDialog* announcer) const;

    // Closes the dialog's form with the result on a later turn, once its message boxes and
    // modal child dialogs are gone (closed here, then tried again).
    void closeDialog(int result);

    // Makes a panel with the factory and loads it from the skin into the parent; null when
    // the factory gives none or its window could not be made. The caller owns the result.
    // XML errors are caught (an error box when showErrors). An empty factory throws.
    IPokerPanel* createPanel(scl::IWindow* parent, const std::function<IPokerPanel*()>& factory, bool attach,
                             bool showErrors);
    // Opens the panel in this window's parent when the pointer is null, closes it otherwise
    // (animated: its close starts; else it is destroyed).
    void togglePanel(bool animated, IPokerPanel*& panel, const std::function<IPokerPanel*()>& factory);
    // Nulls the pointer, closes the panel's form with -1 while its window exists, deletes it.
    static void destroyPanel(IPokerPanel*& panel);
    bool isBandShown() const;

    const scl::CSize& minSize() const { return m_minSize; }
    const scl::CSize& originalSize() const { return m_originalSize; }
    void setOriginalSize(const scl::CSize& size) { m_originalSize = size; }
    const scl::CSize& effectiveMinSize() const { return m_effectiveMinSize; }
    const scl::CSize& additionalSpace() const { return m_additionalSpace; }
    bool reservesAdditionalWidth() const { return m_useAdditionalWidth; }
    bool reservesAdditionalHeight() const { return m_useAdditionalHeight; }
    scl::IStatic* captionStatic() const { return m_captionStatic.get(); }
    scl::IStatic* logoStatic() const { return m_logoStatic.get(); }
    cc::CNotificationSink& notificationSink() { return m_notificationSink; }
    cc::CNotificationPump* notificationPump() const { return m_notificationPump; }

    // The window and form views of this dialog (null while it is none).
    scl::IWindow* dialogWindow() const;
    scl::IForm* dialogForm() const;
    // A panel's slide or fade (in or out) is running: its window is not yet where it settles.
    bool isPanelAnimating() const;
    // The controller running that slide or fade (null when none has run since the last show or
    // close); its listeners hear when the panel has come to rest.
    scl::CViewStackController* panelAnimation() const { return m_panelAnimation.get(); }

protected:
    IPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                 CPokerDialogsHolder* ownerHolder, bool sinkFlag);

    // The available area and the full size of the screen the dialog starts on.
    virtual scl::CSize availableScreenSize() const;
    virtual scl::CSize fullScreenSize() const;
    // Window frame: window less client rectangle (8 x 20 without a window or when negative).
    virtual scl::CSize frameSize() const;
    // The statics of the caption and the logo (the template makes them for its back end).
    void setCaptionStatics(std::unique_ptr<scl::IStatic> logo, std::unique_ptr<scl::IStatic> caption);
    bool isPanelWithWindow() const;
    bool isDialogWithWindow() const;

    CPokerDialogsHolder* m_ownerHolder;
    cc::CNotificationPump* m_notificationPump;
    scl::CSize m_additionalSpace;
    bool m_useAdditionalWidth = true;
    bool m_useAdditionalHeight = true;
    bool m_formFlag = false;
    bool m_skinFlag = false;
    bool m_closeOnEscape = false;
    bool m_lastAnnouncedShown = false;
    std::unordered_map<IPokerDialog*, int> m_shownPanelCounts;
    scl::CSize m_minSize;
    scl::CSize m_originalSize;
    scl::CSize m_effectiveMinSize;
    std::unique_ptr<scl::CViewStackController> m_panelAnimation;
    std::vector<scl::IWindow*> m_expandingControls;
    scl::IWindow* m_expandingBoundary = nullptr;
    int m_expandDelta = 0;
    // What the last fold took off the minimum height (no more than it held above 0); an unfold
    // gives that back (-1: no fold yet, an unfold adds the whole band).
    int m_minHeightFolded = -1;
    bool m_resizeWithBand = true;
    std::unique_ptr<scl::IStatic> m_logoStatic;
    std::unique_ptr<scl::IStatic> m_captionStatic;
    IPokerPanel* m_disconnectPanel = nullptr;
    cc::CNotificationSink m_notificationSink;
    // The content size the skin was last laid out for after a live resize (0 x 0: none).
    scl::CSize m_storedContentSize;
    // Layout at the skin's original size while loading (read by the forms' layout).
    bool m_layoutAtOriginalSize = false;
    std::function<void()> m_deferredAction;
    std::chrono::steady_clock::time_point m_lastEnableTime;
    // A fold or unfold suspended the form's event watcher until its background is done.
    bool m_bandSuspendedWatcher = false;

private:
    struct CPostedCall
    {
        std::function<void()> call;
        bool onlyWhileWindowExists;
    };
    void runPostedCalls();
    void restoreAfterFailedLoad();

    std::list<CPostedCall> m_postedCalls;
    // Owns the pending zero-delay timer: destroying it cancels the batch.
    std::unique_ptr<QObject> m_postedCallTimer;

    static std::unordered_set<const IPokerDialog*> s_pokerDialogs;
    static IDialogServices* s_services;
};

} // namespace Poker::gui
