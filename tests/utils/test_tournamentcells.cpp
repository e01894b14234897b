// Cell texts of the tournaments lists.
#include "listsfixture.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <functional>

namespace test_tournamentcells
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CTournamentInfo;
using Poker::CTournamentInfoEx;
using utilstest::str;

// Renders single cells of the tournaments list and compares their text. base() supplies one
// complete record, a test changes a few of its fields, and cell() passes it with the skin to
// TournamentsListPresentationManagerItemField. Many texts depend on which skin keys are loaded:
// SetUp() loads the common set, and a later skin.texts() call replaces it, so later steps in a
// test see only the newer keys.
class TournamentCells : public utilstest::ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        skin.texts({
            "common-string.none-value:=-",
            "common-string.table-players-fmt:=%1 of %2",
            "dlg.tournament-lobby.manual-start:=on demand",
            "pokerformatter.late-registration:=Late registration",
            "pokerformatter.tournament-state.ts.registering:=Reg: %1",
            "dlg.main-lobby.tournaments-list.buy-in-entry-fee:=%1 + %2",
            "common-string.tournament-game-pot.gt.omaha.pt.pot-limit:=PLO",
        });
        // The global text differs from the skin's "-" on purpose: the speed cell reads "n/a" and a
        // cancelled start reads "-", which shows the source each one uses.
        globalTexts({"common-string.none-value:=n/a"});
    }
    static CTournamentInfo base()
    {
        CTournamentInfo u;
        u.m_id = 42;
        u.m_name = "Sunday & Co";
        u.m_state = 'G';
        u.m_tournamentType = 'S';
        u.m_start = "2026-03-08 18:00:00";
        u.m_gameType = 'H';
        u.m_potType = 'U';
        u.m_moneyType = 'R';
        u.m_bnty_MoneyType = 'R';
        // Real-money amounts are in hundredths, so 1000 reads "$10", the fee of 100 "$1" and the
        // pool of 50000 "$500".
        u.m_buyIn = 1000;
        u.m_fee = 100;
        u.m_numPlayersRegistered = 4;
        u.m_maxPl = 6;
        u.m_guaranteedPrizePool = 50000;
        return u;
    }
    std::string cell(const CTournamentInfo& u, const char* column,
                     const TournamentInfoExMap* extended = nullptr)
    {
        // The field takes the address of the column id, so the id needs a name and must live until
        // the text has been made.
        const CStringUtf8 id(column);
        return str(TournamentsListPresentationManagerItemField(&u, &id, &skin, extended, false));
    }
};

TEST_F(TournamentCells, EveryColumnOfOneTournament)
{
    const CTournamentInfo u = base();
    // The skin pattern "Reg: %1" wraps the state name, while the game type has no skin key here
    // and falls back to "Hold'em NL". The start is computed with the skin's own formatter, so no
    // date format is fixed here. An unknown column gives an empty text.
    const std::vector<std::pair<const char*, std::string>> expected{
        {"control", ""},
        {"money", ""},
        {"style", ""},
        {"tournamentId", "42"},
        {"tournament", "Sunday & Co"},
        {"state", "Reg: Registering"},
        {"game-type", "Hold'em NL"},
        {"speed", "n/a"},
        {"prize", "$500"},
        {"players", "4"},
        {"buy-in", "$10 + $1"},
        {"start", str(skin.formatDateTimeSpecial(u.m_start))},
        {"no-such-column", ""},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(cell(u, column), text) << column;
}

TEST_F(TournamentCells, VariantsOfTheTournament)
{
    struct Case
    {
        const char* what;
        const char* column;
        std::function<void(CTournamentInfo&)> change;
        const char* text;
    };
    const std::vector<Case> cases{
        {"late registration while running", "state",
         [](CTournamentInfo& u)
         {
             // State 'R' alone reads "Running", as the next case shows; flag 0x200 turns it into
             // the late registration text.
             u.m_state = 'R';
             u.m_flags = 0x200;
         },
         "Late registration"},
        {"running without a skin pattern", "state", [](CTournamentInfo& u) { u.m_state = 'R'; }, "Running"},
        {"sit-and-go players", "players", [](CTournamentInfo& u) { u.m_tournamentType = 'G'; }, "4 of 6"},
        {"sit-and-go start", "start", [](CTournamentInfo& u) { u.m_tournamentType = 'G'; }, "Sit&Go"},
        {"cancelled start", "start", [](CTournamentInfo& u) { u.m_state = 'C'; }, "-"},
        {"manual start", "start", [](CTournamentInfo& u) { u.m_tournamentType = 'M'; }, "on demand"},
        {"skin game-pot text", "game-type",
         [](CTournamentInfo& u)
         {
             // This pair has a key in the skin, so its short text replaces the built-in name.
             u.m_gameType = 'O';
             u.m_potType = 'P';
         },
         "PLO"},
        {"open-face game", "game-type", [](CTournamentInfo& u) { u.m_gameType = 'F'; }, "Openface Chinese"},
        {"mixed game name", "game-type",
         [](CTournamentInfo& u)
         {
             // For '#' the text comes from the record's own mixed game name.
             u.m_gameType = '#';
             u.m_mixedGameTypeName = "8-Game";
         },
         "8-Game"},
        {"fee with a bounty of the same type", "buy-in",
         [](CTournamentInfo& u) { u.m_bnty_knockoutValue = 500; }, "$10 + $6"},
        {"a bounty of another type stays apart", "buy-in",
         [](CTournamentInfo& u)
         {
             // The bounty joins the fee only when both money types agree: 100 + 500 gives "$6" in
             // the case above. Here it becomes a third term, and play money is not divided by 100.
             u.m_bnty_knockoutValue = 500;
             u.m_bnty_MoneyType = 'P';
         },
         "$10 + $1 + 500 PM"},
        {"no fee: one amount", "buy-in",
         [](CTournamentInfo& u)
         {
             // Without a fee the bounty is added to the buy-in itself: 1000 + 200 = 1200, shown as
             // "$12".
             u.m_fee = 0;
             u.m_bnty_knockoutValue = 200;
         },
         "$12"},
        {"no fee, a bounty of another type", "buy-in",
         [](CTournamentInfo& u)
         {
             u.m_fee = 0;
             u.m_bnty_knockoutValue = 200;
             u.m_bnty_MoneyType = 'P';
         },
         "$10 + 200 PM"},
        {"ticket without the ticket text", "buy-in", [](CTournamentInfo& u) { u.m_entryMethod = 'T'; },
         "$10 + $1"},
    };
    for (const Case& c : cases)
    {
        // A fresh record for each case keeps one change from leaking into the next.
        CTournamentInfo u = base();
        c.change(u);
        EXPECT_EQ(cell(u, c.column), c.text) << c.what;
    }
}

TEST_F(TournamentCells, TicketAndFreerollTextsNeedTheirKeys)
{
    CTournamentInfo u = base();
    u.m_entryMethod = 'T';
    // This drops the list's "%1 + %2" pattern along with the other texts of SetUp(), which the
    // last step relies on.
    skin.texts(
        {"dlg.tournament-lobby.buy-in-ticket:=Ticket", "common-string.freeroll-for-tournament-lobby:=Free"});
    EXPECT_EQ(cell(u, "buy-in"), "Ticket");
    // The ticket text would win over the free one, so the entry method changes before the amounts
    // are cleared.
    u.m_entryMethod = 'M';
    u.m_buyIn = 0;
    u.m_fee = 0;
    EXPECT_EQ(cell(u, "buy-in"), "Free");
    // With the ticket key but without the list's pattern the buy-in text of the lobby is used.
    u.m_buyIn = 1000;
    skin.texts({"dlg.tournament-lobby.buy-in-ticket:=Ticket", "dlg.tournament-lobby.buy-in:=Buy-in %1"});
    EXPECT_EQ(cell(u, "buy-in"), "Buy-in $10");
}

TEST_F(TournamentCells, PrizeOfTheExtendedRecord)
{
    const CTournamentInfo u = base();
    TournamentInfoExMap extended;
    // The copy keeps the id, by which the map is searched, and differs only in money type and
    // pool. The expected text can then only come from the extended record.
    CTournamentInfoEx ex(u);
    ex.m_moneyType = 'P';
    ex.m_guaranteedPrizePool = 70000;
    extended.emplace(u.m_id, ex);
    EXPECT_EQ(cell(u, "prize"), "$500");
    EXPECT_EQ(cell(u, "prize", &extended), str(formatFunds(ex.prizePool(), 'P')));
    // cell() takes a base reference, so the extended prize must be found from the object's real
    // type, without a map.
    EXPECT_EQ(cell(ex, "prize"), str(formatFunds(ex.prizePool(), 'P'))) << "a record that is extended itself";
}

TEST_F(TournamentCells, BuyInWithFeeNeedsAFeeAndAPlus)
{
    CTournamentInfo u = base();
    const CStringUtf8 column("buy-in");
    const TournamentsListPresentationManagerItemField field(&u, &column, &skin, nullptr, false);
    // The marker text shows whether a refused call has written to its output.
    CStringUtf8 text("untouched");
    skin.texts({"with-plus:=%1 + %2", "without-plus:=%1"});
    EXPECT_TRUE(TournamentsListPresentationManager::buyInWithFeeText(field, u, "with-plus", text));
    EXPECT_EQ(str(text), "$10 + $1");
    text = "untouched";
    // The pattern has no plus sign, so the call returns false although the record has a fee.
    EXPECT_FALSE(TournamentsListPresentationManager::buyInWithFeeText(field, u, "without-plus", text));
    // Now the pattern is good and the missing fee alone causes the refusal.
    u.m_fee = 0;
    EXPECT_FALSE(TournamentsListPresentationManager::buyInWithFeeText(field, u, "with-plus", text));
    EXPECT_EQ(str(text), "untouched");
}

} // namespace test_tournamentcells
