// The invitation against the room's upload service on loopback (HTTPS with the room's authority):
// the ten parts in order as the room records them, the room's "OK:0:SUCCESS" taken as success, Invite
// pressed during a stalled post, and closing during it without a completion box; "invite.png".
#include "invitefixture.h"

#include "../supportfixture.h"
#include "../windowshot.h"

#include <QImage>

namespace registrationtest
{

class InvitePlayerRoomTest : public InvitePlayerTest
{
protected:
    void SetUp() override
    {
        InvitePlayerTest::SetUp();
        m_services.m_networkClient = &m_room.client();
        m_services.m_endpoints["TournamentInvitationURL"] = m_room.url("site/tournaments/invitation");
        m_services.m_roomHosts = {"127.0.0.1"};
        m_services.m_auth = supporttest::kToken;
        m_services.m_language = "de";
    }
    // Lobby information loaded for the first row, the confirmation answered Yes.
    void loadFirstRow()
    {
        ASSERT_TRUE(Poker::testsupport::fireTimer(*m_dialog, CInvitePlayerToTournamentDialog::kInfoTimer));
        deliverLobbyInfo(rowId(0));
    }

    supporttest::CSupportRoom m_room;
};

TEST_F(InvitePlayerRoomTest, TheRoomRecordsTheTenPartsInOrder)
{
    Poker::CTournamentInfoEx sng = tournament(31, 'G');
    sng.m_start = "2026-01-09 19:30:00";
    store({sng});
    open(4242, "Orion");
    loadFirstRow();
    pressInvite();
    ASSERT_TRUE(supporttest::waitUntil([this] { return !m_dialog->inProgress(); }));
    waitForBoxes(2);
    const std::vector<localroom::CUpload> uploads = m_room.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].endpoint, "TournamentInvitationURL");
    EXPECT_EQ(uploads[0].login, "vega");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"PlayerID", "4242"},
        {"TournamentID", "31"},
        {"TournamentName", "Friday Stack 31"},
        {"TournamentType", "Sit&Go"},
        {"TournamentSitAndGo", "1"},
        {"StartDate", "2026-01-09 19:30:00"},
        {"Comment", "Deep stacks, slow levels.\n"},
        {"lang", "de"},
        {"auth", ""},
        {"channel", "clients"},
    };
    ASSERT_EQ(uploads[0].parts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(uploads[0].parts[i].name, expected[i].first) << i;
        if (expected[i].first != "auth")
        {
            EXPECT_EQ(uploads[0].parts[i].value, expected[i].second) << expected[i].first;
        }
    }
    // The room answers "OK:0:SUCCESS": the case does not matter.
    ASSERT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(m_boxes.texts()[1].toStdString(), "The invitation was sent.");
}

TEST_F(InvitePlayerRoomTest, InviteDuringAPostWarnsAndClosingCancelsSilently)
{
    store({tournament(32)});
    std::string error;
    ASSERT_TRUE(m_room.side().addKnobLine("site/tournaments/invitation stall", error)) << error;
    open();
    loadFirstRow();
    pressInvite();
    // The post goes out on the event loop: it runs while the room is watched.
    ASSERT_TRUE(supporttest::waitUntil([this] { return m_room.side().waitForStalled(1, 0); }));
    EXPECT_TRUE(m_dialog->inProgress());
    EXPECT_FALSE(inviteEnabled());
    m_dialog->inviteSelected();
    waitForBoxes(2);
    ASSERT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(m_boxes.texts()[1].toStdString(), "An invitation is being sent; please wait for it.");
    const QString shot = formstest::saveWindowShot(m_dialog->dialogWindow(), "invite");
    EXPECT_FALSE(shot.isEmpty());
    EXPECT_FALSE(QImage(shot).isNull());
    // Closing asks, the answer Yes cancels the post: no completion box follows.
    m_dialog->closeForm(0);
    waitForBoxes(3);
    ASSERT_EQ(m_boxes.count(), 3);
    EXPECT_EQ(m_boxes.texts()[2].toStdString(), "An invitation is still being sent. Close anyway?");
    m_room.side().clearKnobs();
    for (int i = 0; i < 20; ++i)
        settle();
    EXPECT_EQ(m_boxes.count(), 3);
    EXPECT_FALSE(m_dialog->inProgress());
}

} // namespace registrationtest
