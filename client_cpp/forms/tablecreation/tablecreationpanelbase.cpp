/*
 * Keeps the record of the table being created, m_table, and takes it from the first defaults to
 * the server's reply. applyChanges compares it with m_applied, the state the rules last ran on,
 * and adjusts pot type, seats, low bets and labels to the new game type. A create click goes
 * through exchangeFields, checkData and createTable; the replies come back through routeReply, and
 * the last one closes the panel. The controls are optional: one the skin does not define has no
 * window, and the code tests for that before using it.
 */
#include "forms/tablecreation/tablecreationpanelbase.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "forms/login/logincontrols.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/base/cresloader.h"
#include "gui/base/resloaderelements.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"

#include <cassert>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// loadControls builds its paths from this constant and not from skinPath(), so overriding
// skinPath() does not move the controls.
const char* const kCreationPanelNode = "/createtable";
constexpr unsigned kCreationButtonStyle =
    scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;

bool creationOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (const int32_t v : values)
        if (v == value)
            return true;
    return false;
}

// The list must not be empty. With an even count the upper of the two middle entries is taken: 4
// entries give index 2, 5 entries also give index 2.
template <typename List> auto creationMiddleOf(const List& list)
{
    return list[list.size() / 2];
}

} // namespace

// The three sets are nested: the Pineapple types are all open face types, and those are all
// Chinese types. 'N' is the one Chinese type that is not open face.
bool ITableCreationPanelBase::isChineseFamily(int32_t t)
{
    return creationOneOf(t, {'F', 'I', 'L', 'M', 'N', 'U'});
}

bool ITableCreationPanelBase::isOpenFaceFamily(int32_t t)
{
    return creationOneOf(t, {'F', 'I', 'L', 'M', 'U'});
}

bool ITableCreationPanelBase::isPineappleFamily(int32_t t)
{
    return creationOneOf(t, {'I', 'L', 'M'});
}

// Each of these codes is in the blind family as well, so choosePotType has to test for Omaha
// first. Going from 'R' to 'O' matches both tests and must give 'P', not 'U'.
bool ITableCreationPanelBase::isOmahaFamily(int32_t t)
{
    return creationOneOf(t, {'O', 'P', 'X', 'G', '2', '3', '4'});
}

bool ITableCreationPanelBase::isBlindFamily(int32_t t)
{
    return creationOneOf(
        t, {'1', '2', '3', '4', '6', 'B', 'C', 'D', 'E', 'G', 'H', 'J', 'K', 'O', 'P', 'Q', 'X', 'Y'});
}

bool ITableCreationPanelBase::isStudFamily(int32_t t)
{
    return creationOneOf(t, {'R', 'S', 'T'});
}

// The controls are created here without a place in the window; loadControls later loads those the
// skin has. Labels get no event target, while edits, check boxes and buttons report to this
// object.
ITableCreationPanelBase::ITableCreationPanelBase(gui::IPokerDialog* host, int32_t gameType, uint32_t clubId,
                                                 int backEnd)
    : m_host(host), m_clubId(clubId), m_stName(scl::IStatic::createInstance(backEnd, nullptr)),
      m_edName(scl::IEdit::createInstance(backEnd, this)),
      m_stPassword(scl::IStatic::createInstance(backEnd, nullptr)),
      m_edPassword(scl::IEdit::createInstance(backEnd, this, true)),
      m_stPasswordConfirm(scl::IStatic::createInstance(backEnd, nullptr)),
      m_edPasswordConfirm(scl::IEdit::createInstance(backEnd, this, true)),
      m_chkRequireTag(scl::ICheckBox::createInstance(backEnd, this)),
      m_stTag(scl::IStatic::createInstance(backEnd, nullptr)),
      m_edTag(scl::IEdit::createInstance(backEnd, this)),
      m_stGameType(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stLowBet(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stNumPlayers(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stTableSpeed(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stPotType(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stScoringMethod(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stMixedGameType(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stGameDuration(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stBuyInConfirmation(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkBuyInConfirmation(scl::ICheckBox::createInstance(backEnd, this)),
      m_stStraddle(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkStraddle(scl::ICheckBox::createInstance(backEnd, this)),
      m_stRestraddle(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkRestraddle(scl::ICheckBox::createInstance(backEnd, this)),
      m_stAllInFold(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkAllInFold(scl::ICheckBox::createInstance(backEnd, this)),
      m_stRunItTwice(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkRunItTwice(scl::ICheckBox::createInstance(backEnd, this)),
      m_stAnonymous(scl::IStatic::createInstance(backEnd, nullptr)),
      m_chkAnonymous(scl::ICheckBox::createInstance(backEnd, this)),
      m_stMinBuyIn(scl::IStatic::createInstance(backEnd, nullptr)),
      m_stMaxBuyIn(scl::IStatic::createInstance(backEnd, nullptr)),
      m_btnCreate(scl::IButton::createInstance(backEnd, this)),
      m_btnCreateAndStart(scl::IButton::createInstance(backEnd, this)),
      m_btnCancel(scl::IButton::createInstance(backEnd, this))
{
    ITableCreationServices& services = tableCreationServices();
    const CTableCreationConfig config = services.config();
    if (m_clubId != 0)
        m_table.m_club = m_clubId;
    m_table.m_name = CStringUtf8();
    m_table.m_mixedGameTypeName = CStringUtf8();
    loadDefaultMixedGame();
    // A game type of 0 means the caller has no preference.
    m_table.m_gameType = gameType != 0 ? gameType : 'H';
    m_table.m_potType = 'U';
    // Without configured speeds the record keeps the speed it was built with.
    if (!config.speeds.empty())
        m_table.m_speed = static_cast<int32_t>(creationMiddleOf(config.speeds));
    // The big blind is always twice the low bet: a first low bet of 5 gives blinds of 5 and 10.
    // The buy-in below is counted in big blinds, so both must be set before it.
    m_table.m_smallBlind = config.lowBets.empty() ? 1 : config.lowBets.front();
    m_table.m_bigBlind = 2 * m_table.m_smallBlind;
    m_table.m_moneyType = services.defaultMoneyType();
    if (m_clubId != 0)
    {
        const int32_t clubType = config.useBalancePartitioningBetweenClubs ? config.clubBalanceMoneyType
                                                                           : config.clubChipsMoneyType;
        // '_' means that no money type is configured for the club, and the default one set above
        // stays.
        if (clubType != '_')
            m_table.m_moneyType = clubType;
        // No configured play time: 0, the server's default.
        m_table.m_playTimeLimit = config.playTimeSeconds.empty() ? 0 : config.playTimeSeconds.front();
    }
    // No configured buy-ins: 0, the server's default.
    const long long buyIn =
        config.buyInsInBB.empty()
            ? 0
            : static_cast<long long>(creationMiddleOf(config.buyInsInBB)) * m_table.m_bigBlind;
    // Both limits start at the same amount. With buy-ins of 40, 100 and 200 big blinds and a big
    // blind of 10, the middle entry gives 100 * 10 = 1000 for each.
    m_table.m_minBuyinAmount = buyIn;
    m_table.m_maxBuyinAmount = buyIn;
    if (m_clubId != 0)
        m_table.m_needClubOwnerConfirm = false;
    // During construction a virtual call would not reach an override in a derived panel. The
    // qualified name makes it plain that the version of this class runs.
    ITableCreationPanelBase::applyDefaultSeats();
}

ITableCreationPanelBase::~ITableCreationPanelBase() = default;

CStringUtf8 ITableCreationPanelBase::text(const char* id)
{
    return panelDialog().getText(id);
}

// The address serves as the identity of this panel in requests and replies. With several base
// classes each base can have its own address, so sending and comparing must both use this same
// cast.
const void* ITableCreationPanelBase::requester()
{
    return static_cast<const cc::IQueuedNotificationSink*>(&panelDialog());
}

void ITableCreationPanelBase::loadDefaultMixedGame()
{
    const CTableCreationConfig config = tableCreationServices().config();
    // Without configured mixes the name stays as it is, possibly empty.
    if (!config.mixes.empty())
        m_table.m_mixedGameTypeName = config.mixes.front();
}

// Pineapple types get 3 seats and the other Chinese types 4. The rest take the middle of the
// configured list, so 2, 6, 9, 10 gives 9; with an empty list the seats stay unchanged.
void ITableCreationPanelBase::applyDefaultSeats()
{
    const int32_t type = m_table.m_gameType;
    if (isPineappleFamily(type))
        m_table.m_seats = 3;
    else if (creationOneOf(type, {'F', 'N', 'U'}))
        m_table.m_seats = 4;
    else
    {
        const CTableCreationConfig config = tableCreationServices().config();
        if (!config.seats.empty())
            m_table.m_seats = creationMiddleOf(config.seats);
    }
}

// Sets the pot type for a change of game type and reports how far the change goes. Each flag
// includes the one before: a changed family also sets openFaceChanged, and that sets seatsReset.
// From 'H' to 'F' all three are true and the pot type becomes 'O'; from 'F' to 'I' only seatsReset
// is true and the pot type stays. Within one family the player's own choice is kept, except for
// '#', which always has 'U'.
ITableCreationPanelBase::CPotTypeChoice ITableCreationPanelBase::choosePotType(int32_t newType,
                                                                               int32_t previousType)
{
    CPotTypeChoice c;
    c.familyChanged = isChineseFamily(newType) != isChineseFamily(previousType);
    c.openFaceChanged = c.familyChanged || isOpenFaceFamily(newType) != isOpenFaceFamily(previousType);
    c.seatsReset = c.openFaceChanged || isPineappleFamily(newType) != isPineappleFamily(previousType);
    int32_t& pot = m_table.m_potType;
    if (isOpenFaceFamily(newType))
    {
        // For the Chinese types m_potType holds the scoring method. It is reset only on entering
        // the open face group, so moving between its types keeps it.
        if (c.openFaceChanged)
            pot = 'O';
    }
    else if (newType == '#')
        pot = 'U';
    else if (newType == 'N')
    {
        if (c.openFaceChanged)
        {
            const CTableCreationConfig config = tableCreationServices().config();
            // The first scoring method the configuration allows wins, in the order 'O', 'T', 'W'.
            // 'W' is taken without asking when the other two are not allowed.
            pot = config.allowsScoringMethod('O') ? 'O' : (config.allowsScoringMethod('T') ? 'T' : 'W');
        }
    }
    else if (isOmahaFamily(newType) && !isOmahaFamily(previousType))
        pot = 'P';
    else if (isOmahaFamily(previousType) && !isOmahaFamily(newType))
        pot = 'U';
    else if (isBlindFamily(newType) && !isBlindFamily(previousType))
        pot = 'U';
    else if (isStudFamily(newType) && !isStudFamily(previousType))
        pot = 'F';
    return c;
}

// Runs the rules after a change in m_table. The pot type is settled first, because the test for
// new low bets looks at it. The label and low bets follow, then the snapshot, the seats and the
// visible controls.
void ITableCreationPanelBase::applyChanges()
{
    const int32_t newType = m_table.m_gameType;
    const int32_t previousType = m_applied.m_gameType;
    const CPotTypeChoice choice = choosePotType(newType, previousType);
    // Only the type '#' has a mix name, so any other type clears it. Entering '#' with no name
    // takes the first configured mix, while staying in '#' leaves the name alone.
    if (newType != '#')
        m_table.m_mixedGameTypeName = CStringUtf8();
    else if (previousType != '#' && m_table.m_mixedGameTypeName.empty())
        loadDefaultMixedGame();
    // loadControls loads this label with an empty text, so it shows nothing until the rules have
    // run once.
    if (scl::IWindow* label = scl::WIN(m_stLowBet.get()); controlExists(label))
        label->setText(
            text(isChineseFamily(newType) ? "dlg.modify-table.unit-cost" : "dlg.modify-table.low-bet"));
    // A new low bet list is needed when the pot type or money type differs, or when the game
    // enters or leaves the Chinese family. A change from 'H' to 'J' keeps pot type 'U' and, with
    // the same money type, the list too.
    if (m_table.m_potType != m_applied.m_potType || m_table.m_moneyType != m_applied.m_moneyType ||
        choice.familyChanged)
        updateLowBets();
    // The snapshot has to follow the comparisons above. Taken earlier, it would equal m_table and
    // no difference would be found.
    m_applied = m_table;
    // The flag was worked out before the snapshot, so it still describes the change. Seats the
    // player picked survive a change that does not set it.
    if (choice.seatsReset)
        applyDefaultSeats();
    updateGameTypeControls(newType);
}

// At most one of the three labels is visible: 'H' shows the pot type, 'N' the scoring method, '#'
// the mix, and 'F' none of them. Pot type and scoring method share m_potType, so showing both
// would offer one value twice.
void ITableCreationPanelBase::updateGameTypeControls(int32_t gameType)
{
    const auto show = [](scl::IStatic* label, bool on)
    {
        if (scl::IWindow* w = scl::WIN(label); controlExists(w))
            w->showWindow(on);
    };
    show(m_stPotType.get(), gameType != '#' && !isChineseFamily(gameType) && !isStudFamily(gameType));
    show(m_stScoringMethod.get(), gameType == 'N');
    show(m_stMixedGameType.get(), gameType == '#');
}

// Loads the controls the skin defines. The id -1 goes to labels, which are reached only through
// their members; edits, check boxes and buttons get real ids, because exchangeFields and the click
// handlers work with ids.
void ITableCreationPanelBase::loadControls()
{
    gui::IPokerDialog& dialog = panelDialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&dialog);
    gui::CResLoader& loader = dialog.resLoader();
    const CStringUtf8 path(kCreationPanelNode);
    const auto has = [&loader, &path](const char* node) { return loader.hasNode(path + node); };
    const auto placeholder = [this, &dialog](scl::IEdit& edit, const char* id)
    {
        // Not every string bundle has a placeholder text, so a missing one is left out and not
        // looked up.
        if (dialog.hasText(id))
            edit.setPlaceholderText(text(id));
    };
    const CTableCreationConfig config = tableCreationServices().config();

    loader.loadStatic(parent, -1, path + "/st-name", 0, text("dlg.modify-table.table-name"), *m_stName);
    loader.loadEdit(parent, kNameId, path + "/e-name", 0, CStringUtf8(), *m_edName);
    m_edName->setMaxLength(static_cast<int>(config.maxNameLength));
    placeholder(*m_edName, "dlg.modify-table.table-name-placeholder");
    if (has("/st-password"))
    {
        loader.loadStatic(parent, -1, path + "/st-password", 0, text("dlg.modify-table.password"),
                          *m_stPassword);
        loader.loadEdit(parent, kPasswordId, path + "/e-password", 0, CStringUtf8(), *m_edPassword);
        m_edPassword->setMaxLength(static_cast<int>(config.maxPasswordLength));
        placeholder(*m_edPassword, "dlg.modify-table.password-placeholder");
        // The confirmation belongs to the password field and is looked for only when the skin has
        // that one.
        if (has("/st-password-confirm"))
        {
            loader.loadStatic(parent, -1, path + "/st-password-confirm", 0, text("dlg.modify-table.confirm"),
                              *m_stPasswordConfirm);
            loader.loadEdit(parent, kPasswordConfirmId, path + "/e-password-confirm", 0, CStringUtf8(),
                            *m_edPasswordConfirm);
            m_edPasswordConfirm->setMaxLength(static_cast<int>(config.maxPasswordLength));
            placeholder(*m_edPasswordConfirm, "dlg.modify-table.confirm-placeholder");
        }
    }
    if (has("/chk-require-tag"))
    {
        loader.loadCheckBox(parent, kRequireTagId, path + "/chk-require-tag", 0,
                            text("dlg.modify-table.require-tag"), *m_chkRequireTag);
        loader.loadStatic(parent, -1, path + "/st-tag", 0, text("dlg.modify-table.tag"), *m_stTag);
        loader.loadEdit(parent, kTagId, path + "/e-tag", 0, CStringUtf8(), *m_edTag);
        placeholder(*m_edTag, "dlg.modify-table.tag-placeholder");
    }
    loader.loadStatic(parent, -1, path + "/st-game-type", 0, text("dlg.modify-table.game-type"),
                      *m_stGameType);
    // The text depends on the game type and is set by applyChanges.
    loader.loadStatic(parent, -1, path + "/st-low-bet", 0, CStringUtf8(), *m_stLowBet);
    loader.loadStatic(parent, -1, path + "/st-num-players", 0, text("dlg.modify-table.num-plrs"),
                      *m_stNumPlayers);
    const auto optionalStatic = [&](const char* node, const char* id, unsigned flags, scl::IStatic& label)
    {
        if (has(node))
            loader.loadStatic(parent, -1, path + node, flags, text(id), label);
    };
    optionalStatic("/st-table-speed", "dlg.modify-table.table-speed", 0, *m_stTableSpeed);
    // This label and the next two start hidden, and updateGameTypeControls shows the one that fits
    // the game type.
    optionalStatic("/st-pot-type", "dlg.modify-table.pot-type", gui::resloader::kHidden, *m_stPotType);
    optionalStatic("/st-scoring-method", "dlg.modify-table.scoring-method", gui::resloader::kHidden,
                   *m_stScoringMethod);
    optionalStatic("/st-mixed-game-type", "dlg.modify-table.mixed-game-type", gui::resloader::kHidden,
                   *m_stMixedGameType);
    // An option's check box carries the text only when its label is absent.
    const auto option = [&](const char* labelNode, const char* boxNode, int id, const char* textId,
                            scl::IStatic& label, scl::ICheckBox& box)
    {
        // The label must be loaded before the box, as the box's text depends on whether the label
        // exists.
        optionalStatic(labelNode, textId, 0, label);
        if (has(boxNode))
            loader.loadCheckBox(parent, id, path + boxNode, 0,
                                controlExists(scl::WIN(&label)) ? CStringUtf8() : text(textId), box);
    };
    // Game duration and buy-in confirmation are offered for club tables only.
    if (m_clubId != 0)
    {
        optionalStatic("/st-game-duration", "dlg.modify-table.game-duration", 0, *m_stGameDuration);
        option("/st-require-buy-in-confirmation", "/chk-require-buy-in-confirmation", kBuyInConfirmationId,
               "dlg.modify-table.require-buy-in-confirmation", *m_stBuyInConfirmation,
               *m_chkBuyInConfirmation);
    }
    option("/st-straddle", "/chk-straddle", kStraddleId, "dlg.modify-table.straddle", *m_stStraddle,
           *m_chkStraddle);
    option("/st-restraddle", "/chk-restraddle", kRestraddleId, "dlg.modify-table.restraddle", *m_stRestraddle,
           *m_chkRestraddle);
    option("/st-allinfold", "/chk-allinfold", kAllInFoldId, "dlg.modify-table.allinfold", *m_stAllInFold,
           *m_chkAllInFold);
    option("/st-runittwice", "/chk-runittwice", kRunItTwiceId, "dlg.modify-table.runittwice", *m_stRunItTwice,
           *m_chkRunItTwice);
    option("/st-anonymous", "/chk-anonymous", kAnonymousId, "dlg.modify-table.anonymous", *m_stAnonymous,
           *m_chkAnonymous);
    optionalStatic("/st-min-buy-in", "dlg.modify-table.min-buy-in", 0, *m_stMinBuyIn);
    optionalStatic("/st-max-buy-in", "dlg.modify-table.max-buy-in", 0, *m_stMaxBuyIn);
    if (has("/btn-create"))
        loader.loadButton(parent, kCreateId, path + "/btn-create", kCreationButtonStyle,
                          text("dlg.modify-table.btn-create"), *m_btnCreate);
    // Starting at once is offered only for club tables, the only ones for which
    // onCreateTableResponse sends a resume request.
    if (m_clubId != 0 && has("/btn-create-and-start"))
        loader.loadButton(parent, kCreateAndStartId, path + "/btn-create-and-start", kCreationButtonStyle,
                          text("dlg.modify-table.btn-create-and-start"), *m_btnCreateAndStart);
    if (has("/btn-cancel"))
        loader.loadButton(parent, kCancelId, path + "/btn-cancel", kCreationButtonStyle,
                          text("dlg.modify-table.btn-close"), *m_btnCancel);
}

// Moves the fields in one direction or the other, so that reading and writing share one list of
// fields: save copies the controls to the record, otherwise the record goes to the controls. A
// control that is not found leaves its member unchanged. The result is false only when there is no
// window. The option boxes such as straddle are not handled here; createTable reads them.
bool ITableCreationPanelBase::exchangeFields(bool save)
{
    auto* window = dynamic_cast<scl::IWindow*>(&panelDialog());
    if (!window || !window->isWindow())
        return false;
    const auto edit = [window, save](int id, CStringUtf8& member)
    {
        if (scl::IWindow* control = window->findChildWindow(id))
        {
            if (save)
                member = control->text();
            else
                control->setText(member);
        }
    };
    const auto box = [window, save](int id, bool& member)
    {
        auto* control = dynamic_cast<scl::ICheckBox*>(window->findChildWindow(id));
        if (!control)
            return;
        if (save)
            member = control->checkState();
        else
            control->setCheckState(member, false);
    };
    edit(kNameId, m_table.m_name);
    edit(kPasswordId, m_password);
    edit(kPasswordConfirmId, m_passwordConfirm);
    edit(kTagId, m_table.m_tag);
    box(kRequireTagId, m_table.m_requirePlayerTag);
    // Outside a club the control is not loaded and the record keeps its own value.
    if (m_clubId != 0)
        box(kBuyInConfirmationId, m_table.m_needClubOwnerConfirm);
    return true;
}

// Goes by the control id alone and never compares button pointers, so a button of the surrounding
// dialog with the same id works too.
void ITableCreationPanelBase::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == kCancelId)
    {
        closePanel(0);
        return;
    }
    if (id != kCreateId && id != kCreateAndStartId)
        return;
    // Remembered until the reply arrives, because the table can be started only once its id is
    // known.
    m_start = id == kCreateAndStartId;
    if (!exchangeFields(true))
        return;
    if (checkData())
        createTable();
}

// A click on an option's label acts on its check box, as if the box itself had been clicked. If
// the skin has no box for the label, nothing happens.
void ITableCreationPanelBase::staticClicked(scl::IStatic* label)
{
    const std::pair<scl::IStatic*, scl::ICheckBox*> pairs[] = {
        {m_stBuyInConfirmation.get(), m_chkBuyInConfirmation.get()},
        {m_stStraddle.get(), m_chkStraddle.get()},
        {m_stAllInFold.get(), m_chkAllInFold.get()},
        {m_stRunItTwice.get(), m_chkRunItTwice.get()},
        {m_stAnonymous.get(), m_chkAnonymous.get()}};
    for (const auto& [owner, box] : pairs)
        if (owner == label && controlExists(scl::WIN(box)))
            box->click();
    if (label == m_stRestraddle.get() && controlExists(scl::WIN(m_chkRestraddle.get())))
        m_chkRestraddle->setCheckState(!m_chkRestraddle->checkState(), true);
}

// Reads the controls and reports the first rule that fails, in the order name, tag, password. An
// empty message means that all passed. The passwords are compared only when the confirmation field
// exists; without it m_passwordConfirm is never filled from a control, and any password would
// count as a mismatch.
bool ITableCreationPanelBase::checkData()
{
    if (!exchangeFields(true))
        return false;
    const CTableCreationConfig config = tableCreationServices().config();
    CStringUtf8 message;
    scl::IWindow* control = nullptr;
    if (m_table.m_name.length() < config.minNameLength)
    {
        // With a minimum of 3 the name "ab" is refused and "abc" is accepted.
        message = lum::base::formatPlaceholders(text("dlg.modify-table.msg-nolong-name"),
                                                CStringUtf8::fromUInt32(config.minNameLength));
        control = scl::WIN(m_edName.get());
    }
    else if (m_table.m_requirePlayerTag && m_table.m_tag.empty())
    {
        // The tag may be empty as long as the creator does not require one.
        message = text("error-message.dialog-data.empty-value");
        control = scl::WIN(m_edTag.get());
    }
    else if (controlExists(scl::WIN(m_edPasswordConfirm.get())) && m_password != m_passwordConfirm)
    {
        // A mistyped password would lock the creator out of the table.
        message = text("dlg.modify-table.msg-password-mismatch");
        control = scl::WIN(m_edPasswordConfirm.get());
    }
    if (message.empty())
        return true;
    assert(control != nullptr && "controlPtr != nullptr");
    showDataError(message, control);
    return false;
}

void ITableCreationPanelBase::showDataError(const CStringUtf8& message, scl::IWindow* control)
{
    if (auto* form = dynamic_cast<scl::IForm*>(&panelDialog()))
        form->showWarning(message, panelDialog().captionText());
    // The focus moves after the warning, so it ends on the field to correct. A field without a
    // window is skipped.
    if (controlExists(control))
        control->setFocus();
}

// Completes the record from the option boxes, sends the request and refreshes the buttons. The
// caller must have run checkData, since nothing is tested here.
void ITableCreationPanelBase::createTable()
{
    const auto flag = [this](scl::ICheckBox* box, uint32_t bit)
    {
        // An option without a box keeps the value in the record, so a panel that sets it in some
        // other way is not overruled.
        if (!controlExists(scl::WIN(box)))
            return;
        // Only the given bit changes. For bit 4, flags of 5 stay 5 when the box is checked and
        // become 1 when it is not.
        if (box->checkState())
            m_table.m_flags |= bit;
        else
            m_table.m_flags &= ~bit;
    };
    flag(m_chkStraddle.get(), kStraddleFlag);
    flag(m_chkAllInFold.get(), kAllInFoldFlag);
    flag(m_chkAnonymous.get(), kAnonymousFlag);
    // The check box knows two modes only, 'P' and '_'. When the skin has no such box, a mode
    // chosen elsewhere stays in the record.
    if (controlExists(scl::WIN(m_chkRunItTwice.get())))
        m_table.m_runItTwiceMode = m_chkRunItTwice->checkState() ? 'P' : '_';
    if (controlExists(scl::WIN(m_chkRestraddle.get())))
        m_table.m_numRestraddleAllowed = m_chkRestraddle->checkState() ? 1 : 0;
    const Poker::CTableInfo copy = m_table;
    tableCreationServices().requestCreateTable(copy, m_password, requester());
    // The request may now be pending, and enableCreateButtons then disables the create buttons, so
    // a second click cannot create a second table.
    panelDialog().EnableControls();
}

// Accepts only responses to requests that carry this panel's requester, and returns true when a
// handler took one. The handler may have closed the panel, so the caller must check that it still
// exists.
bool ITableCreationPanelBase::routeReply(const cdm::CNotification& notification)
{
    if (notification.kind() != cdm::CNotification::ntResponse || notification.requester() != requester())
        return false;
    const Poker::CMessage* request = notification.secondMessage();
    if (request == nullptr)
        return false;
    // The request's type decides, not the reply's: a reply of type "Result" does not say which
    // request it answers.
    const CStringUtf8& type = request->type().name();
    if (type == "CreateTable" || type == "createTableForClub")
        onCreateTableResponse(notification);
    else if (type == "GetTablesList" || type == "getClubTablesList")
        onTablesListResponse(notification);
    else
        return false;
    return true;
}

void ITableCreationPanelBase::onCreateTableResponse(const cdm::CNotification& notification)
{
    const Poker::CMessage* reply = notification.message();
    // An absent or unexpected reply is ignored, and the panel stays open.
    if (reply == nullptr || reply->type().name() != "Result")
        return;
    const int code = reply->get<int>("resultCode");
    if (code != 0)
    {
        // The panel stays open with its values; the player learns why nothing happened.
        if (auto* form = dynamic_cast<scl::IForm*>(&panelDialog()))
            form->showWarning(lum::base::formatPlaceholders(text("dlg.modify-table.msg-failure"),
                                                            CStringUtf8::fromInt32(code)),
                              panelDialog().captionText());
        return;
    }
    ITableCreationServices& services = tableCreationServices();
    // On success the text holds the new table's id in decimal, so "4711" becomes the id 4711.
    const CStringUtf8 idText = reply->get<CStringUtf8>("text");
    if (!idText.empty())
    {
        try
        {
            // The id must be in the record before it is stored, or the stored table would lack it.
            m_table.m_tableId = idText.toUInt32(10);
            services.storeTable(m_table);
            if (m_clubId != 0)
                services.addClubTable(m_clubId, m_table.m_tableId);
        }
        catch (const lum::base::EConversionException&)
        {
            // Text that is not a number leaves the table without an id. The table counts as
            // created all the same, but it is neither started nor opened from here.
            m_table.m_tableId = 0;
        }
    }
    // A club table does not close the panel here. That is left to onTablesListResponse, once the
    // reply to the club's table list arrives.
    if (m_clubId != 0)
    {
        services.requestOwnerClubsList(true, requester());
        services.requestClubTablesList(m_table.m_club, true, requester());
        // A start needs both the create-and-start button and a known id; 0 stands for no id.
        if (m_start && m_table.m_tableId != 0)
            services.requestResumeClubTableByOwner(m_clubId, m_table.m_tableId, requester());
        services.setTableClub(m_table.m_tableId, m_clubId);
        return;
    }
    // With a connection the panel stays open until the table list arrives. Without one no such
    // reply would come to close it, so it closes at once with the same result.
    if (services.isAppServerConnected())
        services.requestTablesList(m_table.m_gameType, true, requester());
    else
        closePanel(kCreatedResult);
}

void ITableCreationPanelBase::onTablesListResponse(const cdm::CNotification& notification)
{
    const Poker::CMessage* reply = notification.message();
    // The window is shown before closePanel, because closing can delete this panel and m_table
    // with it. A missing or different reply only skips the window; the panel closes either way.
    if (reply != nullptr &&
        (reply->type().name() == "TablesList" || reply->type().name() == "clubTablesList") &&
        isModifyingTable())
        tableCreationServices().showTableWindow(m_table, &panelDialog());
    closePanel(kCreatedResult);
}

// True only for a club table that has received its id, so a table outside a club never gets its
// window opened by onTablesListResponse.
bool ITableCreationPanelBase::isModifyingTable() const
{
    return m_clubId != 0 && m_table.m_tableId != 0;
}

// Creating is possible when the services allow it and no create request is pending. Club and other
// tables use different request names, so the one this panel would send is checked.
void ITableCreationPanelBase::enableCreateButtons()
{
    ITableCreationServices& services = tableCreationServices();
    const bool on = services.mayCreate() &&
                    !services.hasPendingLobbyRequest(m_clubId != 0 ? "createTableForClub" : "CreateTable");
    for (scl::IButton* button : {m_btnCreate.get(), m_btnCreateAndStart.get()})
        if (scl::IWindow* w = scl::WIN(button); controlExists(w))
            w->setEnabled(on);
    // The surrounding dialog can have create buttons of its own with the same ids, and they must
    // follow the same rule. The search by id may also find the panel's own buttons, which are
    // already set.
    if (auto* hostWindow = dynamic_cast<scl::IWindow*>(m_host); controlExists(hostWindow))
        for (const int id : {kCreateId, kCreateAndStartId})
            if (scl::IWindow* w = hostWindow->findChildWindow(id);
                w && w != scl::WIN(m_btnCreate.get()) && w != scl::WIN(m_btnCreateAndStart.get()))
                w->setEnabled(on);
}

// Closes whatever holds the panel. The navigation test comes first, because such a host could also
// pass the plain panel test. The panel may be deleted by this call, so callers make it their last
// step.
void ITableCreationPanelBase::closePanel(int result)
{
    if (m_host == nullptr)
        return;
    // In a navigation stack the panel is one view: pop it, or close the whole stack when it is the
    // only view.
    if (auto* navigation = dynamic_cast<INavigationControllerPanel*>(m_host))
    {
        scl::CViewStackController* stack = navigation->stackController();
        if (stack == nullptr || stack->views().size() < 2)
            navigation->navigationPanel()->ClosePanel(result);
        else
            stack->popView(true);
        // A view that is popped passes no result on; only the other ways of closing report one.
        return;
    }
    if (auto* panel = dynamic_cast<gui::IPokerPanel*>(m_host))
    {
        panel->ClosePanel(result);
        return;
    }
    m_host->closeDialog(result);
}

// Destroys the controls' windows, while the members still own the control objects. It is called
// from destroyWindow and again from the derived destructor, so it can meet controls that are
// already gone. A control added to the class needs an entry in this list too.
void ITableCreationPanelBase::destroyControls()
{
    for (scl::IWindow* control : {scl::WIN(m_stName.get()),
                                  scl::WIN(m_edName.get()),
                                  scl::WIN(m_stPassword.get()),
                                  scl::WIN(m_edPassword.get()),
                                  scl::WIN(m_stPasswordConfirm.get()),
                                  scl::WIN(m_edPasswordConfirm.get()),
                                  scl::WIN(m_chkRequireTag.get()),
                                  scl::WIN(m_stTag.get()),
                                  scl::WIN(m_edTag.get()),
                                  scl::WIN(m_stGameType.get()),
                                  scl::WIN(m_stLowBet.get()),
                                  scl::WIN(m_stNumPlayers.get()),
                                  scl::WIN(m_stTableSpeed.get()),
                                  scl::WIN(m_stPotType.get()),
                                  scl::WIN(m_stScoringMethod.get()),
                                  scl::WIN(m_stMixedGameType.get()),
                                  scl::WIN(m_stGameDuration.get()),
                                  scl::WIN(m_stBuyInConfirmation.get()),
                                  scl::WIN(m_chkBuyInConfirmation.get()),
                                  scl::WIN(m_stStraddle.get()),
                                  scl::WIN(m_chkStraddle.get()),
                                  scl::WIN(m_stRestraddle.get()),
                                  scl::WIN(m_chkRestraddle.get()),
                                  scl::WIN(m_stAllInFold.get()),
                                  scl::WIN(m_chkAllInFold.get()),
                                  scl::WIN(m_stRunItTwice.get()),
                                  scl::WIN(m_chkRunItTwice.get()),
                                  scl::WIN(m_stAnonymous.get()),
                                  scl::WIN(m_chkAnonymous.get()),
                                  scl::WIN(m_stMinBuyIn.get()),
                                  scl::WIN(m_stMaxBuyIn.get()),
                                  scl::WIN(m_btnCreate.get()),
                                  scl::WIN(m_btnCreateAndStart.get()),
                                  scl::WIN(m_btnCancel.get())})
        destroyControl(control);
}

} // namespace Poker::forms
