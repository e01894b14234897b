/*
 * Runs the part of a poker dialog that does not depend on the widget back end: it loads the skin
 * and its scaling, answers notifications, opens child panels and defers calls. It reaches its own
 * window and form by dynamic casts, so either may be absent. InitDialog works out the sizes, loads
 * the skin and then attaches to notifications; ReloadSkin and ApplySkin repeat the load later. The
 * loader's scaling is set for a load and reset afterwards, on failure too, though a panel leaves
 * that to its opener. A static set of live dialogs tells whether a pointer still holds.
 */
#include "gui/ui/ipokerdialog.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/idialogservices.h"
#include "gui/ui/idisconnectpanel.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/private/qtviewstackanimatorbase.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;

// The constructor adds the address and the destructor takes it out, so a pointer that may be stale
// can be tested without being dereferenced.
std::unordered_set<const IPokerDialog*> IPokerDialog::s_pokerDialogs;
// May be null: InitDialog then reports no screen view and LoadSkin acts as for level 0.
IDialogServices* IPokerDialog::s_services = nullptr;

namespace
{

lum::base::logging::CLogger s_pokerDialogLogger("GUI.PokerDialog");

constexpr auto kOneDay = std::chrono::hours(24);

// Halves go away from zero, so 607.5 gives 608.
int roundToInt(double v)
{
    return int(std::lround(v));
}

// A size read as a position: complete only when both "w" and "h" were given.
bool readSize(const CResLoader& loader, const CXmlElem& element, scl::CSize& size)
{
    if (element.isNull())
        return false;
    scl::CPosition position;
    loader.getPositionFromNode(element, position, element.name());
    // One side alone counts as no size, and `size` keeps the caller's value.
    if (!position.fixedWidth || !position.fixedHeight)
        return false;
    size = scl::CSize(position.width, position.height);
    return true;
}

// The size of the "pos" child of `element`.
bool readPosSize(const CResLoader& loader, const CXmlElem& element, scl::CSize& size)
{
    return !element.isNull() && readSize(loader, element.findChild("pos"), size);
}

// Restores the loader's scaling pair when it leaves scope.
class CScalingKeeper
{
public:
    // The pair is copied at construction, so a return and a throw both undo what the scope
    // changed.
    explicit CScalingKeeper(CResLoader& loader)
        : m_loader(loader), m_design(loader.designSize()), m_target(loader.targetSize())
    {
    }
    ~CScalingKeeper() { m_loader.setScaling(m_design, m_target); }

private:
    CResLoader& m_loader;
    scl::CSize m_design;
    scl::CSize m_target;
};

} // namespace

IPokerDialog::IPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           CPokerDialogsHolder* ownerHolder, bool sinkFlag)
    : m_ownerHolder(ownerHolder), m_notificationPump(pump), m_notificationSink(dataModel, pump, sinkFlag),
      m_lastEnableTime(steadyNow() - kOneDay)
{
    m_shownPanelCounts.max_load_factor(1.0f);
    SCL_ASSERT(!isPokerDialog(this));
    s_pokerDialogs.insert(this);
}

// Deleting the timer's context cancels a pending runPostedCalls, whose lambda holds a bare `this`.
IPokerDialog::~IPokerDialog()
{
    m_postedCallTimer.reset();
    m_postedCalls.clear();
    const auto it = s_pokerDialogs.find(this);
    SCL_ASSERT(it != s_pokerDialogs.end());
    if (it != s_pokerDialogs.end())
        s_pokerDialogs.erase(it);
}

// Only looks the address up, so a dangling pointer may be passed. A new dialog built at the same
// address does match.
bool IPokerDialog::isPokerDialog(const IPokerDialog* dialog)
{
    return dialog && s_pokerDialogs.count(dialog) != 0;
}

// Casts across to the window part that the concrete class adds. While this class's own constructor
// or destructor runs, that part cannot be reached and the result is null.
scl::IWindow* IPokerDialog::dialogWindow() const
{
    return dynamic_cast<scl::IWindow*>(const_cast<IPokerDialog*>(this));
}

bool IPokerDialog::isPanelAnimating() const
{
    return m_panelAnimation && m_panelAnimation->isAnimating();
}

scl::IForm* IPokerDialog::dialogForm() const
{
    return dynamic_cast<scl::IForm*>(const_cast<IPokerDialog*>(this));
}

// Needs a created window as well: a panel whose window does not exist yet gives false.
bool IPokerDialog::isPanelWithWindow() const
{
    const scl::IForm* form = dialogForm();
    const scl::IWindow* window = dialogWindow();
    return form && window && form->isPanel() && window->isWindow();
}

bool IPokerDialog::isDialogWithWindow() const
{
    const scl::IForm* form = dialogForm();
    const scl::IWindow* window = dialogWindow();
    return form && window && form->isDialog() && window->isWindow();
}

CStringUtf8 IPokerDialog::captionText() const
{
    CStringUtf8 title;
    if (const scl::IWindow* window = dialogWindow())
        window->getText(title);
    return title;
}

// ---- notifications

void IPokerDialog::queueNotification(const cdm::CNotification* notification)
{
    scl::IWindow* window = dialogWindow();
    const bool isWindow = window && window->isWindow();
    // A handler may destroy the window and this dialog with it; the guard is then null and the
    // method returns without touching a member. Without a window the guard is null from the start,
    // which is why isWindow is tested too.
    QPointer<QObject> guard(isWindow ? window->qObject() : nullptr);
    switch (notification->kind())
    {
    case cdm::CNotification::ntConnected:
        onNTConnected(notification);
        break;
    case cdm::CNotification::ntDisconnected:
        onNTDisconnected(notification);
        break;
    case cdm::CNotification::ntLocaleChanged:
        onNTLocaleChanged();
        break;
    case cdm::CNotification::ntSkinChanged:
        onNTSkinChanged(notification);
        break;
    case cdm::CNotification::ntWillShow:
    case cdm::CNotification::ntWillHide:
        onNTWillShowHide(notification);
        break;
    case cdm::CNotification::ntDeviceOrientationChanged:
        onNTDeviceOrientationChanged(notification);
        break;
    default:
        break;
    }
    if (isWindow && guard.isNull())
        return;
    EnableControls();
}

// Repaints are held off during the reload. A standard exception ends here as a message, so that
// updates and the cursor are restored on that path as well.
void IPokerDialog::onNTLocaleChanged()
{
    scl::IWindow* window = dialogWindow();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (window)
        window->setUpdatesEnabled(false);
    try
    {
        ReloadSkin(true);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_pokerDialogLogger, CStringUtf8("Skin reload failed: ") + e.what());
        if (scl::IForm* form = dialogForm())
            form->showError(errorText(e), "Kav Poker");
    }
    if (window)
        window->setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

void IPokerDialog::EnableControls()
{
    if (!m_captionStatic)
        return;
    scl::IWindow* caption = WIN(m_captionStatic.get());
    if (!caption->isWindow())
        return;
    // The title is compared with the label first, so an unchanged one causes no setText.
    const CStringUtf8 text = EscapeCaption(captionText());
    CStringUtf8 current;
    caption->getText(current);
    if (current != text)
        caption->setText(text);
}

void IPokerDialog::enableControlsNow()
{
    // Dated a day back, as in the constructor, so that the last refresh counts as long past.
    m_lastEnableTime = steadyNow() - kOneDay;
    EnableControls();
}

// ---- posted calls

void IPokerDialog::postCall(const std::function<void()>& call, bool onlyWhileWindowExists)
{
    // Calling an empty std::function throws, so it is refused here instead of failing later in the
    // batch.
    if (!call)
    {
        LUM_LOG_ERROR(s_pokerDialogLogger, "postCall: an empty function is refused");
        return;
    }
    m_postedCalls.push_back(CPostedCall{call, onlyWhileWindowExists});
    // One timer serves the whole queue: three calls posted in a row run in one batch, in order.
    if (m_postedCallTimer)
        return;
    // The single-shot timer is cancelled with its context object.
    m_postedCallTimer = std::make_unique<QObject>();
    QTimer::singleShot(0, m_postedCallTimer.get(), [this] { runPostedCalls(); });
}

void IPokerDialog::runPostedCalls()
{
    // The context may not die inside its own timer's call: it goes later.
    if (m_postedCallTimer)
        m_postedCallTimer.release()->deleteLater();
    // Swapped out so that a call which posts another fills a new list with a new timer. A retry
    // from closeDialog thus waits for a later turn of the event loop instead of prolonging this
    // one.
    std::list<CPostedCall> batch;
    batch.swap(m_postedCalls);
    for (CPostedCall& entry : batch)
    {
        // Tested just before the call, since an earlier entry may have destroyed the window.
        if (entry.onlyWhileWindowExists)
        {
            const scl::IWindow* window = dialogWindow();
            if (!window || !window->isWindow())
                continue;
        }
        try
        {
            entry.call();
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_pokerDialogLogger, CStringUtf8("A posted call failed: ") + e.what());
        }
        // The call may have deleted this dialog. The batch is local and the lookup static, so no
        // member is read before the return.
        if (!isPokerDialog(this))
            return;
    }
}

// Affects the queue, not a batch already swapped out; there runPostedCalls tests the window
// itself. With nothing left, deleting the context cancels the timer.
void IPokerDialog::dropWindowBoundCalls()
{
    m_postedCalls.remove_if([](const CPostedCall& entry) { return entry.onlyWhileWindowExists; });
    if (m_postedCalls.empty())
        m_postedCallTimer.reset();
}

// Only a top-level window qualifies, so panels nested in it do not each raise a cover of their
// own.
bool IPokerDialog::NeedDisconnectPanel(const cdm::CNotification* notification)
{
    if (notification->getTag() != "lobby")
        return false;
    scl::IWindow* window = dialogWindow();
    if (!window || !window->isWindow() || !window->isTopLevel())
        return false;
    return resLoader().hasNode(skinPath() + "/disconnect_panel");
}

void IPokerDialog::onNTDisconnected(const cdm::CNotification* notification)
{
    if (notification->getParamAsInt("firstDisconnect") == 0 || !NeedDisconnectPanel(notification))
        return;
    if (!m_disconnectPanel)
    {
        scl::IWindow* window = dialogWindow();
        const int subsystem = window->subsystem();
        const CStringUtf8 path = skinPath() + "/disconnect_panel";
        cdm::IClientSessionState* dataModel = m_notificationSink.dataModelPtr();
        cc::CNotificationPump* pump = m_notificationPump;
        // The cover becomes a child of this window at its current scale. The factory looks at
        // m_disconnectPanel again when it runs, so a cover set in the meantime is reused.
        m_disconnectPanel = createPanel(
            window,
            [this, subsystem, dataModel, pump, path]
            {
                return m_disconnectPanel ? m_disconnectPanel
                                         : forms::IDisconnectPanel::create(subsystem, dataModel, pump, path);
            },
            true, true);
        if (!m_disconnectPanel)
            return;
    }
    // Also reached when a cover from an earlier notification is still there; it is then shown
    // again.
    m_disconnectPanel->PanelShown();
}

void IPokerDialog::onNTConnected(const cdm::CNotification* notification)
{
    if (notification->getTag() != "lobby" || !m_disconnectPanel)
        return;
    scl::IWindow* window = dialogWindow();
    if (!window || !window->isWindow() || !window->isTopLevel())
        return;
    // This nulls the pointer, so the next disconnect builds a new cover.
    destroyPanel(m_disconnectPanel);
}

// A repeat of the last announced state is dropped, so shows and hides alternate and the counts
// kept by WillShowHide balance. The message carries this dialog's address as its tag, whether it
// is top-level as its integer, and its root dialog as the requester.
void IPokerDialog::PostWillShowHide(bool show)
{
    if (show == m_lastAnnouncedShown)
        return;
    m_lastAnnouncedShown = show;
    auto* source = dynamic_cast<cdm::INotificationSource*>(m_notificationSink.dataModelPtr());
    if (!source)
    {
        LUM_LOG_ERROR(s_pokerDialogLogger, "PostWillShowHide: the data model has no notification queue");
        return;
    }
    auto n = std::make_unique<cdm::CNotification>(show ? cdm::CNotification::ntWillShow
                                                       : cdm::CNotification::ntWillHide);
    // Two hex digits for each byte and the closing zero: 17 characters with 8-byte pointers.
    char tag[2 * sizeof(void*) + 1];
    std::snprintf(tag, sizeof tag, "%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(this)));
    n->setTag(tag);
    scl::IWindow* window = dialogWindow();
    const bool hasWindow = window && window->isWindow();
    n->setIntParam(hasWindow && window->isTopLevel() ? 1 : 0);
    // Stays null when the root window is not a live poker dialog; WillShowHide then ignores the
    // message.
    IPokerDialog* root = nullptr;
    if (hasWindow)
        if (auto* rootDialog = dynamic_cast<IPokerDialog*>(window->rootWindow(false));
            isPokerDialog(rootDialog))
            root = rootDialog;
    n->setRequester(root);
    source->notificationQueue().push(std::move(n));
}

void IPokerDialog::onNTWillShowHide(const cdm::CNotification* notification)
{
    const bool show = notification->kind() == cdm::CNotification::ntWillShow;
    const std::string tag = notification->getTag().c_str();
    // Reverses the tag made by PostWillShowHide: "1F40" becomes 0x1F40. The check for hex digits
    // comes first because strtoull would also take blanks, a sign or a prefix. Any other tag
    // leaves 0, and a show is then dropped.
    std::uintptr_t address = 0;
    if (!tag.empty() && tag.size() <= 2 * sizeof(void*) &&
        tag.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
        address = static_cast<std::uintptr_t>(std::strtoull(tag.c_str(), nullptr, 16));
    // May point to a destroyed dialog, so it is only compared and used as a key, never
    // dereferenced.
    auto* announcer = reinterpret_cast<IPokerDialog*>(address);
    // A show from a dialog that is gone is dropped; its hide still lowers the count kept
    // under its address.
    if (announcer && !isPokerDialog(announcer) && show)
        return;
    if (!announcer && show)
        return;
    const bool topLevel = notification->getIntParam() != 0;
    auto* root = static_cast<IPokerDialog*>(const_cast<void*>(notification->requester()));
    // The requester is a raw pointer too. A stale one drops the message, hides included.
    if (root && !isPokerDialog(root))
        return;
    WillShowHide(show, topLevel, root, announcer);
}

// Counts the shows of each announcer that shares this dialog's root; its own messages and those of
// top-level windows are left out. Two shows and one hide from the same announcer leave a count of
// 1.
void IPokerDialog::WillShowHide(bool show, bool announcerIsTopLevel, IPokerDialog* root,
                                IPokerDialog* announcer)
{
    if (announcer == this || announcerIsTopLevel)
        return;
    if (!root || !isPokerDialog(root))
        return;
    if (root != this)
    {
        scl::IWindow* window = dialogWindow();
        if (!window || !window->isWindow() || dynamic_cast<IPokerDialog*>(window->rootWindow(false)) != root)
            return;
    }
    if (show)
    {
        ++m_shownPanelCounts[announcer];
        return;
    }
    // A hide without a counted show is ignored, so no count falls below zero. The entry goes at
    // zero, which makes hasShownPanelEntry false again and gives a later dialog at that address a
    // fresh start.
    const auto it = m_shownPanelCounts.find(announcer);
    if (it == m_shownPanelCounts.end())
        return;
    if (it->second > 0)
        --it->second;
    if (it->second == 0)
        m_shownPanelCounts.erase(it);
}

int IPokerDialog::shownPanelCount(const IPokerDialog* announcer) const
{
    const auto it = m_shownPanelCounts.find(const_cast<IPokerDialog*>(announcer));
    return it == m_shownPanelCounts.end() ? 0 : it->second;
}

bool IPokerDialog::hasShownPanelEntry(const IPokerDialog* announcer) const
{
    return m_shownPanelCounts.count(const_cast<IPokerDialog*>(announcer)) != 0;
}

// Closes in stages: native message boxes, then visible modal child dialogs, then the form. After
// each of the first two the method posts itself again, so that nested dialogs can unwind before
// their parent goes. The calls are bound to the window, so a retry lapses once the window is gone.
void IPokerDialog::closeDialog(int result)
{
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    if (!form || !window)
        return;
    if (form->hasNativeMessageBoxes())
    {
        // A hidden window's boxes close too: otherwise the retry would never end.
        form->closeNativeMessageBoxes();
        if (window->isWindow() && window->isVisible())
            window->showWindow(false);
        postCall([this, result] { closeDialog(result); }, true);
        return;
    }
    bool rejected = false;
    if (QObject* object = window->isWindow() ? window->qObject() : nullptr)
    {
        for (QObject* child : object->children())
        {
            auto* modal = qobject_cast<QDialog*>(child);
            if (modal && modal->isModal() && modal->isVisible())
            {
                // 0 is QDialog::Rejected, so code waiting on the dialog sees a cancel.
                modal->done(0);
                rejected = true;
            }
        }
    }
    if (rejected)
    {
        postCall([this, result] { closeDialog(result); }, true);
        return;
    }
    // Even with nothing in the way the form closes from the event loop, not inside the caller,
    // which may still be using the dialog.
    postCall([form, result] { form->closeForm(result); }, true);
}

// Gives a loaded panel that the caller owns, or null when the factory makes none or no window
// results. An XML error is dealt with here; any other exception goes on to the caller after the
// panel is deleted.
IPokerPanel* IPokerDialog::createPanel(scl::IWindow* parent, const std::function<IPokerPanel*()>& factory,
                                       bool attach, bool showErrors)
{
    CResLoader& loader = resLoader();
    bool scaledHere = false;
    // A scaling already in force is used as it stands and left to whoever set it.
    if (attach && !loader.isScaled())
    {
        UpdateResLoaderScale(loader);
        scaledHere = true;
    }
    // Its destructor resets the scaling on each way out below, whether a return or a throw.
    struct CResetScaling
    {
        CResLoader& loader;
        bool active;
        ~CResetScaling()
        {
            if (active)
                loader.resetScaling();
        }
    } resetScaling{loader, scaledHere};

    IPokerPanel* panel = factory();
    if (!panel)
        return nullptr;
    auto* window = dynamic_cast<scl::IWindow*>(panel);
    auto* form = dynamic_cast<scl::IForm*>(panel);
    SCL_ASSERT(window && form);
    try
    {
        loader.loadControl(parent, -1, 0, panel);
        if (attach)
            panel->adjustForMenuBar(parent);
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        LUM_LOG_ERROR(s_pokerDialogLogger, CStringUtf8("Panel load failed: ") + e.what());
        if (showErrors)
            if (scl::IForm* own = dialogForm())
                own->showNativeMessageBox(scl::IForm::Critical, errorText(e), "Kav Poker", false, false,
                                          CStringUtf8(), false, scl::IForm::emptyCallback);
        if (window->isWindow())
            form->closeForm(-1);
    }
    catch (...)
    {
        // Other errors leave to the caller, without the half-made panel.
        if (window->isWindow())
            form->closeForm(-1);
        delete panel;
        throw;
    }
    // A live window is the sign of a successful load; without one the object is of no use and is
    // deleted.
    if (window->isWindow())
        return panel;
    delete panel;
    return nullptr;
}

// `panel` is the caller's own pointer: opening fills it and an immediate close nulls it through
// destroyPanel. An animated close only calls ClosePanel, and the pointer is not cleared here.
void IPokerDialog::togglePanel(bool animated, IPokerPanel*& panel,
                               const std::function<IPokerPanel*()>& factory)
{
    if (panel)
    {
        if (animated)
            panel->ClosePanel(0);
        else
            destroyPanel(panel);
        return;
    }
    scl::IWindow* own = dialogWindow();
    // The panel goes into this dialog's parent, beside the dialog and not inside it.
    scl::IWindow* parent = own ? own->parentWindow(true) : nullptr;
    panel = createPanel(parent, factory, true, true);
    if (!panel)
        return;
    if (own && own->isWindow())
    {
        // The menu bar lies inside the window: the panel moves down by it once, here only
        // when loading it into the parent did not.
        const int menuHeight = scl::menuBarHeightOf(own->rootWindow(true));
        // With a menu bar of 24 in the root window and none in the parent, a panel loaded at y 10
        // moves to 34.
        if (menuHeight > 0 && scl::menuBarHeightOf(parent) <= 0)
        {
            scl::CPosition moved = panel->position();
            moved.y += menuHeight;
            panel->setPosition(moved);
        }
    }
    if (animated)
        panel->PanelShown();
    else
        dynamic_cast<scl::IWindow*>(panel)->showWindowImmediately(true);
}

void IPokerDialog::destroyPanel(IPokerPanel*& panel)
{
    if (!panel)
        return;
    // `panel` refers to the caller's pointer, hence the copy. The pointer is cleared before the
    // close, so code that runs during it finds no panel to use or delete again.
    IPokerPanel* doomed = panel;
    panel = nullptr;
    auto* window = dynamic_cast<scl::IWindow*>(doomed);
    auto* form = dynamic_cast<scl::IForm*>(doomed);
    if (window && form && window->isWindow())
        form->closeForm(-1);
    delete doomed;
}

// One visible control is enough. A dialog without such controls has nothing to fold, so it counts
// as shown.
bool IPokerDialog::isBandShown() const
{
    if (m_expandingControls.empty())
        return true;
    for (const scl::IWindow* control : m_expandingControls)
        if (!control->isHidden())
            return true;
    return false;
}

// ---- start-up and skin

void IPokerDialog::restoreAfterFailedLoad()
{
    m_layoutAtOriginalSize = false;
    // A panel loads under the scaling its opener set, so the reset is left to the opener, as with
    // the guard in createPanel.
    if (!isPanelWithWindow())
        resLoader().resetScaling();
}

// The order matters: the borderless style comes before LoadDefaultSize measures the frame,
// LoadSizes supplies the original size that scaling starts from, and the minimum waits for the
// skin because it adds the form's offset and menu bar.
void IPokerDialog::InitDialog()
{
    SCL_ASSERT(m_notificationSink.dataModelPtr() != nullptr);
    try
    {
        LoadBorderless();
        LoadSizes();
        LoadDefaultSize();
        m_layoutAtOriginalSize = true;
        LoadSkin();
        ApplyMinSize();
        m_layoutAtOriginalSize = false;
    }
    catch (...)
    {
        restoreAfterFailedLoad();
        throw;
    }
    const bool panel = isPanelWithWindow();
    if (!panel)
        resLoader().resetScaling();
    scl::IForm* form = dialogForm();
    // Controls the skin places on a main window stay above its central widget.
    if (form && !form->isDialog() && !form->isPanel() && dialogWindow()->subsystem() == 0)
    {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(dialogWindow()->qObject());
            mainWindow && mainWindow->centralWidget())
            mainWindow->centralWidget()->lower();
    }
    if (!panel)
    {
        if (form)
            form->centerOnScreen();
        if (s_services)
        {
            CStringUtf8 name = "dlg_";
            const CStringUtf8 path = skinPath();
            // Slashes are left out: a path of "/a/b" is reported as "dlg_ab".
            for (const char* c = path.c_str(); *c; ++c)
                if (*c != '/')
                    name += CStringUtf8(c, 1);
            s_services->reportScreenView(name);
        }
    }
    if (!isDialogWithWindow() && m_ownerHolder)
        m_ownerHolder->registerPokerDialog(this, placementKey());
    enableControlsNow();
    // Attached last, so no notification reaches a half-loaded dialog; a failed load throws before
    // this point.
    m_notificationSink.attachNotifications(this);
}

void IPokerDialog::loadAdditionalSpace()
{
    const CStringUtf8 path = skinPath() + "/additional_space";
    CResLoader& loader = resLoader();
    // Cleared first, so that a skin without the node, or with only one of its attributes, does not
    // keep the previous skin's space.
    m_additionalSpace = scl::CSize();
    if (!loader.hasNode(path))
        return;
    int value = 0;
    if (loader.getIntAttribute(path, "w", value))
        m_additionalSpace.width = value;
    value = 0;
    if (loader.getIntAttribute(path, "h", value))
        m_additionalSpace.height = value;
}

void IPokerDialog::LoadSkin()
{
    m_skinFlag = false;
    loadAdditionalSpace();
    // Level 0, or no service to ask, puts the additional space to use; any other level gives it
    // up.
    const bool reserve = s_services ? s_services->playerLevel() == 0 : true;
    m_useAdditionalWidth = reserve;
    m_useAdditionalHeight = reserve;
    LoadSkinBackground();
}

// Only the flags change; m_additionalSpace keeps its values, so passing false brings the space
// back. The next LoadSkin sets the flags again from the player's level.
void IPokerDialog::SetBackgroundHidden(bool hidden)
{
    m_useAdditionalWidth = !hidden;
    m_useAdditionalHeight = !hidden;
    if (scl::IForm* form = dialogForm())
        form->layoutBackground();
}

void IPokerDialog::LoadSkinBackground()
{
    scl::IForm* form = dialogForm();
    if (!form)
        return;
    // Comes first, so that m_manualResize is read after the skin has been applied to the form.
    resLoader().loadFormBackground(skinPath(), *form);
    ApplyManualResize(form->m_manualResize);
    LoadCaption();
    // Lowered after the caption is loaded, so the background stays beneath it.
    if (scl::IWindow* background = form->backgroundControl(); background && background->isWindow())
        background->lower();
}

void IPokerDialog::ApplyManualResize(bool manualResize)
{
    if (manualResize)
        return;
    if (scl::IForm* form = dialogForm())
        form->applyFixedWindowFlags();
}

// Takes over both labels. LoadCaption loads the skin into them, and a null one is skipped.
void IPokerDialog::setCaptionStatics(std::unique_ptr<scl::IStatic> logo,
                                     std::unique_ptr<scl::IStatic> caption)
{
    m_logoStatic = std::move(logo);
    m_captionStatic = std::move(caption);
}

// Runs on a reload too: a label whose node is absent from the new skin loses its window, but the
// object stays for a later skin that has the node.
void IPokerDialog::LoadCaption()
{
    CResLoader& loader = resLoader();
    scl::IWindow* window = dialogWindow();
    const CStringUtf8 node = skinPath();
    if (m_logoStatic)
    {
        if (loader.hasNode(node + "/bg-logo"))
            loader.loadStatic(window, -1, node + "/bg-logo", 0, CStringUtf8(), *m_logoStatic);
        else if (WIN(m_logoStatic.get())->isWindow())
            WIN(m_logoStatic.get())->destroyWindow();
    }
    CStringUtf8 path = captionControlPath();
    // Only this path has alternatives. A skin with just "lbl-caption" fails both tests and ends at
    // that node; any other path is taken as it is.
    if (path == "/st-caption")
    {
        if (!loader.hasNode(node + path))
            path = "/st_caption";
        if (!loader.hasNode(node + path))
            path = "/lbl-caption";
    }
    if (!m_captionStatic)
        return;
    if (loader.hasNode(node + path))
        loader.loadStatic(window, -1, node + path, 0, EscapeCaption(captionText()), *m_captionStatic);
    else if (WIN(m_captionStatic.get())->isWindow())
        WIN(m_captionStatic.get())->destroyWindow();
}

// Only the exact value "true" counts. The style is set when a window exists, but the result does
// not depend on that. A missing skin node throws, except for a panel with a window, which returns
// before the check.
bool IPokerDialog::LoadBorderless()
{
    if (isPanelWithWindow())
        return false;
    CResLoader& loader = resLoader();
    if (!loader.hasNode(skinPath()))
        throw lum::base::xml::EXmlNullNode();
    const CXmlElem node = loader.getNode(skinPath());
    const CXmlAttribute attribute = node.findAttribute("borderless");
    if (attribute.isNull() || attribute.value() != "true")
        return false;
    scl::IForm* form = dialogForm();
    if (form && dialogWindow()->isWindow())
        form->setBorderless();
    return true;
}

void IPokerDialog::LoadSizes()
{
    CResLoader& loader = resLoader();
    const CXmlElem node = loader.getNode(skinPath());
    {
        // The original size is the design side of later scaling, so it is read unscaled; read
        // under a scale in force, it could come out scaled already. The keeper puts that scale
        // back at the end of the block.
        CScalingKeeper keeper(loader);
        loader.resetScaling();
        scl::CSize size;
        const CXmlElem original = node.findChild("original-size");
        bool found = false;
        // An "original-size" node without both sides is not replaced by "pos"; the image's natural
        // size is tried next. If that fails too, m_originalSize keeps its value.
        if (!original.isNull())
            found = readSize(loader, original, size);
        else
            found = readSize(loader, node.findChild("pos"), size);
        if (!found && loader.hasNode(imagesPath()))
            found = loader.getImageNaturalSize(loader.getNode(imagesPath()), size);
        if (found)
            m_originalSize = size;
    }
    const CStringUtf8 minPath = skinPath() + "/min-size";
    if (loader.hasNode(minPath))
    {
        const CXmlElem minNode = loader.getNode(minPath);
        // Taken straight from the attributes, so the loader's scaling plays no part.
        m_minSize =
            scl::CSize(minNode.attribute("w").value().toInt32(), minNode.attribute("h").value().toInt32());
    }
    else
        m_minSize = m_originalSize;
}

// Leaves out task bars and docks, so it is the limit for fitting a window; fullScreenSize gives
// the whole screen for its proportions. Both fall back to 1024 by 768 when Qt has no screen.
scl::CSize IPokerDialog::availableScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? scl::CSize(screen->availableGeometry().width(), screen->availableGeometry().height())
                  : scl::CSize(1024, 768);
}

scl::CSize IPokerDialog::fullScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? scl::CSize(screen->size().width(), screen->size().height()) : scl::CSize(1024, 768);
}

// A window of 1008 by 720 around a client area of 1000 by 700 gives 8 by 20. The same pair is the
// estimate before a window exists, and for a side whose difference is negative. A difference of 0
// stands.
scl::CSize IPokerDialog::frameSize() const
{
    const scl::IWindow* window = dialogWindow();
    if (!window || !window->isWindow())
        return scl::CSize(8, 20);
    int fw = window->windowRect().width - window->clientRect().width;
    int fh = window->windowRect().height - window->clientRect().height;
    return scl::CSize(fw < 0 ? 8 : fw, fh < 0 ? 20 : fh);
}

// Picks the starting size and gives the loader the scaling from the original size to it. Three
// sources are tried in order: the template the skin refers to, the "initial-size" entry for the
// screen's aspect ratio, and the "default-size" list. If none applies, no scaling is set here. A
// panel with a window keeps its opener's scale.
void IPokerDialog::LoadDefaultSize()
{
    if (isPanelWithWindow())
        return;
    CResLoader& loader = resLoader();
    // Has to run before aspectRatioKind is read further down.
    loader.detectAspectRatioClass(fullScreenSize());
    const scl::CSize screen = availableScreenSize();
    int W = screen.width;
    int H = screen.height;
    const scl::CSize frame = frameSize();
    const int fw = frame.width;
    const int fh = frame.height;
    const CXmlElem node = loader.getNode(skinPath());
    const CStringUtf8 minPath = skinPath() + "/min-size";

    if (const CXmlElem templateRef = node.findChild("default-size-template"); !templateRef.isNull())
    {
        const CStringUtf8 id = templateRef.attribute("id").value();
        CXmlElem chosen;
        if (loader.hasNode("/default-size"))
        {
            CXmlElemList templates;
            loader.getNode("/default-size").children("template", templates);
            for (const CXmlElem& candidate : templates)
                if (candidate.hasAttribute("id") && candidate.attribute("id").value() == id)
                {
                    chosen = candidate;
                    break;
                }
        }
        // An unknown id is an error and does not fall through to the other two sources.
        if (chosen.isNull())
            throw lum::base::xml::EElementNotFound(CStringUtf8("CXmlElem: default-size-template node '") +
                                                   id + "' not found!");
        const CXmlElem original = chosen.child("original-size");
        double aw = W;
        double ah = H;
        if (const CXmlAttribute orientation = original.findAttribute("orientation"); !orientation.isNull())
        {
            // Only a screen that lies the other way is turned. A portrait template on 1920 by 1080
            // narrows aw to 1080 * 1080 / 1920 = 607.5, rounded to 608, while ah stays 1080.
            const bool turn =
                (orientation.value() == "portrait" && W > H) || (orientation.value() == "landscape" && H > W);
            if (turn && H > W)
                ah = roundToInt(double(W) * W / H);
            else if (turn && W > H)
                aw = roundToInt(double(H) * H / W);
        }
        const bool saveProportions =
            chosen.hasAttribute("save-proportions") && chosen.attribute("save-proportions").value() == "true";
        aw -= fw;
        ah -= fh;
        const int kind = loader.aspectRatioKind();
        if (kind >= 1 && kind <= 9)
        {
            const double r = CResLoader::aspectRatio(kind);
            // The longer side is kept and the shorter derived from it, or the reverse if the
            // result exceeds the screen. With r 1.5 and 992 by 700 left of a 1000 by 720 screen,
            // h2 is 661, so the area becomes 992 by 661.
            if (aw < ah)
            {
                const int w2 = roundToInt(ah / r);
                if (w2 <= W)
                    aw = w2;
                else
                    ah = roundToInt(r * aw);
            }
            else
            {
                const int h2 = roundToInt(aw / r);
                if (h2 <= H)
                    ah = h2;
                else
                    aw = roundToInt(r * ah);
            }
        }
        else
        {
            const scl::CSize full = fullScreenSize();
            if (full.width != int(aw) || full.height != int(ah))
            {
                // Cuts one side down to the screen's proportions. With 1912 by 1020 left of 1920
                // by 1080, 1.004 is not above 1.059, so aw becomes 1920 / 1080 * 1020, rounded to
                // 1813.
                if (double(full.width) / aw > double(full.height) / ah)
                    ah = roundToInt(double(full.height) / full.width * aw);
                else
                    aw = roundToInt(double(full.width) / full.height * ah);
            }
        }
        if (chosen.hasAttribute("screen-area-factor"))
        {
            // Applied to each side, so 0.8 leaves 64% of the area.
            const double f = chosen.attribute("screen-area-factor").value().toDouble();
            aw = std::trunc(aw * f);
            ah = std::trunc(ah * f);
        }
        double kx = 1;
        double ky = 1;
        scl::CSize reference;
        // Without a complete, positive reference both factors stay 1 and the size starts from the
        // original one.
        if (readPosSize(loader, original, reference) && reference.width > 0 && reference.height > 0)
        {
            kx = aw / reference.width;
            ky = ah / reference.height;
        }
        // The smaller factor keeps both sides within the area. An area of 1500 by 1400 against a
        // reference of 1000 by 700 gives 1.5 and 2; both become 1.5, and an original of 800 by 600
        // starts at 1200 by 900.
        if (saveProportions)
            kx = ky = std::min(kx, ky);
        scl::CSize size(roundToInt(m_originalSize.width * kx), roundToInt(m_originalSize.height * ky));
        // Unequal factors change the window's shape, so the minimum takes the shape of the area.
        // With 1600 by 800 and kx above ky, a minimum width of 600 gets a height of 300.
        if (kx != ky)
        {
            if (kx > ky)
                m_minSize.height = roundToInt(ah / aw * m_minSize.width);
            else
                m_minSize.width = roundToInt(aw / ah * m_minSize.height);
        }
        if (m_minSize.width > size.width || m_minSize.height > size.height)
        {
            // A minimum the skin states outranks the computed size; one that only came from the
            // original size gives way to it.
            if (loader.hasNode(minPath))
                size = m_minSize;
            else
                m_minSize = size;
        }
        if (size != m_originalSize)
            loader.setScaling(m_originalSize, size);
        return;
    }

    // Shrinks the limits for the two remaining sources; the template route has returned by now.
    if (node.hasAttribute("screen-area-factor"))
    {
        const double f = node.attribute("screen-area-factor").value().toDouble();
        W = int(std::trunc(W * f));
        H = int(std::trunc(H * f));
    }
    const CStringUtf8 initialPath = skinPath() + "/initial-size";
    if (loader.hasNode(initialPath))
    {
        const CStringUtf8 name = CResLoader::aspectRatioName(loader.aspectRatioKind());
        CXmlElemList aspects;
        loader.getNode(initialPath).children("aspect", aspects);
        CXmlElem aspect;
        for (const CXmlElem& candidate : aspects)
            if (candidate.hasAttribute("ratio") && candidate.attribute("ratio").value() == name)
            {
                aspect = candidate;
                break;
            }
        if (!aspect.isNull())
        {
            CXmlElemList sizes;
            aspect.children("size", sizes);
            for (size_t i = 0; i < sizes.size(); ++i)
            {
                scl::CSize start;
                if (!readPosSize(loader, sizes[i].findChild("default"), start))
                    continue;
                // The first size that fits with its frame wins: 1000 by 700 needs 1008 by 720 with
                // a frame of 8 by 20. The last is taken even when too big, but an incomplete one
                // has been skipped by now, wherever it stands.
                const bool last = i + 1 == sizes.size();
                if (!(start.width + fw <= W && start.height + fh <= H) && !last)
                    continue;
                scl::CSize minimum;
                // Without a minimum of its own, the size lowers the present one only where that
                // exceeds it on some side.
                if (readPosSize(loader, sizes[i].findChild("min"), minimum))
                    m_minSize = minimum;
                else if (m_minSize.width > start.width || m_minSize.height > start.height)
                    m_minSize = start;
                if (start != m_originalSize)
                    loader.setScaling(m_originalSize, start);
                break;
            }
            // A matching aspect settles the choice even if none of its sizes was usable; the list
            // below serves when no aspect matches.
            return;
        }
    }
    std::vector<scl::CSize> sizes;
    // Reads "default-size", "default-size2", "default-size3" and so on up to the first gap, so an
    // entry after a missing number is not seen.
    for (int n = 1;; ++n)
    {
        const CXmlElem element = node.findChild(
            n == 1 ? CStringUtf8("default-size") : CStringUtf8(("default-size" + std::to_string(n)).c_str()));
        if (element.isNull())
            break;
        scl::CPosition position;
        loader.getPositionFromNode(element, position, element.name());
        sizes.emplace_back(position.width, position.height);
    }
    if (sizes.empty())
        return;
    // The order of the list is its preference, and the last entry stands when nothing fits. Within
    // 1366 by 728, a list of 1600 by 1000, 1200 by 800 and 800 by 600 gives the third, because 800
    // is above 728.
    scl::CSize chosen = sizes.back();
    for (const scl::CSize& size : sizes)
        if (size.width <= W && size.height <= H)
        {
            chosen = size;
            break;
        }
    if (chosen != m_originalSize)
        loader.setScaling(m_originalSize, chosen);
}

// The skin's minimum covers the content alone: 600 by 400 with a menu bar of 24 and no offset
// becomes 600 by 424. m_minSize itself is unchanged, so repeated calls do not add up.
void IPokerDialog::ApplyMinSize()
{
    scl::IForm* form = dialogForm();
    const int extraWidth = form ? form->contentOffsetX() : 0;
    const int extraHeight = form ? form->menuBarHeight() : 0;
    m_effectiveMinSize = scl::CSize(m_minSize.width + extraWidth, m_minSize.height + extraHeight);
    if (scl::IWindow* window = dialogWindow(); window && window->isWindow())
        window->setMinimumSize(m_effectiveMinSize);
}

// Scales from the original size to the present content size: the stored one if both sides are at
// least 1, otherwise the client area less the offset and menu bar. A side that comes to exactly 0
// is taken from the background, as when a client height of 24 is all menu bar.
void IPokerDialog::UpdateResLoaderScale(CResLoader& loader)
{
    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    scl::CSize target = m_storedContentSize;
    if (target.width < 1 || target.height < 1)
    {
        const scl::CPosition client = window && window->isWindow() ? window->clientRect() : scl::CPosition();
        const int extraWidth = form ? form->contentOffsetX() : 0;
        const int extraHeight = form ? form->menuBarHeight() : 0;
        target = scl::CSize(client.width - extraWidth, client.height - extraHeight);
        scl::IWindow* background = form ? form->backgroundControl() : nullptr;
        if (target.width == 0 && background)
            target.width = background->windowRect().width;
    }
    scl::IWindow* background = form ? form->backgroundControl() : nullptr;
    if (target.height == 0 && background)
        target.height = background->windowRect().height;
    loader.setScaling(m_originalSize, target);
}

void IPokerDialog::updateResLoaderScale()
{
    UpdateResLoaderScale(resLoader());
}

// Loads the skin again into the existing window. With updateScale the present content size is kept
// and the scaling reset at the end; ApplySkin passes false because LoadDefaultSize has already
// dealt with the scaling.
void IPokerDialog::ReloadSkin(bool updateScale)
{
    scl::IWindow* window = dialogWindow();
    scl::IForm* form = dialogForm();
    const bool wasHidden = window && window->isHidden();
    if (updateScale)
        UpdateResLoaderScale(resLoader());
    if (form)
        form->suspendEventWatcher();
    m_layoutAtOriginalSize = true;
    // A folded band is unfolded for the load and folded again after it.
    const bool wasFolded = !m_expandingControls.empty() && !isBandShown();
    try
    {
        if (wasFolded)
            ResizeControls();
        LoadSkin();
        ApplyMinSize();
        enableControlsNow();
        // The band is tested again because the load may have changed its controls. ResizeControls
        // both folds and unfolds, so calling it on a folded band would open it.
        if (wasFolded && (m_expandingControls.empty() || isBandShown()))
            ResizeControls();
    }
    catch (...)
    {
        m_layoutAtOriginalSize = false;
        if (form)
            form->resumeEventWatcher();
        if (updateScale)
            resLoader().resetScaling();
        throw;
    }
    m_layoutAtOriginalSize = false;
    if (form)
        form->resumeEventWatcher();
    if (updateScale)
        resLoader().resetScaling();
    // A window that was hidden before the reload stays hidden.
    if (window && !wasHidden)
        window->showWindowImmediately(true);
}

// Unlike a plain reload this gives up the current size: the sizes are worked out afresh from the
// skin, and a dialog is centred again.
void IPokerDialog::ApplySkin()
{
    scl::IForm* form = dialogForm();
    if (form)
        form->suspendEventWatcher();
    try
    {
        LoadBorderless();
        LoadSizes();
        LoadDefaultSize();
        // ReloadSkin clears this flag, also when its load throws, so the catch block below need
        // not.
        m_layoutAtOriginalSize = true;
        ReloadSkin(false);
        if (!isPanelWithWindow())
        {
            resLoader().resetScaling();
            if (form)
                form->centerOnScreen();
        }
    }
    catch (...)
    {
        // Scaling left behind by a failed load would otherwise still be in force for the loader's
        // next use.
        if (!isPanelWithWindow())
            resLoader().resetScaling();
        if (form)
            form->resumeEventWatcher();
        throw;
    }
    if (form)
        form->resumeEventWatcher();
}

} // namespace Poker::gui
