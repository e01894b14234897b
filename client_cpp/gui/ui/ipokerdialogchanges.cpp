// Deferred actions, skin and orientation changes, optional controls, captions and the
// skin's look of menus.
#include "cdm/cnotification.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QCursor>
#include <QGuiApplication>

#include <exception>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;

namespace
{

lum::base::logging::CLogger s_changesLogger("GUI.PokerDialog");

// One replaceable clock for all dialogs, empty until setSteadyClock fills it. Being a local
// static, it is built on first use and does not depend on the order in which globals are
// initialised.
std::function<std::chrono::steady_clock::time_point()>& steadyClock()
{
    static std::function<std::chrono::steady_clock::time_point()> clock;
    return clock;
}

// The text of a child element, empty without it.
CStringUtf8 childText(const CXmlElem& element, const char* name)
{
    const CXmlElem child = element.findChild(name);
    return child.isNull() ? CStringUtf8() : child.text();
}

// A shadow offset in pixels; a value that is no number is logged and read as 0.
int shadowOffset(const CXmlElem& params, const char* name)
{
    const CXmlAttribute attribute = params.findAttribute(name);
    if (attribute.isNull())
        return 0;
    try
    {
        return attribute.value().toInt32();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_changesLogger, CStringUtf8("Menu bar ") + name + " is not a number: " + e.what());
        return 0;
    }
}

} // namespace

// ---- deferred action and throttling

void IPokerDialog::runDeferredAction()
{
    if (!m_deferredAction)
        return;
    // The action is moved to a local and the member dropped before it runs. The action can
    // therefore set a new deferred action without losing it, and does not destroy itself if it
    // clears the member. The explicit drop is needed because a moved-from std::function is not
    // guaranteed to be empty.
    const std::function<void()> action = std::move(m_deferredAction);
    dropDeferredAction();
    action();
}

// Replaces the time source for every dialog at once. An empty function brings
// std::chrono::steady_clock back.
void IPokerDialog::setSteadyClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    steadyClock() = std::move(clock);
}

std::chrono::steady_clock::time_point IPokerDialog::steadyNow()
{
    const auto& clock = steadyClock();
    return clock ? clock() : std::chrono::steady_clock::now();
}

unsigned IPokerDialog::msSinceEnableControls() const
{
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(steadyNow() - m_lastEnableTime).count();
    // A replaced clock can stand earlier than m_lastEnableTime. Without the test, -5 ms would wrap
    // to a huge unsigned value and look like a very long wait.
    return elapsed < 0 ? 0u : unsigned(elapsed);
}

// ---- skin and orientation changes

bool IPokerDialog::AcceptSkinChange(const cdm::CNotification* notification)
{
    // The kind is checked before the integer parameter is read, because the parameter is taken as
    // a skin change code only for this kind.
    if (!notification || notification->kind() != cdm::CNotification::ntSkinChanged)
        return false;
    switch (notification->getIntParam())
    {
    case 0:
        return true;
    case 1:
        // A change with parameter 1 matters only to dialogs whose skin has a "bg-theme" node; the
        // others skip the reload.
        return resLoader().hasNode(skinPath() + "/bg-theme");
    default:
        return false;
    }
}

// Reloads sizes and skin with the wait cursor shown and window updates off. A std::exception from
// the reload is caught here, so the cursor and the updates are restored after a failure as well as
// after success.
void IPokerDialog::onNTSkinChanged(const cdm::CNotification* notification)
{
    if (!AcceptSkinChange(notification))
        return;
    scl::IWindow* window = dialogWindow();
    const bool hasWindow = window && window->isWindow();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (hasWindow)
        window->setUpdatesEnabled(false);
    CResLoader& loader = resLoader();
    try
    {
        // The sizes are loaded with the loader's scaling reset. It is reset again after the reload
        // and in the handler, so that no scaling from this dialog stays behind in the shared
        // loader.
        loader.resetScaling();
        LoadSizes();
        LoadDefaultSize();
        // The argument is false only for the tag "screen_aspect_ratio_changed", and true for any
        // other accepted change.
        ReloadSkin(notification->getTag() != "screen_aspect_ratio_changed");
        loader.resetScaling();
    }
    catch (const std::exception& e)
    {
        loader.resetScaling();
        LUM_LOG_ERROR(s_changesLogger, CStringUtf8("Skin change failed: ") + e.what());
        // Not the blocking box: this runs inside the notification handling.
        if (scl::IForm* form = dialogForm(); form && hasWindow)
            form->showNativeMessageBox(scl::IForm::Critical, errorText(e), "Kav Poker", false, false,
                                       CStringUtf8(), false, scl::IForm::emptyCallback);
    }
    // Checked again because the reload may have destroyed the window that existed at the start.
    if (hasWindow && window->isWindow())
        window->setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

// The orientation is read from the system helper at this moment, and the notification serves only
// as the trigger.
void IPokerDialog::onNTDeviceOrientationChanged(const cdm::CNotification* /*notification*/)
{
    DeviceOrientationDidChange(cc::getScreenOrientation());
}

// ---- skin queries

bool IPokerDialog::checkControlNode(const CStringUtf8& relativePath, scl::IWindow* control)
{
    // Joins the skin path and the relative path, adding a slash when neither side brings one:
    // "/dlg" with "name" and "/dlg" with "/name" both give "/dlg/name".
    CStringUtf8 path = skinPath();
    const std::string base = path.c_str();
    const std::string relative = relativePath.c_str();
    if ((base.empty() || base.back() != '/') && (relative.empty() || relative.front() != '/'))
        path += "/";
    path += relativePath;
    if (resLoader().hasNode(path))
        return true;
    // A control the skin does not describe loses its window here, so after false the caller must
    // not treat it as a live window. A null control makes this a plain query.
    if (control && control->isWindow())
        control->destroyWindow();
    return false;
}

CStringUtf8 IPokerDialog::EscapeCaption(const CStringUtf8& text) const
{
    return scl::IStatic::escapeAmpersands(text);
}

// ---- menus

void IPokerDialog::CustomizeMenuBar(scl::IMenu& menuBar)
{
    CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath() + "/menubar";
    if (!loader.hasNode(path))
        return;
    const CXmlElem element = loader.getNode(path);
    const CStringUtf8 styleSheet = childText(element, "style-sheet");
    scl::CColor shadowColour = 0;
    scl::CPoint offset(0, 0);
    if (const CXmlElem params = element.findChild("params"); !params.isNull())
    {
        if (const CXmlAttribute a = params.findAttribute("shadow-color"); !a.isNull())
            shadowColour = parseColorValue(a.value());
        offset.x = shadowOffset(params, "shadow-offset-x");
        offset.y = shadowOffset(params, "shadow-offset-y");
    }
    menuBar.applyStyle(styleSheet, shadowColour, offset, 0);
}

// Styles a menu and its submenus at any depth with the same style sheet and check mark colour,
// both read once before the walk.
void IPokerDialog::CustomizeMenuItems(scl::IMenu& menu)
{
    CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath() + "/menu";
    if (!loader.hasNode(path))
        return;
    const CXmlElem element = loader.getNode(path);
    const CStringUtf8 styleSheet = childText(element, "style-sheet");
    scl::CColor checkColour = 0;
    if (const CXmlElem params = element.findChild("params"); !params.isNull())
        if (const CXmlAttribute a = params.findAttribute("check-mark-color"); !a.isNull())
            checkColour = parseColorValue(a.value());
    // A named std::function lets the lambda call itself for submenus. Capturing by reference works
    // because it runs only inside this call.
    const std::function<void(scl::IMenu&)> style = [&](scl::IMenu& m)
    {
        // A menu bar is passed over, since CustomizeMenuBar styles it from its own node, but the
        // walk still goes down into its menus.
        if (!m.isMenuBar())
            m.applyStyle(styleSheet, 0, scl::CPoint(0, 0), checkColour);
        for (scl::IMenuItem* item : m.items())
            if (scl::IMenu* sub = item ? item->subMenu() : nullptr)
                style(*sub);
    };
    style(menu);
}

} // namespace Poker::gui
