#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/iwindow.h"

#include <exception>
#include <memory>

namespace Poker::cc
{
struct CTableHotKeys;
}

namespace Poker::forms
{

class IOptionsServices;

// An option that more than one page of the options dialog shows.
enum class ESharedOption
{
    kSound,
    kAnimation,
    kDealerChat,
    kRunItTwice,
    kDontConfirmFold,
    kCount
};

// The base of every options page: a panel of the client skin at its own node under "/options",
// created when its tab is first chosen. On OK the dialog asks every open page to save.
class COptionsDialogPage : public gui::CWidgetPokerPanel
{
public:
    COptionsDialogPage(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath);
    ~COptionsDialogPage() override;

    using gui::CWidgetPokerPanel::formMayClose;
    // Whether the dialog may close with the result; the base agrees.
    virtual bool formMayClose(int result);
    // Writes the page's values (settings store, application manager, server requests); false
    // keeps the dialog open, after telling the player why.
    virtual bool saveOptions() = 0;
    // Back to the defaults without the page's own question when asked to skip it (the sound
    // page); the base has nothing to reset.
    virtual void resetToDefaults(bool /*skipQuestion*/) {}
    // A choice made on another page of the dialog for an option this page shows too: the page's
    // control shows it, raising no event. The base shows none of them.
    virtual void showShared(ESharedOption /*option*/, bool /*on*/) {}
    // The same for the table frames: the frame part of the record.
    virtual void showFrames(const cc::CTableHotKeys& /*frames*/) {}

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;

    // The framework's start-up; a failure shows its text id's skin text in an error box and
    // closes the page with 0. Then readValues, the members into the controls and EnableControls;
    // a failed readValues shows its error box and leaves the page open but failed.
    void InitDialog() override;

protected:
    IOptionsServices& services() const;
    // The skin text of the id.
    lum::base::CStringUtf8 skinText(const char* id) const { return gui::CSkinLS::getText(id); }
    // The error box of a failed step: the exception's message looked up as a skin text.
    void showFailure(const std::exception& e);
    // The page's controls from the stored values as the page opens; the base has none.
    virtual void readValues() {}
    // The control's node under the page's own, when the skin has it.
    bool hasControlNode(const char* path) const;
    lum::base::CStringUtf8 controlPath(const char* path) const { return m_skinPath + path; }
    // A choice on this page for an option other pages show too, told to the dialog.
    void shareChoice(ESharedOption option, bool on);
    void shareFrames(const cc::CTableHotKeys& frames);
    // The control exists and has its window.
    template <typename T> static bool live(const std::unique_ptr<T>& control)
    {
        return control && scl::WIN(control.get())->isWindow();
    }

    lum::base::CStringUtf8 m_skinPath;
    bool m_initFailed = false;

public:
    bool initFailed() const { return m_initFailed; }
};

} // namespace Poker::forms
