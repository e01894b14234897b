#pragma once

// A top-level poker dialog of either back end that shows panels of the client skin: the
// forms' tests embed their panels in it, reload its skin and take its screenshot.
#include "lum/base/cstringutf8.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IWindow;
}

namespace kavtest
{

class CHostWindow
{
public:
    // The window is made at once on the client skin's node (it must exist): subsystem 0
    // widgets, 1 Quick.
    CHostWindow(int subsystem, Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump,
                const lum::base::CStringUtf8& skinPath = "/demo");
    ~CHostWindow();
    CHostWindow(const CHostWindow&) = delete;
    CHostWindow& operator=(const CHostWindow&) = delete;

    Poker::gui::IPokerDialog& dialog() const;
    Poker::scl::IWindow& window() const;
    int subsystem() const;

    // Loads the factory's panel into the window and shows it; the host keeps it until
    // removePanel or its end. Null when the panel could not be made.
    Poker::gui::IPokerPanel* addPanel(const std::function<Poker::gui::IPokerPanel*()>& factory);
    // Closes and destroys a panel added before.
    void removePanel(Poker::gui::IPokerPanel* panel);
    // The skin loaded again: the host's background, then every panel placed again.
    void reloadSkin();

    // Shows the window and waits until it is exposed and painted.
    void show();
    QImage grab() const;
    // Saves the window's picture as <name>.png in KAV_SCREENSHOT_DIR (else ./screenshots);
    // the path, empty when it failed.
    QString saveScreenshot(const char* name) const;

private:
    class CImpl;
    std::unique_ptr<CImpl> m_impl;
};

// The folder screenshots go to.
QString screenshotDir();

} // namespace kavtest
