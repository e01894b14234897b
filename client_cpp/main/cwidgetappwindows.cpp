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
#include <QPointer>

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
    // Modal to the whole program and owned by none of its windows: the active one may be a table
    // or its prompt, which can close while the question is open and would take the box with it.
    // A window the program raises meanwhile stays beneath it.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, scl::toQString(title),
                                                scl::toQString(text), QMessageBox::Yes | QMessageBox::No);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    scl::applyBoxButtonTexts(*box);
    const int answer = box->exec();
    const bool yes = !box.isNull() && answer == QMessageBox::Yes;
    delete box.data();
    return yes ? answerYes : answerNo;
}

void CWidgetAppWindows::showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text)
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, scl::toQString(title), scl::toQString(text), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    scl::applyBoxButtonTexts(*box);
    box->exec();
    delete box.data();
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
