// The invitation dialog without a web side: the listed tournaments, Invite's state, the deferred
// press, the player's answer, and where the session's "auth" may go.
#include "invitefixture.h"

namespace registrationtest
{

// Each dropped tournament differs from the accepted ones in one respect: 3 and 4 in the last
// argument ('C', 'D'), 8 in its type 'M', 5 in its prize distribution, 6 and 7 in one flag each.
// Number 9, with 'A', stays.
TEST_F(InvitePlayerTest, OnlyOpenListedTournamentsAreOffered)
{
    Poker::CTournamentInfoEx spin = tournament(5);
    spin.m_prizeDistribution = 'P';
    Poker::CTournamentInfoEx restricted = tournament(6);
    restricted.m_flags |= Poker::CTournamentInfo::flagRe;
    Poker::CTournamentInfoEx hidden = tournament(7);
    hidden.m_flags |= Poker::CTournamentInfo::flagBa;
    store({tournament(1), tournament(2, 'G'), tournament(3, 'S', 'C'), tournament(4, 'S', 'D'),
           tournament(8, 'M'), spin, restricted, hidden, tournament(9, 'S', 'A')});
    open();
    EXPECT_EQ(requests("TournamentsList -1"), 1u);
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < m_dialog->tournaments().FltCount(); ++i)
        ids.push_back(m_dialog->tournaments().FltAt(i).m_id);
    // Sorting takes the display order out of the comparison; the test is about which ids pass the
    // filter.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 9}));
    EXPECT_EQ(text(m_dialog->infoText()), "Invite Orion to a tournament");
}

TEST_F(InvitePlayerTest, InviteWaitsForTheInformationThenAsks)
{
    store({tournament(1), tournament(2)});
    open();
    // Selection is removed by every route, ending with the handler called for row -1, so Invite is
    // checked with no row chosen.
    select(-1);
    m_dialog->grid()->clearSelection();
    m_dialog->gridSelChanged(m_dialog->grid(), -1, 0);
    EXPECT_FALSE(inviteEnabled());
    select(1);
    EXPECT_TRUE(inviteEnabled());
    const uint32_t id = rowId(1);
    // Both presses come before the tournament's information. The first is remembered, the second
    // must neither send another request nor open a box.
    pressInvite();
    pressInvite();
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(id)), 1u);
    EXPECT_EQ(m_boxes.count(), 0);
    // The answer has to be set before the information arrives, since its delivery is what releases
    // the deferred press and opens the question.
    m_boxes.setAccept(false);
    deliverLobbyInfo(id);
    waitForBoxes(1);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_NE(m_boxes.texts()[0].toStdString().find("Invite Orion to Friday Stack"), std::string::npos);
    EXPECT_EQ(text(m_dialog->commentText()), "Deep stacks, slow levels.\n");
    // Declining the question ends the invitation, so nothing may be left in progress.
    EXPECT_FALSE(m_dialog->inProgress());
}

TEST_F(InvitePlayerTest, ChangingTheSelectionWithinThePauseAsksForTheLastOnly)
{
    store({tournament(1), tournament(2), tournament(3)});
    open();
    select(1);
    select(2);
    // The pause is ended by firing the timer by hand. Row 2 was selected last, so its id is
    // requested once; row 1, replaced within the pause, and row 0 are not requested.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_dialog, CInvitePlayerToTournamentDialog::kInfoTimer));
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(2))), 1u);
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(1))), 0u);
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(0))), 0u);
}

TEST_F(InvitePlayerTest, TheAuthGoesOnlyToTheRoomOverVerifiedTls)
{
    const std::vector<CStringUtf8> hosts = {"web.kavpoker.example", "127.0.0.1"};
    struct Case
    {
        const char* url;
        bool allowed;
    };
    // With https the host must be in the list, compared without regard to case or port. Plain http
    // passes for loopback hosts, and localhost and [::1] pass although the list lacks them.
    // Another scheme, a relative path or an empty address is refused, even ftp to a listed host.
    const Case cases[] = {
        {"https://web.kavpoker.example/site/tournaments/invitation", true},
        {"https://WEB.kavpoker.example/x", true},
        {"https://127.0.0.1:8443/site/tournaments/invitation", true},
        {"https://elsewhere.example/site/tournaments/invitation", false},
        {"http://web.kavpoker.example/site/tournaments/invitation", false},
        {"http://elsewhere.example/x", false},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost:8080/x", true},
        {"http://[::1]:8080/x", true},
        {"ftp://127.0.0.1/x", false},
        {"tournaments/invitation", false},
        {"", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CInvitePlayerToTournamentDialog::mayCarryAuth(k.url, hosts), k.allowed) << k.url;
}

TEST_F(InvitePlayerTest, AForeignOrMissingAddressIsRefused)
{
    store({tournament(1)});
    m_services.m_roomHosts = {"web.kavpoker.example"};
    for (const char* url : {"http://elsewhere.example/invite", ""})
    {
        // The boxes of the previous address must go first, because the count below is exact: the
        // question, then the refusal.
        m_boxes.clear();
        m_services.m_endpoints["TournamentInvitationURL"] = url;
        open();
        // The information is requested and delivered before the press here, so the press is not
        // deferred and the address is the one thing that can stop it.
        ASSERT_TRUE(Poker::testsupport::fireTimer(*m_dialog, CInvitePlayerToTournamentDialog::kInfoTimer));
        deliverLobbyInfo(1);
        pressInvite();
        waitForBoxes(2);
        ASSERT_EQ(m_boxes.count(), 2) << url;
        EXPECT_EQ(m_boxes.texts()[1].toStdString(), "The room has no address for TournamentInvitationURL.");
        // A refused address must also reset the progress state.
        EXPECT_FALSE(m_dialog->inProgress());
        close();
    }
}

} // namespace registrationtest
