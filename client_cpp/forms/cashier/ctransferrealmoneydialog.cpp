/*
 * Runs the money transfer from typing to the room's answer. Typing a nick asks the room for
 * matching players; the answer comes to the dialog, which keeps the records and hands the nicks
 * back to the edit. OK reads the controls into members, checks them, has the transfer confirmed
 * and sends it, with OK disabled until the reply. Amounts are compared as integer minor units,
 * while m_amount holds whole units as a double. Notifications drive the rest: replies to the
 * dialog's own requests, and account updates that refresh the comment and lower an amount the
 * balance no longer covers.
 */
#include "forms/cashier/ctransferrealmoneydialog.h"

#include "catalogue/transferrefusals.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/support/supportformsservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cpopuppressthrough.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
#include <QStringListModel>
#include <QTextEdit>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kTransferButtonStyle = 9;
// Compared with the type id of the original request, not of the reply, to tell which of the
// dialog's two questions is being answered.
constexpr int kTransferNickSearch = 288;
constexpr int kTransferRequest = 141;

// The statics of the dialog: skin node and text.
struct CTransferStatic
{
    const char* node;
    const char* text;
};
// Row i belongs to m_statics[i], and the two indexes below point into this order, so a row put in
// or moved must be matched there.
const CTransferStatic kTransferStatics[] = {
    {"/label_amount", "dlg.transfer-real-money.lbl-amount"},
    {"/label_comment", "dlg.transfer-real-money.lbl-comment"},
    {"/st_transfer_money", "dlg.transfer-real-money.st-transfer-money"},
    {"/st_details", "dlg.transfer-real-money.st-details"},
    {"/st_rules_caption", "dlg.transfer-real-money.st-rules-caption"},
    {"/st_rules", "dlg.transfer-real-money.st-rules"},
    {"/st_outgoing_limits_caption", "dlg.transfer-real-money.st-outgoing-limits-caption"},
    {"/st_outgoing_limits", "dlg.transfer-real-money.st-outgoing-limits"},
    {"/st_incoming_limits_caption", "dlg.transfer-real-money.st-incoming-limits-caption"},
    {"/st_incoming_limits", "dlg.transfer-real-money.st-incoming-limits"},
    {"/st_limits", "dlg.transfer-real-money.st-limits"},
    {"/st_money_available", "dlg.transfer-real-money.st-money-available"},
    {"/st_enter_money_amount", "dlg.transfer-real-money.st-enter-money-amount"},
    {"/st_recipient_nick", "dlg.transfer-real-money.st-recipient-nick"},
    {"/st_comment", "dlg.transfer-real-money.st-comment"},
    {"/label_nick", "dlg.transfer-real-money.lbl-nick"},
    {"/label_notes", "dlg.transfer-real-money.lbl-notes"},
};
// Position of "/label_comment" in the table, counted from 0; commentLabel() relies on it.
constexpr size_t kTransferCommentStatic = 1;
constexpr size_t kTransferRulesStatic = 5;

// Folds only A to Z and leaves other bytes alone, so multi-byte UTF-8 characters survive intact.
// "ANNA" and "anna" become equal, while an accented capital keeps its case.
CStringUtf8 transferLowerAscii(const CStringUtf8& text)
{
    std::string out(text.c_str(), text.size());
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return CStringUtf8(out.c_str(), out.size());
}

// Gives the Qt control behind the rich edit, or null when the edit is null, has no window or is
// not a QTextEdit. Callers skip the notes on null.
QTextEdit* transferNotesEdit(scl::IRichEdit* edit)
{
    return edit && scl::WIN(edit)->isWindow() ? qobject_cast<QTextEdit*>(scl::WIN(edit)->qObject()) : nullptr;
}

} // namespace

// --- the nick edit ---------------------------------------------------------------------------

CEditNickNameAutoComplete::CEditNickNameAutoComplete(CTransferRealMoneyDialog& owner)
    : scl::CWidgetEdit(this, false), m_owner(owner), m_model(new QStringListModel()),
      m_completer(new QCompleter(m_model))
{
    // Completion ignores case, unlike the exact comparison in nickTextChanged.
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
}

// Neither the completer nor its model gets a QObject parent, so both are deleted here. The
// completer is first taken off the line edit and goes before the model it reads.
CEditNickNameAutoComplete::~CEditNickNameAutoComplete()
{
    attachCompleter(false);
    delete m_completer;
    delete m_model;
}

void CEditNickNameAutoComplete::editTextChanged(scl::IEdit* /*sender*/)
{
    nickTextChanged();
}

// Decides whether the text is worth a question to the room. The answer does not come back here:
// the owner dialog is named as the sink and passes the nicks on through setSuggestions.
void CEditNickNameAutoComplete::nickTextChanged()
{
    // Counted in code points, not UTF-16 units: two emoji take four units but count as 2, so
    // nothing is asked yet.
    const CStringUtf8 text = scl::WIN(this)->text();
    if (scl::toQString(text).toUcs4().size() < 3)
        return;
    // A text that equals a known suggestion, letter case included, needs no new search, as after
    // picking one from the list.
    if (m_suggestions.contains(scl::toQString(text), Qt::CaseSensitive))
        return;
    cashierFormsServices().requestPlayersByPartOfNick(
        text, static_cast<const cc::IQueuedNotificationSink*>(&m_owner));
}

// Does nothing while there is no line edit, so it must be called again once the window exists, as
// InitDialog does, and may be called repeatedly when detaching.
void CEditNickNameAutoComplete::attachCompleter(bool attach)
{
    QLineEdit* edit = isWindow() ? lineEdit() : nullptr;
    if (!edit)
        return;
    edit->setCompleter(attach ? m_completer : nullptr);
    // A click beside the open list acts at once (the completer alone takes it to close the list).
    if (attach)
        scl::CPopupPressThrough::attach(m_completer->popup());
}

// The list is stored before the signal goes out, so a handler that reaches nickTextChanged already
// compares with the new nicks. The signal is emitted by hand because replacing the model's strings
// changes no character in the edit.
void CEditNickNameAutoComplete::setSuggestions(const QStringList& nicks)
{
    m_suggestions = nicks;
    m_model->setStringList(nicks);
    if (QLineEdit* edit = isWindow() ? lineEdit() : nullptr)
        emit edit->textEdited(edit->text());
}

// --- the dialog -------------------------------------------------------------------------------

CTransferRealMoneyDialog::CTransferRealMoneyDialog(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump)
    : CCashierDialog(dataModel, pump), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this)),
      m_lnkOutgoing(scl::IHyperLink::createInstance(0, this)),
      m_lnkIncoming(scl::IHyperLink::createInstance(0, this)),
      m_edAmount(scl::IEdit::createInstance(0, this)), m_edNotes(scl::IRichEdit::createInstance(0, this)),
      m_edNick(std::make_unique<CEditNickNameAutoComplete>(*this))
{
    // One control per table row, created before any skin is loaded, so that m_statics can be
    // indexed even for rows whose node a skin lacks.
    for (size_t i = 0; i < std::size(kTransferStatics); ++i)
        m_statics.emplace_back(scl::IStatic::createInstance(0, nullptr));
    // The amount starts at 100 but not above the balance: with 40 on the account the field opens
    // with 40.
    const int64_t balance = cashierFormsServices().balance(kMoneyType);
    if (minorUnits(m_amount) > balance)
        m_amount = Poker::fromMinorUnits(kMoneyType, double(balance));
}

// Called here while m_edNick and the other members still exist; by the time the base destructor
// runs they are gone and the override is out of reach.
CTransferRealMoneyDialog::~CTransferRealMoneyDialog()
{
    destroyWindow();
}

// Works in minor units. With a part of 0.025, an amount of 1030 gives 25.75, plus 0.5 is 26.25,
// cut to 26; a cap of 20 would make it 20. The negated comparison also turns a part that is not a
// number into no fee.
int64_t CTransferRealMoneyDialog::transferFeeOf(int64_t amount,
                                                const ICashierFormsServices::CTransferFee& fee)
{
    if (!fee.enabled || !(fee.part > 0.0) || amount <= 0)
        return 0;
    auto charged = static_cast<int64_t>(static_cast<double>(amount) * fee.part + 0.5);
    if (fee.maxFunds > 0)
        charged = std::min(charged, fee.maxFunds);
    return charged;
}

// Uses the nick stored when the transfer was sent, since the edit may hold another one by the time
// the refusal arrives.
CStringUtf8 CTransferRealMoneyDialog::refusalText(int code, const CStringUtf8& reason) const
{
    return refusalText(*this, code, reason, m_sentNick);
}

CStringUtf8 CTransferRealMoneyDialog::refusalText(const gui::CSkinLS& skin, int code,
                                                  const CStringUtf8& reason, const CStringUtf8& nick)
{
    // The text id is built from the code: 12 looks up "dlg.transfer-real-money.refused.12".
    // trRefused skips this even if such a text exists, because that code goes with the general
    // text and the room's own reason.
    const CStringUtf8 id = "dlg.transfer-real-money.refused." + CStringUtf8::fromInt32(code);
    if (code != Poker::trRefused && skin.hasText(id))
        return lum::base::formatPlaceholders(skin.getText(id), nick);
    // The reason is put after a blank line; when it is empty the general sentence stands alone.
    CStringUtf8 text = skin.getText("dlg.transfer-real-money.refused");
    if (!reason.empty())
        text += "\n\n" + reason;
    return text;
}

// The first text takes amount, nick and balance in that order. The fee is a sentence of its own,
// added only above 0, so a transfer without a fee does not mention one.
CStringUtf8 CTransferRealMoneyDialog::doneText(const gui::CSkinLS& skin, int64_t sent,
                                               const CStringUtf8& nick, int64_t fee, int64_t balanceAfter)
{
    CStringUtf8 text = lum::base::formatPlaceholders(
        skin.getText("dlg.transfer-real-money.done"), utils::formatFunds(sent, kMoneyType, true, true), nick,
        utils::formatFunds(balanceAfter, kMoneyType, true, true));
    if (fee > 0)
        text += " " + lum::base::formatPlaceholders(skin.getText("dlg.transfer-real-money.done-fee"),
                                                    utils::formatFunds(fee, kMoneyType, true, true));
    return text;
}

CStringUtf8 CTransferRealMoneyDialog::percentText(double part, const CStringUtf8& language)
{
    // At most three decimals: a fee part of 0.025 is 2.5, not 2.5000000000000004.
    const QLocale locale(scl::toQString(language.empty() ? CStringUtf8("en") : language));
    // Three decimals are written first and the spare zeros cut: 0.025 gives "2.500" and then
    // "2.5".
    QString text = locale.toString(part * 100.0, 'f', 3);
    const QChar point = locale.decimalPoint();
    if (text.contains(point))
    {
        // Stops at the decimal point, so zeros of the whole part stay: "10.000" becomes "10." here
        // and "10" once the point is cut below.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return scl::fromQString(text);
}

// Checks against the balance go through this, so that they compare integers and not doubles with
// binary fractions.
int64_t CTransferRealMoneyDialog::minorUnits(double amount)
{
    return Poker::roundHalfUp(static_cast<long double>(Poker::toMinorUnits(kMoneyType, amount)));
}

// The amount's validator, its output and its parsing all take their language from here, which
// keeps them to one decimal sign. An empty suffix stands for English.
CStringUtf8 CTransferRealMoneyDialog::language() const
{
    const CStringUtf8 code = CLocalizedStringBundle::instance().suffix();
    return code.empty() ? CStringUtf8("en") : code;
}

scl::IStatic* CTransferRealMoneyDialog::commentLabel() const
{
    return m_statics[kTransferCommentStatic].get();
}

// Picks one of three texts. A part of 0.025 with a cap names balance, percentage and cap; with a
// cap of 0 it names balance and percentage; a fee that is off or has a part of 0 leaves just the
// balance.
CStringUtf8 CTransferRealMoneyDialog::commentText(const gui::IPokerDialog& dialog, int64_t balance,
                                                  bool feeEnabled, double feePart, int64_t feeMaxFunds)
{
    const CStringUtf8 money = utils::formatFunds(balance, kMoneyType);
    if (feeEnabled && feePart != 0.0)
    {
        const CStringUtf8 percent = percentText(feePart, CLocalizedStringBundle::instance().suffix());
        if (feeMaxFunds != 0)
            return lum::base::formatPlaceholders(
                dialog.getText("dlg.transfer-real-money.lbl-comment-with-fee-and-limit"), money, percent,
                utils::formatFunds(feeMaxFunds, kMoneyType));
        return lum::base::formatPlaceholders(dialog.getText("dlg.transfer-real-money.lbl-comment-with-fee"),
                                             money, percent);
    }
    return lum::base::formatPlaceholders(dialog.getText("dlg.transfer-real-money.lbl-comment"), money);
}

// LoadSkin first gives this label the raw text with its placeholders unfilled; this puts the real
// figures in. It runs again on account updates, and the text is wrapped anew after each change.
void CTransferRealMoneyDialog::updateComment()
{
    scl::IWindow* label = scl::WIN(commentLabel());
    if (!label->isWindow())
        return;
    ICashierFormsServices& services = cashierFormsServices();
    const ICashierFormsServices::CTransferFee fee = services.transferFee();
    label->setText(commentText(*this, services.balance(kMoneyType), fee.enabled, fee.part, fee.maxFunds));
    wrapText(commentLabel());
}

// Fields, labels and links are loaded only if the skin has their node, which is why other methods
// test isWindow() before they use one. The two buttons are loaded without that test, so a skin has
// to supply them.
void CTransferRealMoneyDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.transfer-real-money.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    const auto has = [&loader, &path](const char* node) { return loader.hasNode(path + node); };
    if (has("/ed_amount"))
        loader.loadEdit(this, kAmountId, path + "/ed_amount", 0, CStringUtf8(), *m_edAmount);
    for (size_t i = 0; i < std::size(kTransferStatics); ++i)
        if (has(kTransferStatics[i].node))
            loader.loadStatic(this, -1, path + kTransferStatics[i].node, 0, getText(kTransferStatics[i].text),
                              *m_statics[i]);
    wrapText(m_statics[kTransferRulesStatic].get());
    if (has("/lnk_increase_outgoing_limits"))
        loader.loadHyperLink(this, kOutgoingLinkId, path + "/lnk_increase_outgoing_limits", 0,
                             getText("dlg.transfer-real-money.lnk-increase-outgoing-limits"), *m_lnkOutgoing);
    if (has("/lnk_increase_incoming_limits"))
        loader.loadHyperLink(this, kIncomingLinkId, path + "/lnk_increase_incoming_limits", 0,
                             getText("dlg.transfer-real-money.lnk-increase-incoming-limits"), *m_lnkIncoming);
    if (has("/ed_nick"))
        loader.loadEdit(this, kNickId, path + "/ed_nick", 0, CStringUtf8(), *m_edNick);
    if (has("/ed_notes"))
        loader.loadRichEdit(this, kNotesId, path + "/ed_notes", 0, *m_edNotes);
    loader.loadButton(this, kOkId, path + "/btn_ok", kTransferButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kTransferButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
    // The last argument matches the two decimals that writeAmount prints.
    if (scl::WIN(m_edAmount.get())->isWindow())
        m_edAmount->setDoubleValidator(true, language(), 2);
    // Comes last because the label must have been loaded before its figures can be filled in.
    updateComment();
}

// Sets up what needs living controls: the note's limits, the focus and the completer. When
// initGuarded() returns false none of this is touched.
void CTransferRealMoneyDialog::InitDialog()
{
    if (!initGuarded())
        return;
    if (scl::WIN(m_edNotes.get())->isWindow())
    {
        m_edNotes->setMaxTextLength(kMaxNotes);
        m_edNotes->setReadOnly(false);
        // The control layer's policies: 1 always shown, 0 never.
        m_edNotes->setVerticalScrollBarPolicy(1);
        m_edNotes->setHorizontalScrollBarPolicy(0);
    }
    if (scl::WIN(m_edAmount.get())->isWindow())
    {
        scl::WIN(m_edAmount.get())->setFocus();
        m_edAmount->selectAll();
    }
    m_edNick->attachCompleter(true);
}

// The completer comes off while the line edit still exists; it belongs to m_edNick, not to the
// window being destroyed.
void CTransferRealMoneyDialog::destroyWindow()
{
    m_edNick->attachCompleter(false);
    CCashierDialog::destroyWindow();
}

// Prints m_amount in the language's notation, so 1234.5 reads "1,234.50" in English and "1.234,50"
// in German.
void CTransferRealMoneyDialog::writeAmount()
{
    scl::IWindow* edit = scl::WIN(m_edAmount.get());
    if (edit->isWindow())
        edit->setText(scl::fromQString(QLocale(scl::toQString(language())).toString(m_amount, 'f', 2)));
}

// Moves data between members and controls: false fills the controls, true reads them. Reading
// returns false at an amount that is no number, before anything is stored, so amount, nick and
// notes all keep their earlier values. A control without a window is skipped and its member stays
// as it was.
bool CTransferRealMoneyDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    scl::IWindow* amount = scl::WIN(m_edAmount.get());
    scl::IWindow* nick = scl::WIN(m_edNick.get());
    QTextEdit* notes = transferNotesEdit(m_edNotes.get());
    if (!save)
    {
        writeAmount();
        if (nick->isWindow())
            nick->setText(m_nick);
        if (notes)
            notes->setPlainText(scl::toQString(m_notes));
        return true;
    }
    if (amount->isWindow())
    {
        const QString text = scl::toQString(amount->text()).trimmed();
        bool ok = false;
        double value = QLocale(scl::toQString(language())).toDouble(text, &ok);
        // What the language's rules refuse is tried again in plain notation with a point. In
        // German "2,5" is read at the first try, while "2.5" is no valid digit grouping there and
        // becomes 2.5 here.
        if (!ok)
            value = text.toDouble(&ok);
        if (!ok)
        {
            reportIncorrectValue(kAmountId);
            return false;
        }
        m_amount = value;
    }
    if (nick->isWindow())
        m_nick = nick->text();
    if (notes)
        m_notes = scl::fromQString(notes->toPlainText());
    return true;
}

// The message comes first and the focus after it, so the player lands in the field to correct once
// the box is gone. A focus window that is an edit also gets its text selected for overtyping.
void CTransferRealMoneyDialog::refuse(const CStringUtf8& text, scl::IWindow* focus)
{
    showInformation(text, getText("dlg.transfer-real-money.caption"));
    if (focus && focus->isWindow())
    {
        focus->setFocus();
        if (auto* edit = dynamic_cast<scl::IEdit*>(focus))
            edit->selectAll();
    }
}

// Acts on the OK id alone; Cancel is loaded with id 0 and passes through without effect here.
void CTransferRealMoneyDialog::buttonClicked(scl::IButton* button)
{
    if (button && scl::WIN(button)->ctrlID() == kOkId)
        pressOk();
}

// Checks run from amount to nick, and the first failure ends the call with the focus on the field
// concerned. Nothing is sent before the confirmation returns 1.
void CTransferRealMoneyDialog::pressOk()
{
    ICashierFormsServices& services = cashierFormsServices();
    scl::IWindow* amountEdit = scl::WIN(m_edAmount.get());
    scl::IWindow* nickEdit = scl::WIN(m_edNick.get());
    // The order matters: updateData stores the typed amount that the second test reads. The
    // negated comparison refuses 0, negative values and a value that is not a number alike.
    if (!updateData(true) || !(m_amount > 0.0))
    {
        refuse(getText("error-message.table.negative-cash"), amountEdit);
        return;
    }
    const int64_t amount = minorUnits(m_amount);
    const int64_t balance = services.balance(kMoneyType);
    if (amount > balance)
    {
        refuse(lum::base::formatPlaceholders(getText("dlg.transfer-real-money.error.large-amount"),
                                             utils::formatFunds(balance, kMoneyType)),
               amountEdit);
        return;
    }
    if (m_nick.empty())
    {
        refuse(getText("error-message.player-search.no-nick"), nickEdit);
        return;
    }
    // Both nicks are folded first, so typing one's own nick in other letter case is still refused.
    if (transferLowerAscii(m_nick) == transferLowerAscii(services.ownNick()))
    {
        refuse(getText("dlg.transfer-real-money.error.self-nick"), nickEdit);
        return;
    }
    // The id and avatar are known only if the typed nick exactly equals one of the last
    // suggestions. Otherwise the confirmation gets a record with just the nick filled in; the
    // request below names the player by nick and does not need the id.
    CPlayerInfoLight recipient;
    recipient.m_nick = m_nick;
    for (const CPlayerInfoLight& suggestion : m_suggestions)
        if (suggestion.m_nick == m_nick)
        {
            recipient.m_id = suggestion.m_id;
            recipient.m_avatar = suggestion.m_avatar;
            break;
        }
    if (cashierDialogs().runTransferConfirmation(*this, recipient, amount, m_notes) != 1)
        return;
    // Stays disabled until the reply, because the m_sent fields below have room for one transfer
    // at a time.
    scl::WIN(m_btnOk.get())->setEnabled(false);
    m_sent = amount;
    m_sentFee = transferFeeOf(amount, services.transferFee());
    // Read before the request goes out, since doneText subtracts the amount and fee from this
    // figure.
    m_balanceBefore = services.balance(kMoneyType);
    m_sentNick = m_nick;
    services.requestMoneyTransferToPlayer(amount, m_nick, kMoneyType, m_notes,
                                          static_cast<const cc::IQueuedNotificationSink*>(this));
}

bool CTransferRealMoneyDialog::hyperLinkClicked(scl::IHyperLink* sender)
{
    scl::IWindow* link = sender ? scl::WIN(sender) : nullptr;
    if (link && (link->ctrlID() == kOutgoingLinkId || link->ctrlID() == kIncomingLinkId))
        showWarning(getText("dlg.cashier.coming-soon"), "Kav Poker");
    return true;
}

// Handles replies to this dialog's own requests and account updates, then passes the notification
// to the base class if the window is still there.
void CTransferRealMoneyDialog::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    scl::IWindow* window = dialogWindow();
    // Message boxes and closeDialog below may end with the window destroyed. The QPointer turns
    // null then, which stops the later steps from using it.
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    // The requester has to be this very sink, so a reply to the same kind of request made
    // elsewhere is ignored.
    const bool mine = notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this);
    if (notification->kind() == cdm::CNotification::ntResponse && mine && reply && request)
    {
        if (request->typeId() == kTransferNickSearch && reply->type().name() == "PlayerInfoLightList")
        {
            // The previous answer is dropped whole. Records and nicks are then built in the same
            // order, the records for pressOk and the nicks for the completion list.
            m_suggestions.clear();
            QStringList nicks;
            const auto& players = reply->elements<CPlayerInfoLight>("players");
            for (size_t i = 0; i < players.count(); ++i)
            {
                m_suggestions.push_back(players.at(i));
                nicks.push_back(scl::toQString(players.at(i).m_nick));
            }
            m_edNick->setSuggestions(nicks);
        }
        else if (request->typeId() == kTransferRequest)
        {
            // Enabled again whatever the reply says, so that after a refusal the player can
            // correct the data and try again.
            scl::WIN(m_btnOk.get())->setEnabled(true);
            if (reply->type().name() == "Result" && reply->get<int>("resultCode") == 0)
            {
                // With 10000 before, 1000 sent and a fee of 25, the text names 8975 as the balance
                // left.
                ICashierFormsServices& services = cashierFormsServices();
                // What went: the amount, the fee on top, and the balance they leave.
                const CStringUtf8 text =
                    doneText(*this, m_sent, m_sentNick, m_sentFee, m_balanceBefore - m_sent - m_sentFee);
                // Asked for before the box opens, so the request does not wait for the player to
                // dismiss the message.
                services.requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
                showInformation(text, getText("dlg.transfer-real-money.caption"));
                if (guard)
                    closeDialog(0);
            }
            else if (reply->type().name() == "Result")
                showWarning(
                    plainBoxText(refusalText(reply->get<int>("resultCode"), reply->get<CStringUtf8>("text"))),
                    getText("dlg.transfer-real-money.caption"));
        }
    }
    else if (notification->kind() == cdm::CNotification::ntAccountUpdated)
    {
        updateComment();
        const int64_t balance = cashierFormsServices().balance(kMoneyType);
        // The amount is only lowered here: with 100 in m_amount and a balance that fell to 60, the
        // field is rewritten to 60 and selected, while a growing balance leaves it alone.
        if (minorUnits(m_amount) > balance)
        {
            m_amount = Poker::fromMinorUnits(kMoneyType, double(balance));
            writeAmount();
            if (scl::WIN(m_edAmount.get())->isWindow())
                m_edAmount->selectAll();
        }
    }
    if (guard && isWindow())
        CCashierDialog::queueNotification(notification);
}

} // namespace Poker::forms
