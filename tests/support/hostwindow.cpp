/*
 * Builds a top-level dialog on the widget or the Quick back end and keeps a list of the panels
 * placed in it. CHostDialog holds a reference to that list, so a panel added through CHostWindow
 * is placed again each time the dialog loads its skin, with no further bookkeeping. Teardown runs
 * in a fixed order: panels first, then the dialog, then one extra Quick frame if a Quick window
 * was ever shown. Pictures are taken from the live window, so show() comes before grab() or
 * saveScreenshot().
 */
#include "hostwindow.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cquickpokerdialog.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/sclimage.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace kavtest
{

using lum::base::CStringUtf8;
using Poker::gui::IPokerPanel;

namespace
{

// The host dialog over one back end: the client skin, its own node, and the held panels
// placed again whenever its skin loads.
template <typename TDialog> class CHostDialog : public TDialog
{
public:
    CHostDialog(Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump,
                const CStringUtf8& path, std::vector<IPokerPanel*>& panels)
        : TDialog(state, pump, nullptr, false), m_path(path), m_panels(panels)
    {
        // The host owns the dialog through a unique_ptr, so closing must not delete it as well.
        TDialog::m_deleteOnClose = false;
    }
    Poker::gui::CResLoader& resLoader() const override
    {
        return Poker::gui::CClientSkinsManager::instance().m_resLoader;
    }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::gui::CClientSkinsManager::instance().m_strings;
    }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    // The base loads its own skin first, then the held panels are placed over it in the order they
    // were added. The list is read at each call, so panels added or removed since the last load
    // are taken into account.
    void LoadSkin() override
    {
        TDialog::LoadSkin();
        for (IPokerPanel* panel : m_panels)
            resLoader().loadControl(this, -1, 0, panel);
    }

private:
    CStringUtf8 m_path;
    std::vector<IPokerPanel*>& m_panels;
};

// The Quick renderer frees the textures of deleted images at its next frame: one more frame,
// in a window of its own, lets it do so before the program ends.
void flushQuickTextures()
{
    QQuickWindow window;
    window.resize(10, 10);
    window.show();
    // Grabbing the window forces a frame to be rendered; a window that never becomes exposed is
    // skipped.
    if (QTest::qWaitForWindowExposed(&window))
        window.grabWindow();
}

} // namespace

class CHostWindow::CImpl
{
public:
    // Declared before the dialog, which refers to it, so that the list is destroyed after the
    // dialog.
    std::vector<IPokerPanel*> panels;
    std::unique_ptr<Poker::gui::IPokerDialog> dialog;
    // Not owned: it points into the dialog and is valid only as long as the dialog is.
    Poker::scl::IWindow* window = nullptr;
    bool shownQuick = false;
};

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

CHostWindow::CHostWindow(int subsystem, Poker::cdm::IClientSessionState* state,
                         Poker::cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : m_impl(std::make_unique<CImpl>())
{
    if (subsystem == 1)
        m_impl->dialog = std::make_unique<CHostDialog<Poker::gui::CQuickPokerDialog>>(state, pump, skinPath,
                                                                                      m_impl->panels);
    else
        m_impl->dialog = std::make_unique<CHostDialog<Poker::gui::CWidgetPokerDialog>>(state, pump, skinPath,
                                                                                       m_impl->panels);
    m_impl->window = m_impl->dialog->dialogWindow();
    m_impl->dialog->dialogForm()->createTopLevelForm(nullptr);
}

// Each pass takes the last panel out of the list, so the loop ends when the list is empty. The
// textures are flushed only after the dialog has gone, because its images must be deleted before a
// further frame can free them.
CHostWindow::~CHostWindow()
{
    while (!m_impl->panels.empty())
        removePanel(m_impl->panels.back());
    m_impl->dialog.reset();
    if (m_impl->shownQuick)
        flushQuickTextures();
}

Poker::gui::IPokerDialog& CHostWindow::dialog() const
{
    return *m_impl->dialog;
}

Poker::scl::IWindow& CHostWindow::window() const
{
    return *m_impl->window;
}

int CHostWindow::subsystem() const
{
    return m_impl->window->subsystem();
}

IPokerPanel* CHostWindow::addPanel(const std::function<IPokerPanel*()>& factory)
{
    IPokerPanel* panel = m_impl->dialog->createPanel(m_impl->window, factory, true, false);
    if (!panel)
        return nullptr;
    dynamic_cast<Poker::scl::IWindow*>(panel)->showWindowImmediately(true);
    m_impl->panels.push_back(panel);
    return panel;
}

// A panel that is not in the list, null included, is ignored. The entry is erased before the panel
// is destroyed, so a skin load can't reach a dead panel through the list.
void CHostWindow::removePanel(IPokerPanel* panel)
{
    auto& panels = m_impl->panels;
    const auto it = std::find(panels.begin(), panels.end(), panel);
    if (it == panels.end())
        return;
    panels.erase(it);
    Poker::gui::IPokerDialog::destroyPanel(panel);
}

void CHostWindow::reloadSkin()
{
    m_impl->dialog->ReloadSkin(true);
}

void CHostWindow::show()
{
    m_impl->window->showWindowImmediately(true);
    // Once set, the flag stays set, as the destructor has to know whether a Quick window was shown
    // at any time.
    m_impl->shownQuick = m_impl->shownQuick || subsystem() == 1;
    QTest::qWait(300);
}

// An empty image means the window could not be grabbed. Otherwise the result is RGB32, so both
// back ends give the same pixel layout, without alpha.
QImage CHostWindow::grab() const
{
    Poker::scl::CImage image;
    if (!m_impl->window->grabImage(image, Poker::scl::CPoint(0, 0)))
        return QImage();
    return image.qPixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QString CHostWindow::saveScreenshot(const char* name) const
{
    const QImage shot = grab();
    if (shot.isNull())
        return QString();
    // The suffix keeps the pictures of different runs apart: the name "lobby" with the suffix
    // "_quick" gives lobby_quick.png, and without a suffix lobby.png.
    QString suffix = qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX");
    const QString path = screenshotDir() + "/" + name + suffix + ".png";
    return shot.save(path) ? path : QString();
}

} // namespace kavtest
