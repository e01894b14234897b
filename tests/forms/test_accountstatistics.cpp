// The personal statistics: the two families' blocks, the won pots, the game types that count and
// the refresh while games go on.
#include "accountfixture.h"

#include "cdm/cnotification.h"
#include "forms/account/cgamepersonalstatisticsdialog.h"
#include "scl/ui/iwindow.h"

#include <QScrollBar>
#include <QTextBrowser>

#include <memory>
#include <string>

namespace
{

using accounttest::AccountTest;
using logintest::str;
using Poker::cdm::CGameStatistics;
using Poker::cdm::CNotification;
using Poker::forms::CGamePersonalStatisticsDialog;

// Shared set-up for the statistics tests. They fill account.statistics, keyed by a game type
// character, and read back the text the dialog prints. 'H' and 'O' feed the first block, 'S' feeds
// the Stud block.
class PersonalStatistics : public AccountTest
{
protected:
    // Builds the dialog's window without a parent. Statistics stored before this call are in the
    // first text; those stored afterwards stay out of it until a notification makes the dialog
    // print again.
    std::unique_ptr<CGamePersonalStatisticsDialog> open()
    {
        auto dialog = std::make_unique<CGamePersonalStatisticsDialog>(services.session(), services.pump());
        dialog->createDialog(nullptr);
        return dialog;
    }
    static std::string textOf(CGamePersonalStatisticsDialog& dialog)
    {
        return str(dialog.statWindow().textWithImageNames());
    }
    // Takes the flops first and the hands second, the order in which the text prints them:
    // bigBlindFlops(1, 2) reads "1 of 2".
    static CGameStatistics bigBlindFlops(uint64_t flops, uint64_t hands)
    {
        CGameStatistics s;
        s.m_handsBigBlind = hands;
        s.m_flopsBigBlind = flops;
        return s;
    }
};

TEST_F(PersonalStatistics, WithoutHandsBothCaptionsWaitForHands)
{
    // A game type of neither family never counts.
    account.statistics['1'] = bigBlindFlops(4, 9);
    auto dialog = open();
    ASSERT_TRUE(dialog->isWindow());
    EXPECT_TRUE(dialog->statWindow().isReadOnly());
    // Comparing the whole text proves that the entry under '1' leaves no trace: its 4 of 9 would
    // show up as extra lines or replace a waiting caption.
    EXPECT_EQ("Hold'em and Omaha\nNo hands recorded yet.\n\nStud\nNo hands recorded yet.\n", textOf(*dialog));
}

TEST_F(PersonalStatistics, StudOnlyShowsItsStreetsAndThePots)
{
    CGameStatistics stud;
    // The one hand count set here, so it is also the 4 in "1 of 4 hands" below.
    stud.m_handsOther = 4;
    stud.m_fourthStreet = 4;
    stud.m_fifthStreet = 3;
    stud.m_sixthStreet = 2;
    stud.m_seventhStreet = 1;
    stud.m_potsWon = 1;
    account.statistics['S'] = stud;
    auto dialog = open();
    const std::string text = textOf(*dialog);
    // A find result of 0 anchors the match to the start of the text, so nothing may be printed
    // ahead of the first block. What follows the River line is left to the two looser checks.
    EXPECT_EQ(0u, text.find("Hold'em and Omaha\nNo hands recorded yet.\n\nStud\nStreets reached\n"
                            "  4th street: 4\n  5th street: 3\n  6th street: 2\n  River: 1\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("Pots won\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Total: 1 of 4 hands")) << text;
}

// Hold'em and Omaha add up; 2 of 3 prints 66.6, cut, not rounded.
TEST_F(PersonalStatistics, TheFamilyAddsItsGameTypes)
{
    // The counts are added before dividing: 1 of 2 and 1 of 1 give 2 of 3. Averaging the two
    // percentages would give 75 instead.
    account.statistics['H'] = bigBlindFlops(1, 2);
    account.statistics['O'] = bigBlindFlops(1, 1);
    auto dialog = open();
    const std::string text = textOf(*dialog);
    EXPECT_NE(std::string::npos, text.find("  Big blind: 2 of 3 (66.6")) << text;
    EXPECT_NE(std::string::npos, text.find("\nStud\nNo hands recorded yet.\n")) << text;
}

TEST_F(PersonalStatistics, ANewRoundOrDealPrintsAgain)
{
    auto dialog = open();
    // Stored after the dialog has printed, so the text on screen is now out of date. The unrelated
    // response must leave it so; the new round must bring it up to date.
    account.statistics['H'] = bigBlindFlops(1, 1);
    CNotification other(CNotification::ntResponse);
    dialog->queueNotification(&other);
    EXPECT_EQ(std::string::npos, textOf(*dialog).find("Big blind")) << textOf(*dialog);
    CNotification round(CNotification::ntGameNewRound);
    dialog->queueNotification(&round);
    EXPECT_NE(std::string::npos, textOf(*dialog).find("Big blind: 1 of 1")) << textOf(*dialog);
    account.statistics['H'] = bigBlindFlops(1, 2);
    CNotification deal(CNotification::ntGameDealStarted);
    dialog->queueNotification(&deal);
    EXPECT_NE(std::string::npos, textOf(*dialog).find("Big blind: 1 of 2")) << textOf(*dialog);
}

// A refresh prints the text again where the player had scrolled to.
TEST_F(PersonalStatistics, ARefreshKeepsTheScrollPosition)
{
    CGameStatistics stud;
    stud.m_handsOther = 4;
    stud.m_fourthStreet = 4;
    stud.m_potsWon = 1;
    account.statistics['H'] = bigBlindFlops(1, 2);
    account.statistics['S'] = stud;
    auto dialog = open();
    auto* browser = qobject_cast<QTextBrowser*>(Poker::scl::WIN(&dialog->statWindow())->qObject());
    ASSERT_NE(nullptr, browser);
    // Small enough that the text scrolls.
    qobject_cast<QWidget*>(Poker::scl::WIN(dialog.get())->qObject())->show();
    browser->setFixedSize(140, 40);
    // Lets Qt lay out the shrunken browser, so that the scroll bar's range is current before it is
    // read.
    QApplication::processEvents();
    QScrollBar* bar = browser->verticalScrollBar();
    // With a maximum above 2, half of it lies strictly between the two ends: 3 gives 1. A refresh
    // that jumps to the top or the bottom is therefore noticed.
    ASSERT_GT(bar->maximum(), 2);
    const int kept = bar->maximum() / 2;
    bar->setValue(kept);

    account.statistics['H'] = bigBlindFlops(2, 3);
    CNotification round(CNotification::ntGameNewRound);
    dialog->queueNotification(&round);
    // Proves that the text really was printed again; otherwise the unchanged scroll value would
    // mean nothing.
    EXPECT_NE(std::string::npos, textOf(*dialog).find("Big blind: 2 of 3")) << textOf(*dialog);
    EXPECT_EQ(kept, bar->value());

    // At the start it stays at the start.
    bar->setValue(0);
    CNotification deal(CNotification::ntGameDealStarted);
    dialog->queueNotification(&deal);
    EXPECT_EQ(0, bar->value());
}

} // namespace
