/*
 * Fills the version box from the skin and takes it down again. The constructor makes empty control
 * objects, loadControls() gives them windows and texts from the nodes under ownSkinPath(),
 * settleRichEdit() adjusts the text box after that, and destroyControls() hands the windows back.
 * The window itself comes from dialog(), which the deriving class supplies, so it must exist
 * before loadControls() runs. The skin decides which of the optional controls appear.
 */
#include "forms/account/iaboutdialog.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/account/caboutdialogimpl.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kAboutButtonStyle = 9;
constexpr unsigned kAboutLinkStyle = 2;

} // namespace

// The button, link and rich edit report their events to this object; the labels get no listener.
IAboutDialog::IAboutDialog()
    : m_btnOk(scl::IButton::createInstance(0, this)), m_lblVersion(scl::IStatic::createInstance(0, nullptr)),
      m_lblPlatformVersion(scl::IStatic::createInstance(0, nullptr)),
      m_link(scl::IHyperLink::createInstance(0, this)), m_richEdit(scl::IRichEdit::createInstance(0, this)),
      m_lblText(scl::IStatic::createInstance(0, nullptr))
{
}

// Defined here because the unique_ptr members need the full IStatic type to delete it, and the
// header only declares its name.
IAboutDialog::~IAboutDialog() = default;

IAboutDialog* IAboutDialog::create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
{
    return new CAboutDialogImpl<CAccountDialog>(dataModel, pump);
}

void IAboutDialog::buttonClicked(scl::IButton* button)
{
    // OK closes the box with result 1; clicks from other buttons are ignored.
    if (button == m_btnOk.get())
        dialog().closeDialog(1);
}

void IAboutDialog::loadControls()
{
    gui::IPokerDialog& form = dialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&form);
    gui::CResLoader& loader = form.resLoader();
    const CStringUtf8 path = ownSkinPath();
    parent->setText(form.getText("dlg.about.title"));
    if (loader.hasNode(path + "/lbl-version"))
    {
        // A room's text gets the client version as its first value and the short version as its
        // second. Without such a text the label shows the platform version alone.
        const CStringUtf8 text =
            form.hasText("dlg.about.lbl-version")
                ? lum::base::formatPlaceholders(form.getText("dlg.about.lbl-version"), cc::getClientVersion(),
                                                cc::getShortVersion())
                : cc::getPlatformVersion();
        loader.loadStatic(parent, -1, path + "/lbl-version", 0, text, *m_lblVersion);
    }
    if (loader.hasNode(path + "/lbl-platform-version"))
    {
        // This must follow the loading of the first label, whose window it looks at. With that
        // label visible the value is the short version; with it absent or hidden the platform
        // version takes its place.
        scl::IWindow* version = scl::WIN(m_lblVersion.get());
        const CStringUtf8 value =
            controlExists(version) && !version->isHidden() ? cc::getShortVersion() : cc::getPlatformVersion();
        const CStringUtf8 text =
            form.hasText("dlg.about.lbl-platform-version")
                ? lum::base::formatPlaceholders(form.getText("dlg.about.lbl-platform-version"), value)
                : value;
        loader.loadStatic(parent, -1, path + "/lbl-platform-version", 0, text, *m_lblPlatformVersion);
    }
    // A skin gives the text either as a plain label or as a rich edit, so one of the two controls
    // is left without a window.
    if (loader.hasNode(path + "/lbl-re"))
        loader.loadStatic(parent, -1, path + "/lbl-re", 0, form.getText("dlg.about.lbl-re"), *m_lblText);
    else
        loader.loadRichEdit(parent, kRichEditId, path + "/re", 0, *m_richEdit);
    if (loader.hasNode(path + "/hyperlink"))
    {
        // The link's caption is read from its own skin node, not from the string table as the
        // other texts are.
        CStringUtf8 text;
        loader.loadText(path + "/hyperlink", text);
        loader.loadHyperLink(parent, kLinkId, path + "/hyperlink", kAboutLinkStyle, text, *m_link);
    }
    loader.loadButton(parent, 1, path + "/btn-ok", kAboutButtonStyle, form.getText("common-string.button.ok"),
                      *m_btnOk);
}

void IAboutDialog::settleRichEdit()
{
    // A skin with the plain label has created no rich edit window, and then there is nothing to
    // set.
    if (!controlExists(scl::WIN(m_richEdit.get())))
        return;
    m_richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richEdit->setReadOnly(true);
}

void IAboutDialog::destroyControls()
{
    for (scl::IWindow* control :
         {scl::WIN(m_lblText.get()), scl::WIN(m_richEdit.get()), scl::WIN(m_link.get()),
          scl::WIN(m_lblPlatformVersion.get()), scl::WIN(m_lblVersion.get()), scl::WIN(m_btnOk.get())})
        destroyControl(control);
}

} // namespace Poker::forms
