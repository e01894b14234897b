/*
 * Asks for the password of one table or tournament in a modal prompt that does not block its
 * caller. A static entry point stores the record, the completion and the message in a new dialog,
 * and exec creates and shows its window. LoadSkin fills the controls, formMayClose holds back an
 * OK without a password, and formClosed hands the result to the completion. The dialog belongs to
 * its entry point until exec succeeds; from then on it is deleted through closing.
 */
#include "forms/account/cpassworddialog.h"

#include "forms/account/iaccountservices.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <exception>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's push buttons: three state rows.
constexpr unsigned kPromptButtonStyle = 9;
const char* const kPromptProductTitle = "Kav Poker";

} // namespace

// Does not own the dialog. exec sets it; formClosed and the destructor clear it.
CPasswordDialog* CPasswordDialog::sm_openDialog = nullptr;

CPasswordDialog::CPasswordDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CAccountDialog(dataModel, pump), m_lblCaption(scl::IStatic::createInstance(0, nullptr)),
      m_lblMessage(scl::IStatic::createInstance(0, nullptr)),
      m_lblPassword(scl::IStatic::createInstance(0, nullptr)),
      m_edtPassword(scl::IEdit::createInstance(0, this, true)),
      m_lblName(scl::IStatic::createInstance(0, nullptr)),
      m_lblStakes(scl::IStatic::createInstance(0, nullptr)),
      m_lblPlayers(scl::IStatic::createInstance(0, nullptr)),
      m_lblNotes(scl::IStatic::createInstance(0, nullptr)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    // Deleted by its entry point until it shows, by the framework after it closed.
}

CPasswordDialog::~CPasswordDialog()
{
    // The comparison keeps an older dialog from clearing the pointer of a newer one.
    if (sm_openDialog == this)
        sm_openDialog = nullptr;
    // Called here because the control objects still exist; they are released only after this body
    // ends. In a destructor the call resolves to this class's version.
    destroyWindow();
}

CPasswordDialog* CPasswordDialog::askTablePassword(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump,
                                                   const Poker::CTableInfoPermanent& table, scl::IForm* owner,
                                                   TableCompletion completion)
{
    const CStringUtf8 remembered = accountServices().rememberedTablePassword(table.m_tableId);
    if (!remembered.empty())
    {
        // Runs before this function returns, so the caller must be ready for its completion during
        // the call itself.
        completion(true, remembered, table);
        return nullptr;
    }
    auto* dialog = new CPasswordDialog(dataModel, pump);
    dialog->m_table = table;
    dialog->m_tableCompletion = std::move(completion);
    dialog->m_message = utils::askTablePasswordText();
    if (exec(dialog, owner))
        return dialog;
    // exec failed before setting m_deleteOnClose, so the dialog is still owned here.
    delete dialog;
    return nullptr;
}

void CPasswordDialog::askTournamentPassword(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                            const Poker::CTournamentInfoEx& tournament, scl::IForm* owner,
                                            TournamentCompletion completion)
{
    auto* dialog = new CPasswordDialog(dataModel, pump);
    dialog->m_tournament = tournament;
    dialog->m_tournamentCompletion = std::move(completion);
    dialog->m_message = utils::askRegisterText(tournament, 1);
    if (!exec(dialog, owner))
        delete dialog;
}

// Example: "Enter\npassword" becomes "Enter password\n". The result contains a line feed itself,
// so a second pass would turn that into a space and append another; exec therefore converts a
// message once.
CStringUtf8 CPasswordDialog::oneLineMessage(const CStringUtf8& message)
{
    std::string text = message.toStdString();
    if (text.find('\n') == std::string::npos)
        return message;
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    text += '\n';
    return CStringUtf8(text.c_str(), text.size());
}

bool CPasswordDialog::exec(CPasswordDialog* dialog, scl::IForm* owner)
{
    // Converted before the window is created, so that LoadSkin finds the final text for its label.
    dialog->m_message = oneLineMessage(dialog->m_message);
    dialog->createDialog(owner);
    if (!dialog->isWindow())
        return false;
    // Set only once the window exists. Setting it earlier would leave two owners when creation
    // fails, as the entry points delete the dialog on false.
    dialog->m_deleteOnClose = true;
    sm_openDialog = dialog;
    // The empty callback is enough because the result travels through formClosed.
    dialog->showModal(owner, scl::IForm::emptyCallback);
    return true;
}

void CPasswordDialog::InitDialog()
{
    if (!initGuarded())
        return;
    // The limit comes from the current rules and not from a constant, so it is applied each time a
    // prompt is initialised.
    m_edtPassword->setMaxLength(static_cast<int>(accountServices().rules().maxPasswordLength));
    scl::WIN(m_edtPassword.get())->setFocus();
}

void CPasswordDialog::loadNameLines()
{
    gui::CResLoader& loader = resLoader();
    CStringUtf8 name;
    CStringUtf8 stakes;
    CStringUtf8 players;
    // A non-zero tournament id selects the mode. The tournament line shows entrants and maximum,
    // the table line only the number of seats.
    if (tournamentMode())
    {
        name = m_tournament.m_name;
        stakes = utils::tournamentInfoBuyInText(m_tournament);
        players = lum::base::formatPlaceholders(getText("dlg.mainlobby.tiled-tournaments-list.cell.players"),
                                                CStringUtf8::fromUInt32(m_tournament.entrants()),
                                                CStringUtf8::fromUInt32(m_tournament.m_maxPl));
    }
    else
    {
        IAccountServices& services = accountServices();
        Poker::CTableInfo table;
        // The formatter wants a full CTableInfo, but only the permanent part is known. Assigning
        // through the base reference fills that part and leaves the rest as constructed.
        static_cast<Poker::CTableInfoPermanent&>(table) = m_table;
        name = m_table.m_name;
        stakes = utils::tiledTableStakesBuyInText(table, services.minBuyIn(m_table.m_tableId),
                                                  services.maxBuyIn(m_table.m_tableId), *this);
        players =
            lum::base::formatPlaceholders(getText("dlg.mainlobby.tiled-game-tables-list.cell.max-players"),
                                          CStringUtf8::fromUInt32(static_cast<uint32_t>(m_table.m_seats)));
    }
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/label_name", 0, name, *m_lblName);
    loader.loadStatic(this, -1, path + "/label_stakes", 0, stakes, *m_lblStakes);
    loader.loadStatic(this, -1, path + "/label_players", 0, players, *m_lblPlayers);
    loader.loadStatic(this, -1, path + "/label_notes", 0, getText("dlg.password.lbl-notes"), *m_lblNotes);
}

void CPasswordDialog::LoadSkin()
{
    CAccountDialog::LoadSkin();
    setText(getText("dlg.password.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/label_caption"))
        loader.loadStatic(this, -1, path + "/label_caption", 0, getText("dlg.password.caption"),
                          *m_lblCaption);
    // The name node stands for the whole group: when it is present, the stakes, players and notes
    // labels are loaded without checks of their own.
    if (loader.hasNode(path + "/label_name"))
        loadNameLines();
    loader.loadStatic(this, kMessageId, path + "/label_message", 0, m_message, *m_lblMessage);
    loader.loadStatic(this, kPasswordLabelId, path + "/label_password", 0,
                      getText("dlg.password.lbl-password"), *m_lblPassword);
    loader.loadEdit(this, kPasswordEditId, path + "/password", 0, CStringUtf8(), *m_edtPassword);
    // The ids double as dialog results: 1 is the OK that formMayClose and formClosed test for, 0
    // is cancel.
    loader.loadButton(this, 1, path + "/btn_ok", kPromptButtonStyle, CStringUtf8(), *m_btnOk);
    scl::WIN(m_btnOk.get())
        ->setText(hasText("dlg.password.btn-ok") ? getText("dlg.password.btn-ok")
                                                 : getText("common-string.button.ok"));
    loader.loadButton(this, 0, path + "/btn_cancel", kPromptButtonStyle, CStringUtf8(), *m_btnCancel);
    scl::WIN(m_btnCancel.get())->setText(getText("common-string.button.cancel"));
    scl::WIN(m_edtPassword.get())->setFocus();
}

bool CPasswordDialog::formMayClose()
{
    // Only OK needs a password; any other result closes unchecked.
    if (modalResult() != 1)
        return true;
    m_password = scl::WIN(m_edtPassword.get())->text();
    if (!m_password.empty())
        return true;
    showNativeMessageBox(scl::IForm::Warning, getText("error-message.dialog-data.empty-value"),
                         kPromptProductTitle, false, false, CStringUtf8(), false, scl::IForm::emptyCallback);
    scl::WIN(m_edtPassword.get())->setFocus();
    // False keeps the prompt open, with the focus back in the field for another try.
    return false;
}

void CPasswordDialog::formClosed(int result)
{
    // Cleared before the completion runs, so a completion that opens another prompt does not lose
    // the new pointer.
    if (sm_openDialog == this)
        sm_openDialog = nullptr;
    // The edit's window may already be gone, so its text is read only while it exists. On cancel
    // the password is empty, whatever was typed.
    const bool windowLeft = scl::WIN(m_edtPassword.get())->isWindow();
    m_password = result == 1 && windowLeft ? scl::WIN(m_edtPassword.get())->text() : CStringUtf8();
    // Once per prompt, however often the form hears of its end.
    TableCompletion table = std::exchange(m_tableCompletion, nullptr);
    TournamentCompletion tournament = std::exchange(m_tournamentCompletion, nullptr);
    if (tournamentMode())
    {
        // A cancelled tournament prompt ends silently, whereas a table's completion is also told
        // of a refusal, with false and an empty password.
        if (result == 1 && tournament)
            tournament(m_password, m_tournament);
    }
    else if (table)
    {
        table(result == 1, m_password, m_table);
    }
    // Comes last: no member is used after the base has handled the close.
    CAccountDialog::formClosed(result);
}

void CPasswordDialog::destroyWindow()
{
    // Reached on closing as well as from the destructor; the isWindow test makes a repeated pass
    // skip controls already destroyed. The controls go before the dialog's own window.
    for (scl::IWindow* control :
         {scl::WIN(m_lblCaption.get()), scl::WIN(m_lblMessage.get()), scl::WIN(m_lblPassword.get()),
          scl::WIN(m_edtPassword.get()), scl::WIN(m_lblName.get()), scl::WIN(m_lblStakes.get()),
          scl::WIN(m_lblPlayers.get()), scl::WIN(m_lblNotes.get()), scl::WIN(m_btnOk.get()),
          scl::WIN(m_btnCancel.get())})
        if (control && control->isWindow())
            control->destroyWindow();
    CAccountDialog::destroyWindow();
}

} // namespace Poker::forms
