#include "forms/loader/cloaderappwindow.h"

namespace Poker::forms
{

CLoaderAppWindow::CLoaderAppWindow(const CLoaderWorkerFactory& makeWorker,
                                   CLoaderMainWindow::CUrlOpener openUrl)
    : m_form(std::make_unique<CLoaderMainWindow>(&m_loop, makeWorker))
{
    if (openUrl)
        m_form->setUrlOpener(std::move(openUrl));
    m_form->create();
}

CLoaderAppWindow::~CLoaderAppWindow() = default;

bool CLoaderAppWindow::isWindow() const
{
    // A window that closed at once (its skin failed) still ran: its run ends without success.
    return true;
}

void CLoaderAppWindow::showWindow(bool show)
{
    if (m_form->isWindow())
        m_form->showWindow(show);
}

bool CLoaderAppWindow::exec()
{
    // A window that closed already (its skin failed) ends the run at once.
    if (m_form->isWindow())
        m_loop.exec();
    return m_form->succeeded();
}

} // namespace Poker::forms
