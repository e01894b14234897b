/*
 * Lets the player pick a buy-in level and a number of games, then asks for the registration and
 * reports the answer. buildRows turns the prize table into rows and amount lists with matching
 * indexes; registerClicked reads the checked row and the edit and sends a request tagged with
 * requester(); the reply returns through queueNotification to onRegisterResponse. The edit's text
 * is the source for m_numberOfGames, which updateData copies in either direction. The panel may
 * vanish while a dialog or message box is open, so later steps check a QPointer guard.
 */
#include "forms/lobbygames/cspinandgopanel.h"

#include "cdm/cnotification.h"
#include "forms/formsappservices.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/lobbygames/ispinandgoservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "records/tournament/cgrantticketinfo.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"
#include "utils/ttfiltertournaments.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_spinPanelLogger("Forms.SpinAndGo");

constexpr unsigned kSpinButtonStyle = 11;
constexpr unsigned kSpinRadioStyle = 259;
constexpr int kSpinMaxGames = 5;

bool spinHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

CStringUtf8 spinFunds(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

} // namespace

CSpinAndGoPanel::CSpinAndGoPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 std::function<void()> registered)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true), m_registered(std::move(registered)),
      m_btnRegister(scl::IButton::createInstance(0, this)),
      m_btnIncrement(scl::IButton::createInstance(0, this)),
      m_btnDecrement(scl::IButton::createInstance(0, this)),
      m_stNumberOfGames(scl::IStatic::createInstance(0, nullptr)),
      m_edtNumberOfGames(scl::IEdit::createInstance(0, this))
{
}

CSpinAndGoPanel::~CSpinAndGoPanel()
{
    CSpinAndGoPanel::destroyWindow();
}

CStringUtf8 CSpinAndGoPanel::captionText() const
{
    return getText("dlg.spin-and-go-panel.title");
}

gui::CResLoader& CSpinAndGoPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSpinAndGoPanel::stringBundle() const
{
    return clientStrings();
}

const void* CSpinAndGoPanel::requester() const
{
    // The cast fixes which address stands for the panel: with several base classes, a void pointer
    // made from this may differ from one made from the sink base, and queueNotification compares
    // by address.
    return static_cast<const cc::IQueuedNotificationSink*>(this);
}

void CSpinAndGoPanel::destroyRows()
{
    for (const auto& row : m_rows)
        for (scl::IWindow* w : {scl::WIN(row->background.get()), scl::WIN(row->checkBox.get()),
                                scl::WIN(row->buyInCaption.get()), scl::WIN(row->buyIn.get()),
                                scl::WIN(row->prizeCaption.get()), scl::WIN(row->prize.get())})
            if (spinHasWindow(w))
                w->destroyWindow();
    m_rows.clear();
    m_buyIns.clear();
    m_entryFees.clear();
    m_maxPrizes.clear();
}

void CSpinAndGoPanel::destroyWindow()
{
    destroyRows();
    // The constructor creates these controls, so unlike in the row loop no null test is needed.
    for (scl::IWindow* w :
         {scl::WIN(m_btnRegister.get()), scl::WIN(m_btnIncrement.get()), scl::WIN(m_btnDecrement.get()),
          scl::WIN(m_stNumberOfGames.get()), scl::WIN(m_edtNumberOfGames.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CSpinAndGoPanel::InitDialog()
{
    startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); });
}

void CSpinAndGoPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, kRegisterId, path + "/btn_register", kSpinButtonStyle,
                      getText("dlg.spin-and-go-panel.btn-register"), *m_btnRegister);
    loader.loadButton(this, kIncrementId, path + "/btn_increment_number_of_games", kSpinButtonStyle,
                      CStringUtf8(), *m_btnIncrement);
    loader.loadButton(this, kDecrementId, path + "/btn_decrement_number_of_games", kSpinButtonStyle,
                      CStringUtf8(), *m_btnDecrement);
    loader.loadStatic(this, -1, path + "/st_number_of_games", 0,
                      getText("dlg.spin-and-go-panel.st-number-of-games"), *m_stNumberOfGames);
    loader.loadEdit(this, kNumberOfGamesId, path + "/edt_number_of_games", 0, CStringUtf8(),
                    *m_edtNumberOfGames);
    // An empty suffix falls back to English for the validator, which takes 1 to 5.
    const CStringUtf8 language = stringBundle().suffix();
    m_edtNumberOfGames->setIntValidator(true, language.empty() ? CStringUtf8("en") : language, 1,
                                        kSpinMaxGames);
    scl::WIN(m_edtNumberOfGames.get())->setText("1");
    scl::WIN(m_edtNumberOfGames.get())->setFocus();
    buildRows();
    // The text has to be set before this reads it back; m_numberOfGames is then 1, and the
    // decrement button starts disabled.
    if (updateData(true))
        updateStepButtons();
}

int32_t CSpinAndGoPanel::currentMoneyType() const
{
    const utils::TTFilterSpinAndGoTournaments& filter = utils::spinAndGoTournamentsFilter();
    // The filter's money type counts only when its use is switched on and it is not '_'; otherwise
    // amounts are in 'R'.
    if (filter.m_useMoneyType && filter.m_moneyType != '_')
        return filter.m_moneyType;
    return 'R';
}

void CSpinAndGoPanel::buildRows()
{
    destroyRows();
    const std::vector<CMiniConfig::SpinPrizeItem> table = spinAndGoServices().spinPrizeTable();
    const int32_t moneyType = currentMoneyType();
    const CStringUtf8 path = skinPath();
    const CStringUtf8 count = CStringUtf8::fromUInt64(table.size());
    gui::CResLoader& loader = resLoader();
    try
    {
        for (size_t i = 0; i < table.size(); ++i)
        {
            const CMiniConfig::SpinPrizeItem& item = table[i];
            const int64_t price = item.buyIn + item.entryFee;
            m_buyIns.push_back(item.buyIn);
            m_entryFees.push_back(item.entryFee);
            // The fee is multiplied too: a buy-in of 190, a fee of 10 and a multiplier of 100 give
            // a top prize of 20000.
            m_maxPrizes.push_back(price * static_cast<int64_t>(item.maxMultiplier));
            auto row = std::make_unique<CRow>();
            row->background.reset(scl::IStatic::createInstance(0, nullptr));
            row->checkBox.reset(scl::ICheckBox::createInstance(0, this));
            row->buyInCaption.reset(scl::IStatic::createInstance(0, nullptr));
            row->buyIn.reset(scl::IStatic::createInstance(0, nullptr));
            row->prizeCaption.reset(scl::IStatic::createInstance(0, nullptr));
            row->prize.reset(scl::IStatic::createInstance(0, nullptr));
            // Clicks on these texts arrive in staticClicked, which checks their row; the
            // background gets no processor.
            for (scl::IStatic* s :
                 {row->buyInCaption.get(), row->buyIn.get(), row->prizeCaption.get(), row->prize.get()})
                s->setEventProcessor(this);
            // The row lives on the heap, so r survives the move. Storing the row before loading
            // lets destroyRows in the handler close what a failed load leaves behind.
            CRow& r = *row;
            m_rows.push_back(std::move(row));
            // For the second of four levels the nodes end in _2_out_of_4, so the skin must know
            // the size of the table.
            const CStringUtf8 suffix = "_" + CStringUtf8::fromUInt64(i + 1) + "_out_of_" + count;
            loader.loadStatic(this, -1, path + "/st_checkbox_bg" + suffix, 0, CStringUtf8(), *r.background);
            loader.loadCheckBox(this, kFirstCheckBoxId + static_cast<int>(i), path + "/chk_checkbox" + suffix,
                                kSpinRadioStyle, CStringUtf8(), *r.checkBox);
            loader.loadStatic(this, -1, path + "/st_buy_in_caption" + suffix, 0,
                              getText("dlg.spin-and-go-panel.st-buy-in-caption"), *r.buyInCaption);
            loader.loadStatic(this, -1, path + "/st_buy_in" + suffix, 0, spinFunds(price, moneyType),
                              *r.buyIn);
            loader.loadStatic(this, -1, path + "/st_prize_caption" + suffix, 0,
                              getText("dlg.spin-and-go-panel.st-prize-caption"), *r.prizeCaption);
            loader.loadStatic(this, -1, path + "/st_prize" + suffix, 0,
                              spinFunds(m_maxPrizes.back(), moneyType), *r.prize);
        }
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        LUM_LOG_WARN(s_spinPanelLogger, CStringUtf8("The spin-and-go rows for ") + count +
                                            " levels are not in the skin: " + CStringUtf8(e.what()));
        // The panel now has no levels, and EnableControls below turns the register button off.
        destroyRows();
    }
    // Every rebuild starts with the first level checked, so there is a choice as soon as there are
    // rows.
    if (!m_rows.empty())
        m_rows.front()->checkBox->setCheckState(true, false);
    EnableControls();
}

void CSpinAndGoPanel::refreshAmounts()
{
    // Rewrites the texts only: the rows, and with them the checked level, stay as they are.
    const int32_t moneyType = currentMoneyType();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        if (spinHasWindow(scl::WIN(m_rows[i]->buyIn.get())))
            scl::WIN(m_rows[i]->buyIn.get())->setText(spinFunds(m_buyIns[i] + m_entryFees[i], moneyType));
        if (spinHasWindow(scl::WIN(m_rows[i]->prize.get())))
            scl::WIN(m_rows[i]->prize.get())->setText(spinFunds(m_maxPrizes[i], moneyType));
    }
}

void CSpinAndGoPanel::EnableControls()
{
    // The base runs first, so that the register button's state set below has the last word.
    gui::CWidgetPokerPanel::EnableControls();
    // Nothing to register without a level.
    if (spinHasWindow(scl::WIN(m_btnRegister.get())))
        scl::WIN(m_btnRegister.get())
            ->setEnabled(!m_rows.empty() && !spinAndGoServices().hasPendingRequest(kRegisterRequest));
}

// With save the edit's number goes into m_numberOfGames, without it the other way. The result is
// false without a window or when the text does not parse as an int32, and m_numberOfGames then
// keeps its last value. A missing edit counts as success and changes nothing.
bool CSpinAndGoPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    scl::IWindow* edit = scl::WIN(this)->findChildWindow(kNumberOfGamesId);
    if (edit == nullptr)
        return true;
    if (!save)
    {
        edit->setText(CStringUtf8::fromInt64(m_numberOfGames));
        return true;
    }
    try
    {
        m_numberOfGames = edit->text().toInt32(10);
    }
    catch (const std::exception&)
    {
        reportIncorrectValue(kNumberOfGamesId);
        return false;
    }
    return true;
}

void CSpinAndGoPanel::updateStepButtons()
{
    // At 1 only increment is enabled, at 5 only decrement, and between them both.
    if (spinHasWindow(scl::WIN(m_btnIncrement.get())))
        scl::WIN(m_btnIncrement.get())->setEnabled(m_numberOfGames < kSpinMaxGames);
    if (spinHasWindow(scl::WIN(m_btnDecrement.get())))
        scl::WIN(m_btnDecrement.get())->setEnabled(m_numberOfGames > 1);
}

// Gives the count to register and writes a corrected value back to the edit: 0 becomes 1 and 9
// becomes 5. An empty edit is filled with 1 first, so that updateData has a number to parse.
unsigned CSpinAndGoPanel::numberOfGames()
{
    scl::IWindow* edit = scl::WIN(m_edtNumberOfGames.get());
    if (spinHasWindow(edit) && edit->text().empty())
        edit->setText("1");
    if (!updateData(true))
        return 1;
    if (m_numberOfGames == 0)
    {
        m_numberOfGames = 1;
        updateData(false);
    }
    else if (static_cast<unsigned>(m_numberOfGames) > kSpinMaxGames)
    {
        m_numberOfGames = kSpinMaxGames;
        updateData(false);
    }
    return static_cast<unsigned>(m_numberOfGames);
}

void CSpinAndGoPanel::step(int delta)
{
    scl::IWindow* edit = scl::WIN(m_edtNumberOfGames.get());
    if (!spinHasWindow(edit))
        return;
    // An empty edit becomes 1 whichever button was clicked; no step is added.
    if (edit->text().empty())
        edit->setText("1");
    else if (updateData(true) &&
             (delta > 0 ? m_numberOfGames >= 0 && m_numberOfGames < kSpinMaxGames : m_numberOfGames > 1))
        edit->setText(CStringUtf8::fromInt64(m_numberOfGames + delta));
    // The step was written as text, so it is read back before the buttons are set: from 4, a step
    // of 1 writes 5, and this read leads to increment being disabled.
    if (updateData(true))
        updateStepButtons();
}

void CSpinAndGoPanel::buttonClicked(scl::IButton* button)
{
    // A null sender becomes -1, which matches no case.
    switch (button != nullptr ? scl::WIN(button)->ctrlID() : -1)
    {
    case kRegisterId:
        registerClicked();
        return;
    case kIncrementId:
        step(1);
        return;
    case kDecrementId:
        step(-1);
        return;
    default:
        return;
    }
}

void CSpinAndGoPanel::staticClicked(scl::IStatic* sender)
{
    for (const auto& row : m_rows)
    {
        if (sender != row->buyInCaption.get() && sender != row->buyIn.get() &&
            sender != row->prizeCaption.get() && sender != row->prize.get())
            continue;
        // Runs over all rows so that checking one clears the others; other == row compares the
        // owning pointers and holds for the clicked row alone.
        for (const auto& other : m_rows)
            if (spinHasWindow(scl::WIN(other->checkBox.get())))
                other->checkBox->setCheckState(other == row, false);
        return;
    }
}

void CSpinAndGoPanel::registerClicked()
{
    ISpinAndGoServices& services = spinAndGoServices();
    if (!services.isLoggedIn())
    {
        IFormsAppServices* app = formsAppServices();
        if (app != nullptr && app->showLoginDialog(this))
        {
            QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
            // A confirmed login repeats the click through the deferred action instead of going on
            // here, and only if the window present after the dialog still exists by then. A
            // refused login ends the click.
            setDeferredAction(
                [this, guard]
                {
                    if (!guard.isNull())
                        buttonClicked(m_btnRegister.get());
                });
        }
        return;
    }
    bringToFront();
    const int32_t moneyType = currentMoneyType();
    // The level's amounts are copied out before a dialog opens, since a rebuild of the rows would
    // replace the vectors.
    int64_t buyIn = 0;
    int64_t fee = 0;
    bool checked = false;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (spinHasWindow(scl::WIN(m_rows[i]->checkBox.get())) && m_rows[i]->checkBox->checkState())
        {
            buyIn = m_buyIns[i];
            fee = m_entryFees[i];
            checked = true;
            break;
        }
    // No level, no registration: the room would be asked for a spin of nothing.
    if (!checked)
        return;
    if (!services.fastTournamentRegistration())
    {
        Poker::CTournamentInfoEx tournament;
        tournament.m_buyIn = buyIn;
        tournament.m_fee = fee;
        tournament.m_moneyType = moneyType;
        // The panel may be destroyed while the dialog runs; without the guard the code after it
        // would touch a dead object. Any result but 1 cancels.
        QPointer<QObject> guard(qObject());
        const int result = services.runRegistrationDialog(*this, tournament, numberOfGames());
        if (guard.isNull() || result != 1)
            return;
    }
    // One price goes out, buy-in plus fee: 95 and 5 are sent as 100. The number of games is read
    // again here, after the dialog.
    services.requestRegisterInSpinTournaments(buyIn + fee, numberOfGames(), moneyType, requester());
    // If the request now counts as pending, this disables the register button.
    EnableControls();
}

void CSpinAndGoPanel::onRegisterResponse(const Poker::CMessage& reply)
{
    const CStringUtf8 caption = getText("dlg.mainlobby.msg-spin-and-go-registration");
    // A refusal ends here, without the registered callback.
    if (!reply.get<bool>("success"))
    {
        // The room's words, shown as they are.
        showError(reply.get<CStringUtf8>("text"), caption);
        return;
    }
    const auto& ids = reply.elements<unsigned int>("tournamentIdxs");
    ISpinAndGoServices& services = spinAndGoServices();
    // Three ids in the reply make three info requests, and the success text below gets the number
    // 3.
    for (size_t i = 0; i < ids.count(); ++i)
        services.requestLobbyTournamentInfo(ids.at(i), requester());
    // Copied to a local so that the call at the end reads no member after a box has been shown.
    std::function<void()> registered = m_registered;
    if (ids.count() != 0)
    {
        // Not a loop of its own: the lobby and the spin's table go on while the box is open.
        QPointer<QObject> guard(qObject());
        // Set before the box opens; the box's callback resets it, behind a guard because that
        // callback may come after the panel is gone.
        m_registrationBoxOpen = true;
        showInformation(
            lum::base::formatPlaceholders(getString("dlg.mainlobby.msg-spin-and-go-registration.success"),
                                          CStringUtf8::fromUInt64(ids.count())),
            caption,
            [this, guard](int, bool)
            {
                if (!guard.isNull())
                    m_registrationBoxOpen = false;
            });
    }
    else
        showWarning(getText("dlg.mainlobby.msg-spin-and-go-registration.failure"), caption);
    // The function may be empty: CSpinAndGoMainPanel passes one that does nothing.
    if (registered)
        registered();
}

void CSpinAndGoPanel::queueNotification(const cdm::CNotification* notification)
{
    // The steps below can close the panel, for example through the registered callback; the base
    // gets the notification only if the window seen here is still there.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    switch (notification->kind())
    {
    case cdm::CNotification::ntCurrenciesUpdate:
        refreshAmounts();
        break;
    case cdm::CNotification::ntResponse:
    {
        const Poker::CMessage* request = notification->secondMessage();
        const Poker::CMessage* reply = notification->message();
        // A reply is taken only if it carries this panel's requester() and both message types
        // match.
        if (notification->requester() == requester() && request != nullptr &&
            request->typeId() == kRegisterRequest && reply != nullptr && reply->typeId() == kRegisterResponse)
            onRegisterResponse(*reply);
        break;
    }
    case cdm::CNotification::ntReady:
        // The rows are child controls, so they are rebuilt only while there is a window to hold
        // them.
        if (isWindow())
            buildRows();
        break;
    case cdm::CNotification::ntTableGoto:
    case cdm::CNotification::ntTableDialogOpened:
        // The spin started: its table says the rest.
        if (m_registrationBoxOpen)
        {
            m_registrationBoxOpen = false;
            // The call is not told which box to close, so it is made only while this panel's
            // success box is up.
            closeNativeMessageBoxes();
        }
        break;
    default:
        break;
    }
    if (!guard.isNull() && isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
