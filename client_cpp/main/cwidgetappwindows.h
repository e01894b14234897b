#pragma once

#include "clientcore/appmanager/iappwindows.h"

namespace Poker::main
{

// The windows and boxes of the desktop program on Qt Widgets; the loader window checks for
// updates before the main window.
class CWidgetAppWindows : public cc::IAppWindows
{
public:
    ~CWidgetAppWindows() override;
    std::unique_ptr<cc::IAppLoaderWindow> createLoaderWindow() override;
    std::unique_ptr<cc::IAppMainWindow> createMainWindow(cc::CAppManager& manager) override;
    int askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                 bool defaultNo) override;
    void showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text) override;
    void setBusyCursor(bool on) override;
    void openExternalUrl(const lum::base::CStringUtf8& url) override;

private:
    int m_busy = 0;
};

} // namespace Poker::main
