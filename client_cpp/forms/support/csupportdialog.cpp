/*
 * Shows the support contacts and posts the user's message to the address configured as
 * "SupportMessageURL". LoadSkin fills the controls from the skin and the string bundle, InitDialog
 * prepares the edit box, and send() hands a request to the network client with this dialog as its
 * listener. m_sending marks the time between send() and networkRequestComplete(): it disables the
 * send button, blocks a second send and makes formMayClose ask first. Since the client refers to
 * the dialog during that time, closing cancels the request and the destructor drops whatever is
 * left.
 */
#include "forms/support/csupportdialog.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cappweburls.h"
#include "clientcore/web/productsite.h"
#include "forms/formskin.h"
#include "forms/support/supportformsservices.h"
#include "forms/support/supportskin.h"
#include "lum/base/conversions.h"
#include "lum/xml/cxmlelem.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QVariant>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kSupportScrollBarOff = 0;
constexpr int kSupportScrollBarOn = 1;

// A link to the product's public site opens the room's page of the same path when the room's
// configuration names where those pages are ("PublicSiteURL"); else it stays as the skin gives it.
CStringUtf8 roomSiteAddress(const CStringUtf8& url)
{
    const std::string site = cc::kProductSite;
    const std::string link = url.toStdString();
    // The link must begin with the product's site exactly; a mail link or a foreign address comes
    // back unchanged.
    if (link.compare(0, site.size(), site) != 0)
        return url;
    // What follows the site is carried over to the room's base: a link of the site plus "/help"
    // becomes the base joined with "/help". A link equal to the site leaves an empty rest, which
    // substr allows at the very end of the string.
    const CStringUtf8 base = supportFormsServices().endpointUrl("PublicSiteURL");
    return base.empty() ? url : cc::joinUrl(base, CStringUtf8(link.substr(site.size())));
}

} // namespace

// Controls that report to the dialog receive it as their second argument, while the plain labels
// receive null. They are created here for the dialog's whole life, but it is LoadSkin that loads
// them from the skin, so code that runs earlier has to check isWindow().
CSupportDialog::CSupportDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true),
      m_message(scl::IRichEdit::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_btnSend(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this)),
      m_stSupport(scl::IStatic::createInstance(0, nullptr)),
      m_stContactUs(scl::IStatic::createInstance(0, nullptr)),
      m_stContactInfo(scl::IStatic::createInstance(0, nullptr)),
      m_stEmailCaption(scl::IStatic::createInstance(0, nullptr)),
      m_hlEmail(scl::IHyperLink::createInstance(0, this)),
      m_hlEmail2(scl::IHyperLink::createInstance(0, this)),
      m_stContactsCaption(scl::IStatic::createInstance(0, nullptr)),
      m_hlContact1(scl::IHyperLink::createInstance(0, this)),
      m_hlContact2(scl::IHyperLink::createInstance(0, this)),
      m_hlContact3(scl::IHyperLink::createInstance(0, this)),
      m_stLegalInfoCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stLegalInfo(scl::IStatic::createInstance(0, nullptr)),
      m_hlLegalInfo(scl::IHyperLink::createInstance(0, this)),
      m_stMessage(scl::IStatic::createInstance(0, nullptr))
{
}

CSupportDialog::~CSupportDialog()
{
    // The client may still hold this dialog as the listener of a request; dropping those requests
    // first keeps it from calling an object that is gone. A null client has nothing to drop.
    if (cc::CNetworkClient* client = supportFormsServices().networkClient())
        client->dropRequests(this);
    destroyWindow();
}

int CSupportDialog::runModal(scl::IForm* owner)
{
    ISupportFormsServices& services = supportFormsServices();
    // Lives on the stack because doModal returns after the dialog has ended, in contrast to
    // showModelessOver, where the dialog has to outlast the call and is made with new.
    CSupportDialog dialog(services.session(), services.pump());
    return dialog.doModal(owner);
}

CSupportDialog* CSupportDialog::showModelessOver(scl::IForm* owner)
{
    ISupportFormsServices& services = supportFormsServices();
    auto* dialog = new CSupportDialog(services.session(), services.pump());
    dialog->createTopLevelForm(owner);
    // A dialog that got no window will not be closed and so will not delete itself; it is freed
    // here, and the caller sees null.
    if (!dialog->isWindow())
    {
        delete dialog;
        return nullptr;
    }
    // A top-level poker dialog deletes itself once closed.
    scl::WIN(dialog)->showWindow(true);
    return dialog;
}

gui::CResLoader& CSupportDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSupportDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CSupportDialog::text(const char* id) const
{
    return gui::CSkinLS::getText(id);
}

void CSupportDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(text("dlg.support.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 root = skinPath();
    const auto label = [&](const char* path, const char* id, scl::IStatic& control)
    { loader.loadStatic(this, -1, root + path, 0, text(id), control); };
    // The address passes through roomSiteAddress, so each link loaded this way, the optional ones
    // included, can be redirected to the room's own pages by configuration.
    const auto link =
        [&](const char* path, int ctrlId, const char* textId, const char* urlId, scl::IHyperLink& control)
    {
        loader.loadHyperLink(this, ctrlId, root + path, 0, text(textId), control);
        control.setLink(text(textId), roomSiteAddress(text(urlId)));
    };
    const auto optionalLink =
        [&](const char* path, int ctrlId, const char* textId, const char* urlId, scl::IHyperLink& control)
    {
        // An XML error from loading is taken to mean that the skin does without this link: the
        // control stays unloaded and the rest of the dialog goes on. Other kinds of exception
        // still pass through.
        try
        {
            link(path, ctrlId, textId, urlId, control);
        }
        catch (const lum::base::xml::EXmlException&)
        {
        }
    };
    label("/st_support", "dlg.support.st-support", *m_stSupport);
    label("/st_contact_us", "dlg.support.st-contact-us", *m_stContactUs);
    label("/st_contact_info", "dlg.support.st-contact-info", *m_stContactInfo);
    label("/st_email_caption", "dlg.support.st-email-caption", *m_stEmailCaption);
    // hyperLinkClicked recognises the two mail links by their control pointers and not by these
    // ids.
    link("/hl_email_link", 10008, "dlg.support.hl-email-text", "dlg.support.hl-email-url", *m_hlEmail);
    optionalLink("/hl_email_2_link", 10009, "dlg.support.hl-email-2-text", "dlg.support.hl-email-2-url",
                 *m_hlEmail2);
    label("/st_contacts_caption", "dlg.support.st-contacts-caption", *m_stContactsCaption);
    link("/hl_contact_1_link", 10005, "dlg.support.hl-contact-1-link-text",
         "dlg.support.hl-contact-1-link-url", *m_hlContact1);
    link("/hl_contact_2_link", 10006, "dlg.support.hl-contact-2-link-text",
         "dlg.support.hl-contact-2-link-url", *m_hlContact2);
    optionalLink("/hl_contact_3_link", 10007, "dlg.support.hl-contact-3-link-text",
                 "dlg.support.hl-contact-3-link-url", *m_hlContact3);
    label("/st_legal_info_caption", "dlg.support.st-legal-info-caption", *m_stLegalInfoCaption);
    label("/st_legal_info", "dlg.support.st-legal-info", *m_stLegalInfo);
    link("/hl_legal_info_link", 10004, "dlg.support.hl-legal-info-link-text",
         "dlg.support.hl-legal-info-link-url", *m_hlLegalInfo);
    // The id 0 is what buttonClicked matches to close the dialog, so the two must change together.
    loader.loadButton(this, 0, root + "/btn_close", kSupportButtonStyle, text("dlg.support.btn-close"),
                      *m_btnClose);
    loader.loadRichEdit(this, kMessageId, root + "/ed_message", 0, *m_message);
    m_message->setAcceptReturn(true);
    // The placeholder is optional in the strings. It is set by property name through QObject, so
    // this code needs no knowledge of the concrete edit widget.
    if (clientStrings().hasKey("dlg.support.ed-message-placeholder"))
        if (QObject* object = scl::WIN(m_message.get())->qObject())
            object->setProperty("placeholderText",
                                QString::fromUtf8(text("dlg.support.ed-message-placeholder").c_str()));
    // Asked for beforehand with hasNode, so a skin without this label skips it without raising an
    // exception.
    if (loader.hasNode(root + "/st_message"))
        label("/st_message", "dlg.support.st-message", *m_stMessage);
    loader.loadButton(this, kCancelId, root + "/btn_cancel", kSupportButtonStyle,
                      text("dlg.support.btn-cancel"), *m_btnCancel);
    loader.loadButton(this, kSendId, root + "/btn_send", kSupportButtonStyle, text("dlg.support.btn-send"),
                      *m_btnSend);
}

void CSupportDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showError(errorText(e), "Kav Poker");
        // After a failed start the dialog closes at once, and the return keeps the lines below
        // from working on an edit box that may not have been loaded.
        closeForm(0);
        return;
    }
    m_message->setMaxTextLength(kMaxMessageLength);
    m_message->setReadOnly(false);
    m_message->setVerticalScrollBarPolicy(kSupportScrollBarOn);
    m_message->setHorizontalScrollBarPolicy(kSupportScrollBarOff);
    scl::WIN(m_message.get())->setFocus();
}

void CSupportDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // Guarded because the state can be refreshed while the button has no window; later calls bring
    // it in line with m_sending again.
    if (scl::WIN(m_btnSend.get())->isWindow())
        scl::WIN(m_btnSend.get())->setEnabled(!m_sending);
}

bool CSupportDialog::formMayClose()
{
    if (!m_sending)
        return true;
    // A modal result of -1 skips the question and goes straight to cancelling. Otherwise a "no"
    // returns false, which leaves the dialog open and the request running.
    if (modalResult() != -1 && !askQuestion(text("dlg.support.confirm-closing"), text("dlg.support.caption")))
        return false;
    // The client reports the cancelled request at once: the failure box shows before closing.
    if (cc::CNetworkClient* client = supportFormsServices().networkClient())
        client->cancelRequests(this);
    return true;
}

bool CSupportDialog::hyperLinkClicked(scl::IHyperLink* link)
{
    // False reports that the click was not handled here, which is the case for the contact and
    // legal links; just the two mail links get the fallback below.
    if (link == nullptr || (link != m_hlEmail.get() && link != m_hlEmail2.get()))
        return false;
    const CStringUtf8 address = link->link();
    // If no mail program opens, the bare address is copied to the clipboard and shown, so the user
    // can still write from elsewhere.
    if (scl::openMailProgram(address))
        return true;
    std::string mail = address.toStdString();
    if (mail.compare(0, 7, "mailto:") == 0)
        mail.erase(0, 7);
    // Cuts the parameters off: "mailto:name?subject=x" has lost its first 7 characters and now
    // ends before the '?', giving "name". Without a '?' find returns npos and the whole text
    // stays.
    mail = mail.substr(0, mail.find('?'));
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(mail));
    showInformation(lum::base::formatPlaceholders(text("dlg.support.msg-mail-address"), CStringUtf8(mail)),
                    text("dlg.support.caption"));
    return true;
}

void CSupportDialog::buttonClicked(scl::IButton* button)
{
    // A null button is mapped to -1, which none of the cases use, so it falls through to the
    // default.
    switch (button ? scl::WIN(button)->ctrlID() : -1)
    {
    case 0:
        closeDialog(0);
        break;
    case kCancelId:
        // Cancel empties the message and leaves the dialog open; closing belongs to the button
        // with id 0.
        m_message->clearText();
        break;
    case kSendId:
        send();
        break;
    default:
        break;
    }
}

void CSupportDialog::send()
{
    // The button is disabled during a transfer, but this check also holds for a call that reaches
    // send() in another way, so two requests cannot overlap.
    if (m_sending)
    {
        showWarning(text("dlg.support.sending-in-progress"), text("dlg.support.caption"));
        return;
    }
    const CStringUtf8 message = scl::WIN(m_message.get())->text();
    if (message.empty())
    {
        showWarning(text("dlg.support.empty-message"), text("dlg.support.caption"));
        return;
    }
    ISupportFormsServices& services = supportFormsServices();
    auto* request =
        new cc::CNetworkRequest(cc::CNetworkRequest::Post, services.endpointUrl("SupportMessageURL"));
    request->addFormDataPart("message", message);
    request->addFormDataPart("auth", services.authText());
    request->addFormDataPart("channel", "clients");
    // Set before the request is handed over: if completion were reported from inside
    // executeRequest, setting the flag afterwards would leave it true with nothing running, and
    // the dialog could not send again.
    m_sending = true;
    EnableControls();
    scl::WIN(this)->setCursor(QCursor(Qt::BusyCursor));
    cc::CNetworkClient* client = services.networkClient();
    if (!client)
    {
        // The request has not been handed to a client yet, so it is still this method's to delete.
        // Calling the completion handler directly then restores the flag, the button and the
        // cursor just as a failed transfer would.
        delete request;
        networkRequestComplete(nullptr, nullptr, false, "error-message.operation-failed");
        return;
    }
    client->executeRequest(request, this, true);
}

void CSupportDialog::networkRequestComplete(cc::CNetworkClient* /*client*/,
                                            const cc::CNetworkRequest* /*request*/, bool success,
                                            const CStringUtf8& reply)
{
    // The state is put right before a message box appears, so while the box is up the dialog
    // already counts as idle and closing it would not ask about a running transfer.
    m_sending = false;
    EnableControls();
    if (scl::WIN(this)->isWindow())
        scl::WIN(this)->unsetCursor();
    // The text is cleared on success alone; after a failure it stays in the edit box, so the user
    // can send it again without retyping.
    if (success)
    {
        showInformation(text("dlg.support.success"), text("dlg.support.caption"));
        m_message->clearText();
        return;
    }
    showError(plainBoxText(lum::base::formatPlaceholders(text("dlg.support.error"), reply)),
              text("dlg.support.caption"));
}

} // namespace Poker::forms
