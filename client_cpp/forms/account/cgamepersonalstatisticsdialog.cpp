/*
 * Prints the player's recorded hand statistics into a read-only rich text: a block for the Hold'em
 * family, one for the Stud family and one for the pots won over both. Once the window is set up,
 * refresh() sums the counters of the game types by family, and writeFamily() and writeLine()
 * append the coloured lines. No sums are kept between calls: a refresh clears the text and asks
 * the account services again. Notifications of a new round or a started deal lead back to
 * refresh() through queueNotification().
 */
#include "forms/account/cgamepersonalstatisticsdialog.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgamestatistics.h"
#include "forms/account/iaccountservices.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "logic/cgameparameters.h"
#include "utils/pokerformatter.h"

#include <QSignalBlocker>

#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kStatisticsCloseStyle = 11;
// The three values index the colour names handed to loadRichEdit() in LoadSkin(): "caption" is 0,
// "flop" is 1 and "pot" is 2. The two orders must change together.
constexpr int kCaptionColour = 0;
constexpr int kFamilyColour = 1;
constexpr int kPotsColour = 2;
// The lobby's game types, in the order the statistics walk them.
constexpr char kStatisticsGameTypes[] = "HOPXG23Y4STR1DBECNFILMJ#6";

utils::CTableStatisticsCounters countersOf(const cdm::CGameStatistics& s)
{
    const auto n = [](uint64_t value) { return static_cast<int64_t>(value); };
    utils::CTableStatisticsCounters c;
    c.handsSmallBlind = n(s.m_handsSmallBlind);
    c.handsBigBlind = n(s.m_handsBigBlind);
    c.handsOther = n(s.m_handsOther);
    c.flopsSmallBlind = n(s.m_flopsSmallBlind);
    c.flopsBigBlind = n(s.m_flopsBigBlind);
    c.flopsOther = n(s.m_flopsOther);
    c.potsWon = n(s.m_potsWon);
    c.potsWonAtShowdown = n(s.m_potsWonShown);
    c.fourthStreets = n(s.m_fourthStreet);
    c.fifthStreets = n(s.m_fifthStreet);
    c.sixthStreets = n(s.m_sixthStreet);
    c.otherStreets = n(s.m_seventhStreet);
    return c;
}

// Flops and pots are not looked at: one blind, other or street counter above zero is enough to
// count as played.
bool hasHands(const cdm::CGameStatistics& s)
{
    return s.m_handsSmallBlind != 0 || s.m_handsBigBlind != 0 || s.m_handsOther != 0 ||
           s.m_fourthStreet != 0 || s.m_fifthStreet != 0 || s.m_sixthStreet != 0 || s.m_seventhStreet != 0;
}

} // namespace

CGamePersonalStatisticsDialog::CGamePersonalStatisticsDialog(cdm::IClientSessionState* dataModel,
                                                             cc::CNotificationPump* pump)
    : CAccountDialog(dataModel, pump), m_stCaption(scl::IStatic::createInstance(0, nullptr)),
      m_btnClose(scl::IButton::createInstance(0, this)), m_statWindow(scl::IRichEdit::createInstance(0, this))
{
}

CGamePersonalStatisticsDialog::~CGamePersonalStatisticsDialog()
{
    // In a destructor the virtual call stops at this class's own destroyWindow(), which still
    // finds the control members alive.
    destroyWindow();
}

bool CGamePersonalStatisticsDialog::isHoldemFamily(int32_t gameType)
{
    // The blinds games that deal no draws: Hold'em, Omaha and their kin.
    return Poker::CGameParameters::isBlindsFamilyGame(gameType) &&
           !Poker::CGameParameters::isDrawGameType(gameType);
}

bool CGamePersonalStatisticsDialog::isStudFamily(int32_t gameType)
{
    return gameType == 'S' || gameType == 'T' || gameType == 'R';
}

void CGamePersonalStatisticsDialog::LoadSkin()
{
    CAccountDialog::LoadSkin();
    setText(getText("dlg.game-personal-statistic.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st-caption", 0, getText("dlg.game-personal-statistic.caption"),
                      *m_stCaption);
    loader.loadButton(this, 0, path + "/button-close", kStatisticsCloseStyle,
                      getText("common-string.button.close"), *m_btnClose);
    loader.loadRichEdit(this, kStatWindowId, path + "/statwindow", 0, *m_statWindow,
                        {"caption", "flop", "pot"});
}

void CGamePersonalStatisticsDialog::InitDialog()
{
    if (!initGuarded())
        return;
    m_statWindow->setReadOnly(true);
    refresh();
}

void CGamePersonalStatisticsDialog::writeLine(int colour, bool bold, const CStringUtf8& text)
{
    m_statWindow->setTextColorIndex(colour);
    m_statWindow->setFontWeight(bold);
    m_statWindow->appendFormattedText(text);
}

void CGamePersonalStatisticsDialog::writeFamily(const cdm::CGameStatistics& statistics, bool holdem)
{
    // With nothing recorded, one line of text stands in for the table; the still-collecting text
    // is the fallback when the first id has no text.
    if (!hasHands(statistics))
    {
        writeLine(kFamilyColour, false,
                  (hasText("dlg.player.stat") ? getText("dlg.player.stat")
                                              : getText("dlg.table.stat.still-collecting")) +
                      "\n");
        return;
    }
    std::vector<utils::StatRow> rows;
    utils::tableStatisticsRows(*this, rows, holdem, false, countersOf(statistics));
    for (const utils::StatRow& row : rows)
        writeLine(kFamilyColour, row.emphasised, row.text + "\n");
}

void CGamePersonalStatisticsDialog::refresh()
{
    // A notification can ask for a refresh while the text control has no window; there is nothing
    // to print into then.
    if (!controlExists(scl::WIN(m_statWindow.get())))
        return;
    // The text is rebuilt in many small steps. With the control's signals blocked until the method
    // returns, no listener reacts to a half-written text.
    const QSignalBlocker blocker(scl::WIN(m_statWindow.get())->qObject());
    // Saved before the clearing, which would lose the position, and restored only after the last
    // line is back.
    m_statWindow->saveScrollPosition();
    m_statWindow->clearText();
    cdm::CGameStatistics holdem;
    cdm::CGameStatistics stud;
    IAccountServices& services = accountServices();
    // Walks the letters up to the closing zero. A type outside both families adds to neither sum,
    // and the else keeps a type from counting twice.
    for (const char* type = kStatisticsGameTypes; *type != '\0'; ++type)
    {
        if (isHoldemFamily(*type))
            holdem += services.gameTypeStatistics(*type);
        else if (isStudFamily(*type))
            stud += services.gameTypeStatistics(*type);
    }
    writeLine(kCaptionColour, true, getText("dlg.game-personal-statistic.stat.caption.holdem") + "\n");
    writeFamily(holdem, true);
    writeLine(kCaptionColour, true, "\n" + getText("dlg.game-personal-statistic.stat.caption.stud") + "\n");
    writeFamily(stud, false);
    // The pots block covers both families, so a player with Stud hands only still gets it, while
    // one without hands sees no empty block.
    cdm::CGameStatistics all = holdem;
    all += stud;
    if (hasHands(all))
    {
        writeLine(kPotsColour, false, "\n");
        std::vector<utils::StatRow> rows;
        utils::wonPotsStatisticsRows(*this, rows, countersOf(all));
        for (const utils::StatRow& row : rows)
            writeLine(kPotsColour, row.emphasised, row.text + "\n");
    }
    m_statWindow->restoreScrollPosition();
}

void CGamePersonalStatisticsDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    // Printed again before the isWindow() test below; refresh() does its own check of the control.
    if (notification->kind() == cdm::CNotification::ntGameNewRound ||
        notification->kind() == cdm::CNotification::ntGameDealStarted)
        refresh();
    if (isWindow())
        CAccountDialog::queueNotification(notification);
}

void CGamePersonalStatisticsDialog::destroyWindow()
{
    // The controls go first, while the dialog window that holds them still exists.
    destroyControl(scl::WIN(m_stCaption.get()));
    destroyControl(scl::WIN(m_btnClose.get()));
    destroyControl(scl::WIN(m_statWindow.get()));
    CAccountDialog::destroyWindow();
}

} // namespace Poker::forms
