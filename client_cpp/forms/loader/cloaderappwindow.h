#pragma once

#include "forms/loader/cloadermainwindow.h"

#include "clientcore/appmanager/iappwindows.h"

#include <QEventLoop>

#include <memory>

namespace Poker::forms
{

// The program's loader window: the loader form on its own event loop.
class CLoaderAppWindow : public cc::IAppLoaderWindow
{
public:
    // The form's window is made at once, which starts the worker.
    CLoaderAppWindow(const CLoaderWorkerFactory& makeWorker, CLoaderMainWindow::CUrlOpener openUrl);
    ~CLoaderAppWindow() override;

    // Always: a loader that could not show its window ends the start without success.
    bool isWindow() const override;
    void showWindow(bool show) override;
    // Runs the loop until the window closes; whether the update succeeded.
    bool exec() override;

    CLoaderMainWindow& form() const { return *m_form; }

private:
    QEventLoop m_loop;
    std::unique_ptr<CLoaderMainWindow> m_form;
};

} // namespace Poker::forms
