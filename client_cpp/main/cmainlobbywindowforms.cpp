// The lobby window's answers to the lobby's menus and buttons: the forms they open, the logout,
// the table arrangement and the options behind the option items.

#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/account/cgamepersonalstatisticsdialog.h"
#include "forms/account/ctwostepsettingsdialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "forms/cashier/cvipstatusdialog.h"
#include "forms/findtournament/cfindtournament.h"
#include "forms/findtournament/ctournamentsearchdialog.h"
#include "forms/formskin.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/handhistory/chandshistorydialog.h"
#include "forms/handhistory/chandshistoryoptionsdialog.h"
#include "forms/lobbychat/clobbychatdialog.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/login/cactivateaccountdialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbybase.h"
#include "forms/messages/cconnectionstatedialog.h"
#include "forms/options/chotkeysdialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/cquickseatingandautorebuydialog.h"
#include "forms/options/cratessliderdialog.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/support/csupportdialog.h"
#include "forms/support/cverificationdialog.h"
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "forms/web/singlewebdialogs.h"
#include "gui/base/cresloader.h"
#include "utils/loginlaunch.h"

#include "lum/logging/clogger.h"

#include <QWidget>

#include <memory>

namespace Poker::main
{

namespace
{

// Turns the lobby's menu and button requests into forms, model requests and game option calls.
// openLobbyForm works out the game context from the lobby's concrete type and hands over to
// openLobbyFormOver, which answers some forms itself and passes a second group on to
// openDesktopForm. For the e-mail and address dialogs, a modal result of 1 makes this code send
// the change, with m_lobbyRequester as the requester. Option items are keyed by command id in two
// switches, one reading and one writing, which have to list the same ids. The model, the
// notification pump and the options are fetched from the manager on each call rather than kept.
lum::base::logging::CLogger s_lobbyFormsLogger("Main");

// Runs a dialog built on the spot modally over the lobby; its result (0 without a window).
int runOver(scl::IForm* dialog, gui::IPokerDialog& lobby)
{
    // A null dialog gives 0, which can't be mistaken for the 1 that callers test before they send
    // a change.
    return dialog != nullptr ? dialog->doModal(lobby.dialogForm()) : 0;
}

} // namespace

bool CMainLobbyWindow::askLogin(gui::IPokerDialog& lobby)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    // A player who is already logged in gets no dialog and false, the same answer as when there is
    // no model.
    if (!model || model->isAuthorized())
        return false;
    const bool confirmed = utils::runLoginDialog(model, m_manager.notificationPump(), &lobby);
    // Asks the model again instead of relying on the dialog's result, so the status bar names a
    // player only once the model is authorized.
    if (model->isAuthorized())
    {
        const lum::base::CStringUtf8 nick = model->loggedInNick();
        // Falls back to the login when the nick is empty, so the text does not end after "Logged
        // in as".
        setStatusText("Logged in as " + (nick.empty() ? model->getLogin() : nick));
    }
    return confirmed;
}

bool CMainLobbyWindow::logout(gui::IPokerDialog&)
{
    // The manager is given this object as the main window; the lobby dialog passed in plays no
    // part.
    return m_manager.logout(this, true);
}

void CMainLobbyWindow::arrangeTables(bool tile)
{
    if (tile)
        m_manager.tableDialogs().arrangeTablesTile();
    else
        m_manager.tableDialogs().arrangeTablesCascade();
}

// Reads the state of the option item with this command id. An id added here needs its twin in
// setGameOption, or the item would show a state that it can't change.
bool CMainLobbyWindow::gameOption(unsigned commandId) const
{
    const cc::CAppGameOptions* options = m_manager.gameOptions();
    if (!options)
        return false;
    const cc::CGameOptionValues& v = options->values();
    switch (commandId)
    {
    case 40103:
        return v.animation;
    case 40104:
        return v.sound;
    case 40117:
        return v.autoOpenTable;
    case 40145:
        return v.betOnEnterPressed;
    case 40171:
        return v.dontOpenTournLobbyOnStart;
    case 40172:
        // Unlike its neighbours, this one is asked of the options object and not read from the
        // values struct.
        return options->isFastTournamentRegistration();
    case 40113:
        return v.muckLosingHand;
    case 40152:
        return v.runItTwice;
    case 40173:
        return v.disablePopUpChatMessages;
    case 40174:
        return v.disableDealerChatMessages;
    case 40179:
        return v.dontConfirmFold;
    case 40197:
        return v.autoStraddle;
    case 40176:
        // The stored option is a number, and only 1 reads as on; a stored 2, for example, would
        // show as off.
        return v.chineseLeavedCardsDisplayOption == 1;
    default:
        // An unknown id reads as off, just as missing options do.
        return false;
    }
}

// Writes through the options object's setters, one per command id; without options, or for an
// unknown id, nothing happens.
void CMainLobbyWindow::setGameOption(unsigned commandId, bool value)
{
    cc::CAppGameOptions* options = m_manager.gameOptions();
    if (!options)
        return;
    switch (commandId)
    {
    case 40103:
        options->setAnimation(value);
        break;
    case 40104:
        options->setSound(value);
        break;
    case 40117:
        options->setAutoOpenTable(value);
        break;
    case 40145:
        options->setBetOnEnterPressed(value);
        break;
    case 40171:
        options->setDontOpenTournLobbyOnStart(value);
        break;
    case 40172:
        options->setFastTournamentRegistration(value);
        break;
    case 40113:
        options->setMuckLosingHand(value);
        break;
    case 40152:
        options->setRunItTwice(value);
        break;
    case 40173:
        options->setDisablePopUpChatMessages(value);
        break;
    case 40174:
        options->setDisableDealerChatMessages(value);
        break;
    case 40179:
        options->setDontConfirmFold(value);
        break;
    case 40197:
        options->setAutoStraddle(value);
        break;
    case 40176:
        // The yes/no item is mapped back to the number: true stores 1 and false stores 0, so any
        // other stored number is replaced on the first change.
        options->setChineseLeavedCardsDisplayOption(value ? 1 : 0);
        break;
    default:
        break;
    }
}

// Reads one of the two subscription flags from the account. It needs only a model, while changing
// a flag also needs a logged-in player.
bool CMainLobbyWindow::notificationSubscription(bool system) const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return false;
    const cdm::CAccountInfo info = model->account().info();
    return system ? info.sendSystemNotifications : info.sendInfoNotifications;
}

void CMainLobbyWindow::setNotificationSubscription(bool system, bool value)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || !model->isAuthorized())
        return;
    const cdm::CAccountInfo info = model->account().info();
    // The request carries both flags at once, so the one not being changed is filled in from the
    // current account. With system true, value false and info messages now on, it sends true for
    // info and false for system. Passing value for both would change the other subscription as
    // well.
    model->requestChangeNotificationDetails(info.notificationLang,
                                            system ? info.sendInfoNotifications : value,
                                            system ? value : info.sendSystemNotifications, m_lobbyRequester);
}

bool CMainLobbyWindow::allowChangeAvatar() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return false;
    // The levels are held in a local so that find and end work on the same container.
    const auto levels = model->playerLevels();
    const auto level = levels.find(static_cast<uint32_t>(model->account().info().playerLevel));
    // A player level that is missing from the list counts as not allowed; the end test must come
    // first, since the end iterator can't be dereferenced.
    return level != levels.end() && level->second.m_allowChangeAvatar;
}

bool CMainLobbyWindow::openLobbyForm(gui::CWidgetPokerDialog& lobby, ELobbyForm form)
{
    // The main lobby's poker tab, or the tiled lobby's game tables view, names the game.
    bool tables = false;
    // These defaults, no tables and game 0, stay in force when the lobby is neither of the two
    // types tested below.
    int32_t gameType = 0;
    if (auto* main = dynamic_cast<forms::CMainLobby*>(&lobby))
    {
        const int tab = main->activeTabIndex();
        // Only tabs 0 to 31 of a poker lobby count as table tabs: tab 31 can give true, while -1
        // and 32 give false. The game type below is looked up for the tab in either case.
        tables = main->isPokerLobby() && tab >= 0 && tab <= 31;
        gameType = forms::CMainLobby::tabGameType(tab);
    }
    else if (auto* tiled = dynamic_cast<forms::CMainLobbyBase*>(&lobby))
    {
        // The view says whether tables are shown, and the current list's game code is passed on
        // even when they are not.
        tables = tiled->isGameTablesView();
        gameType = tiled->currentListView().gameCode;
    }
    return openLobbyFormOver(lobby, form, tables, gameType);
}

// Opens the form over the given dialog. True means that the form was run or shown, not that the
// player confirmed it: cancelling the e-mail dialog still returns true. The tables and gameType
// arguments are used by the connection state form alone.
bool CMainLobbyWindow::openLobbyFormOver(gui::IPokerDialog& lobby, ELobbyForm form, bool tables,
                                         int32_t gameType)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    cc::CNotificationPump* pump = m_manager.notificationPump();
    // Without a model no form is opened at all, not even those that take no model.
    if (!model)
        return false;
    switch (form)
    {
    case formOptions:
    {
        // This window is not run modally here: it is opened or found, raised, and the method
        // returns while it is still on screen.
        forms::COptionsDialog* options = forms::COptionsDialog::openOptions(0);
        if (options)
            options->bringToFront();
        return options != nullptr;
    }
    case formCreateAccount:
    {
        // The dialog lives on the stack, which works because the modal run returns before the
        // block ends.
        forms::CNewAccountHTMLDialog dialog(model, pump, lum::base::CStringUtf8(), lum::base::CStringUtf8());
        runOver(&dialog, lobby);
        return true;
    }
    case formChangePassword:
    {
        // The unique_ptr owns the dialog for the length of the modal run; the cast below gives
        // only a second view of the same object, which must not be deleted through it.
        std::unique_ptr<forms::IChangePasswordDialog> dialog(
            forms::IChangePasswordDialog::create(0, model, pump));
        // The local form hides the enum parameter of the same name within this block. The cast
        // gives null both when nothing was created and when the object is no scl::IForm, and the
        // method then returns false.
        auto* form = dynamic_cast<scl::IForm*>(dialog.get());
        if (!form)
            return false;
        // The dialog sends the change and closes once the room took it.
        runOver(form, lobby);
        return true;
    }
    case formChangeEmail:
    {
        forms::CChangeEmailDialog dialog(model, pump);
        // The new address is read from the dialog after it has closed, so the object has to
        // outlive the modal run. Any result other than 1 sends nothing.
        if (runOver(&dialog, lobby) == 1)
            model->requestChangeEMail(dialog.m_email, m_lobbyRequester);
        return true;
    }
    case formAvatarManager:
    {
        std::unique_ptr<forms::IAvatarManagerHTMLDialog> dialog(
            forms::IAvatarManagerHTMLDialog::create(model, pump, 0));
        // The interface itself is not what runOver takes, so the form behind it is found by a
        // cast, and false tells the caller that nothing was shown.
        auto* form = dynamic_cast<scl::IForm*>(dialog.get());
        if (!form)
            return false;
        runOver(form, lobby);
        return true;
    }
    case formTwoFactorSettings:
    {
        // The settings page comes with its own skin node.
        if (!forms::clientResLoader().hasNode(forms::CTwoStepSettingsDialog::kSkinPath))
            return false;
        forms::CTwoStepSettingsDialog dialog(model, pump);
        runOver(&dialog, lobby);
        return true;
    }
    case formHandsHistoryOptions:
    {
        // The skin decides which of two dialogs appears: with a "/hands-history" node the skinned
        // one runs over the lobby's form, otherwise the options dialog below does.
        if (forms::clientResLoader().hasNode("/hands-history"))
        {
            forms::CHandsHistoryDialog dialog(model, pump);
            runOver(&dialog, lobby);
            return true;
        }
        // This dialog takes a QWidget as its parent and runs through exec, not through runOver, so
        // the lobby's window has to be cast to a widget first.
        forms::CHandsHistoryOptionsDialog dialog(model,
                                                 qobject_cast<QWidget*>(lobby.dialogWindow()->qObject()));
        dialog.exec();
        return true;
    }
    case formConnectionState:
    {
        // The one form that needs to know whether tables are shown and for which game, which is
        // why both values are passed down this far.
        forms::CConnectionStateDialog dialog(model, pump, tables, gameType);
        runOver(&dialog, lobby);
        return true;
    }
    case formSupport:
        forms::CSupportDialog::runModal(lobby.dialogForm());
        return true;
    case formAbout:
    {
        std::unique_ptr<forms::IAboutDialog> dialog(forms::IAboutDialog::create(model, pump));
        auto* form = dynamic_cast<scl::IForm*>(dialog.get());
        if (!form)
            return false;
        runOver(form, lobby);
        return true;
    }
    case formFindPlayer:
        forms::CPlayerSearchDialog::run(lobby.dialogForm(), lum::base::CStringUtf8());
        return true;
    // This list is the gate to openDesktopForm. A form handled there but not named here would miss
    // it, reach the log line below and return false.
    case formChangeAddress:
    case formHandByNumber:
    case formHandHistory:
    case formTournamentSearch:
    case formMyTournaments:
    case formHotKeys:
    case formActivateAccount:
    case formVerification:
    case formQuickSeating:
    case formVipStatus:
    case formPersonalStatistics:
    case formTableThemes:
    case formRatesSlider:
    case formResponsibleGaming:
    case formLuckySpin:
    case formPersonalInfo:
        return openDesktopForm(lobby, form);
    }
    // Reached by form values without a case above, as the switch has no default and each case
    // returns.
    LUM_LOG_INFO(s_lobbyFormsLogger, "The lobby asked for a form the program does not have yet");
    return false;
}

// Answers the second group of forms. It relies on openLobbyFormOver having already returned when
// there is no model, since the address case calls through the pointer without testing it again.
bool CMainLobbyWindow::openDesktopForm(gui::IPokerDialog& lobby, ELobbyForm form)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    cc::CNotificationPump* pump = m_manager.notificationPump();
    // The widget is null when the lobby has no window or its object is not a QWidget; it serves
    // the dialogs below that take a widget besides or instead of a form.
    auto* widget = qobject_cast<QWidget*>(lobby.dialogWindow() ? lobby.dialogWindow()->qObject() : nullptr);
    switch (form)
    {
    case formChangeAddress:
    {
        forms::CChangeAddressDialog dialog(model, pump);
        // As with the e-mail, the fields are read from the closed dialog, and only a result of 1
        // sends them.
        if (runOver(&dialog, lobby) == 1)
            model->requestChangeMailingAddress(dialog.m_firstName, dialog.m_lastName, dialog.m_address,
                                               dialog.m_city, dialog.m_zipCode, dialog.m_country,
                                               dialog.m_state, dialog.m_phone, m_lobbyRequester);
        return true;
    }
    case formHandByNumber:
        forms::runHandNumberDialog(model, pump, lobby.dialogForm(), widget, m_lobbyRequester);
        return true;
    case formHandHistory:
        // The result comes from the shared opener, so unlike the modal cases around it this one
        // returns false when no window could be had.
        return openHandHistoryOver(lobby);
    case formTournamentSearch:
        forms::runFindTournament(lobby.dialogForm(), widget);
        return true;
    case formMyTournaments:
        return openMyTournamentsOver(lobby);
    case formHotKeys:
        forms::CHotKeysDialog::showFromLobby();
        return true;
    case formActivateAccount:
    {
        // Run through exec with the widget as its parent, not through runOver; its result is
        // ignored, so true says only that it was run.
        forms::CActivateAccountDialog dialog(model, pump, lum::base::CStringUtf8(), lum::base::CStringUtf8(),
                                             widget);
        dialog.exec();
        return true;
    }
    case formVerification:
        forms::CVerificationDialog::runModal(lobby.dialogForm());
        return true;
    case formQuickSeating:
        forms::CQuickSeatingAndAutoRebuyDialog::runAlone(lobby.dialogForm());
        return true;
    case formVipStatus:
    {
        forms::CVipStatusDialog dialog(model, pump);
        runOver(&dialog, lobby);
        return true;
    }
    case formPersonalStatistics:
    {
        forms::CGamePersonalStatisticsDialog dialog(model, pump);
        runOver(&dialog, lobby);
        return true;
    }
    case formPersonalInfo:
        // One window for the run, shown again over the lobby.
        return forms::CEnterPersonalInfoDialog::open(model, pump, lobby.dialogForm()) != nullptr;
    case formTableThemes:
        // The pointer only answers whether a window was shown; it is not kept or deleted here.
        return forms::CSkinsManagerDialog::showAlone() != nullptr;
    case formRatesSlider:
        forms::CRatesSliderDialog::runAlone(lobby.dialogForm());
        return true;
    case formResponsibleGaming:
        forms::CResponsibleGamingDialog::run(lobby.dialogForm());
        return true;
    case formLuckySpin:
        // The pointer exists only inside the if, and a null one falls to the return of false
        // below.
        if (forms::CLuckySpinDialog* dialog = forms::CLuckySpinDialog::openLuckySpin(&lobby))
        {
            dialog->bringToFront();
            return true;
        }
        return false;
    // Forms outside this group give false without the log line that openLobbyFormOver writes.
    default:
        return false;
    }
}

void CMainLobbyWindow::openLobbyChat(forms::ILobbyWindow& /*lobby*/)
{
    // The Chat button shows the chat and, while it is shown, closes it.
    if (forms::CLobbyChatDialog* chat = forms::CLobbyChatDialog::instance();
        chat != nullptr && chat->isShown())
    {
        // The return after closing keeps the same click from opening the chat again. A chat that
        // does not exist yet and one that is merely hidden both go on to open().
        chat->closeChat();
        return;
    }
    forms::CLobbyChatDialog::open();
}

// Asks the manager for the chat window, where openLobbyChat asks the dialog class; a chat that has
// not been made counts as not visible.
bool CMainLobbyWindow::isLobbyChatVisible() const
{
    const cc::IAppLobbyChatWindow* chat = m_manager.lobbyChat();
    return chat != nullptr && chat->isShown();
}

} // namespace Poker::main
