#include "main/cwidgetappwindows.h"

#include "main/cextendedlobbywindow.h"
#include "main/cmainlobbywindow.h"
#include "main/externalurl.h"
#include "main/lobbychoice.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/loader/cloaderappwindow.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/boxbuttontexts.h"

#include <QApplication>
#include <QMessageBox>

namespace Poker::main
{

CWidgetAppWindows::~CWidgetAppWindows()
{
    while (m_busy > 0)
        setBusyCursor(false);
}

std::unique_ptr<cc::IAppLoaderWindow> CWidgetAppWindows::createLoaderWindow()
{
    cc::CNetworkClient* client =
        cc::CAppManager::instance() ? cc::CAppManager::instance()->getNetworkClient() : nullptr;
    return std::make_unique<forms::CLoaderAppWindow>([client](cc::IUpdateProgressNotifier* notifier)
                                                     { return forms::makeContentUpdater(notifier, client); },
                                                     [this](const lum::base::CStringUtf8& url)
                                                     { openExternalUrl(url); });
}

std::unique_ptr<cc::IAppMainWindow> CWidgetAppWindows::createMainWindow(cc::CAppManager& manager)
{
    // The lobby window the setting picks; the main lobby when the skin lacks it (logged).
    const gui::CResLoader& loader = forms::clientResLoader();
    const ELobbyWindow lobby =
        chooseLobbyWindow(cc::CAppSettings().getString(kLobbyWindowKey), loader.hasNode("/mainlobby_tiled"),
                          loader.hasNode("/mainlobby_extended"));
    if (lobby == ELobbyWindow::extended)
        return std::make_unique<CExtendedLobbyWindow>(manager);
    return std::make_unique<CMainLobbyWindow>(manager, lobby);
}

int CWidgetAppWindows::askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                                bool defaultNo)
{
    QMessageBox box(QMessageBox::Information, scl::toQString(title), scl::toQString(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    scl::applyBoxButtonTexts(box);
    return box.exec() == QMessageBox::Yes ? answerYes : answerNo;
}

void CWidgetAppWindows::showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text)
{
    QMessageBox box(QMessageBox::Critical, scl::toQString(title), scl::toQString(text), QMessageBox::Ok);
    scl::applyBoxButtonTexts(box);
    box.exec();
}

void CWidgetAppWindows::setBusyCursor(bool on)
{
    if (on)
    {
        ++m_busy;
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    else if (m_busy > 0)
    {
        --m_busy;
        QApplication::restoreOverrideCursor();
    }
}

void CWidgetAppWindows::openExternalUrl(const lum::base::CStringUtf8& url)
{
    openWebAddress(url);
}

} // namespace Poker::main
