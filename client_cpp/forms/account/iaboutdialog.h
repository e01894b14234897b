/*
 * Declares the half of the version box that owns the controls and hears their events. A deriving
 * class brings the actual window through dialog() and calls the protected load, settle and destroy
 * steps, in that order, around the life of that window.
 */
#pragma once

#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"

#include <memory>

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
}
namespace Poker::scl
{
// The name alone is enough for the unique_ptr members here, as long as the constructor and
// destructor stay in the source file.
class IStatic;
}

namespace Poker::forms
{

// The program's title, its versions, a line of text and a link, with an OK button.
class IAboutDialog : public scl::IButtonEvents, public scl::IRichEditEvents, public scl::IHyperLinkEvents
{
public:
    static constexpr int kLinkId = 10202;
    static constexpr int kRichEditId = 10203;

    ~IAboutDialog() override;

    // The widgets dialog; the caller shows it as its IForm and deletes it.
    static IAboutDialog* create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    void buttonClicked(scl::IButton* button) override;

    // These pointers stay owned by the dialog. A control object exists from construction on, even
    // when the skin gave it no window, so a non-null pointer doesn't mean a visible control.
    scl::IStatic* versionLabel() const { return m_lblVersion.get(); }
    scl::IStatic* platformVersionLabel() const { return m_lblPlatformVersion.get(); }
    scl::IStatic* textLabel() const { return m_lblText.get(); }
    scl::IRichEdit* richEdit() const { return m_richEdit.get(); }
    scl::IHyperLink* link() const { return m_link.get(); }
    // Pure virtual, so it must not be called while this base is being constructed or destroyed.
    virtual gui::IPokerDialog& dialog() = 0;

protected:
    IAboutDialog();

    lum::base::CStringUtf8 ownSkinPath() const { return "/about"; }
    void loadControls();
    void settleRichEdit();
    void destroyControls();

    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IStatic> m_lblVersion;
    std::unique_ptr<scl::IStatic> m_lblPlatformVersion;
    std::unique_ptr<scl::IHyperLink> m_link;
    std::unique_ptr<scl::IRichEdit> m_richEdit;
    std::unique_ptr<scl::IStatic> m_lblText;
};

} // namespace Poker::forms
