#include "forms/support/creleasenotesdialog.h"

#include "config/clocalizedstringbundle.h"
#include "forms/support/supportskin.h"
#include "lum/logging/clogger.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_notesLogger("Forms.ReleaseNotes");

} // namespace

CReleaseNotesDialog::CReleaseNotesDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const CStringUtf8& html)
    : CWidgetBanneredDialog(dataModel, pump, "/release-notes", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr),
      m_btnClose(scl::IButton::createInstance(0, this)), m_html(html)
{
}

CReleaseNotesDialog::~CReleaseNotesDialog()
{
    destroyWindow();
}

CReleaseNotesDialog* CReleaseNotesDialog::showNotes(cdm::IClientSessionState* dataModel,
                                                    cc::CNotificationPump* pump, gui::IPokerDialog* owner,
                                                    const CStringUtf8& html)
{
    const CStringUtf8 language =
        owner ? owner->stringBundle().suffix() : CLocalizedStringBundle::instance().suffix();
    auto* dialog = new CReleaseNotesDialog(dataModel, pump, html);
    dialog->setBannerQueryItems({{"lang", language}});
    dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    if (!dialog->isWindow())
    {
        delete dialog;
        return nullptr;
    }
    scl::WIN(dialog)->showWindow(true);
    return dialog;
}

void CReleaseNotesDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    setText(captionText());
    gui::CResLoader& loader = resLoader();
    if (loader.hasNode(skinPath() + "/btn_close"))
        loader.loadButton(this, kCloseId, skinPath() + "/btn_close", kSupportButtonStyle,
                          skinText("common-string.button.ok"), *m_btnClose);
    setBannerHtml(m_html, CStringUtf8());
}

CStringUtf8 CReleaseNotesDialog::captionText() const
{
    // The same in every language.
    return "WHAT'S NEW";
}

void CReleaseNotesDialog::buttonClicked(scl::IButton* button)
{
    if (button == m_btnClose.get())
        webViewCloseRequested(banner());
}

bool CReleaseNotesDialog::webViewCustomCommandIssued(scl::IBanner* /*banner*/, const CStringUtf8& command)
{
    LUM_LOG_WARN(s_notesLogger, "The release notes take no page commands; ignored: " + command);
    return true;
}

} // namespace Poker::forms
