#pragma once

#include "forms/web/cwidgetbannereddialog.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::forms
{

// The release notes of the client's version: the room's HTML in a web view with a close button.
// The notes have no origin of the room, so the view takes no page commands.
class CReleaseNotesDialog : public CWidgetBanneredDialog, public scl::IButtonEvents
{
public:
    static constexpr int kCloseId = 7;

    CReleaseNotesDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& html);
    ~CReleaseNotesDialog() override;

    // Shows the notes without a modal loop over the owner (none for null), the owner's
    // language in the page's "lang"; the dialog deletes itself when closed. Null when its window
    // could not be made.
    static CReleaseNotesDialog* showNotes(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                          gui::IPokerDialog* owner, const lum::base::CStringUtf8& html);

    void LoadSkin() override;
    void InitDialog() override;
    lum::base::CStringUtf8 captionText() const override;
    void buttonClicked(scl::IButton* button) override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;

    const lum::base::CStringUtf8& html() const { return m_html; }
    // The notes as the window shows them: in a page of the skin's colours (the "page" node), else
    // as given.
    lum::base::CStringUtf8 styledHtml() const;
    scl::IButton& closeButton() const { return *m_btnClose; }

    // The height the notes take laid out at that width, their margins included.
    int notesHeight(int width) const;

private:
    // The page no taller than the notes (within the skin's height), the button right under it.
    void fitToNotes();

    std::unique_ptr<scl::IButton> m_btnClose;
    lum::base::CStringUtf8 m_html;
};

} // namespace Poker::forms
