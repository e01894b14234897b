// The user information panel (offscreen): the money rows of both skin layouts and their wait for
// the account, the VIP status and its colours, logout, the avatar requests and answers, the key
// note opened by hovering or clicking the key icon, the cashier and avatar manager clicks.

#include "userinfofixture.h"

#include "cdm/cnotification.h"
#include "scl/base/sclcolor.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace formstest
{
namespace
{

using Poker::cdm::CNotification;
using Poker::forms::IUserInfoPanel;

// Checks the user information panel against account values held in the fixture's `info` object. A
// test sets those values, builds the panel from a skin layout with addUserInfo(), then changes
// `info` and sends a notification, because the panel takes up new values when it is notified.
// Money rows are compared as strings of type, caption and value, where "-" stands for a hidden
// part. The tests run on both back ends, and subsystem() tells widgets (0) from Quick (1) where
// tool tips, the key note or mouse clicks differ.
class UserInfoPanel : public UserInfoTest
{
protected:
    // Expected amounts go through the program's own formatter, so the tests fix which amount and
    // money type a row shows, not how money is written.
    static std::string funds(int64_t amount, int32_t moneyType)
    {
        return str(Poker::utils::formatFunds(amount, moneyType, true, true, false));
    }
    // The object id says whose picture the answer is about; the panel compares it with the
    // player's own avatar.
    static void notifyAvatar(IUserInfoPanel* panel, int kind, uint32_t avatarId)
    {
        CNotification n(kind);
        n.setObjectId(avatarId);
        panel->queueNotification(&n);
    }
    // Looks at the image of the avatar's current state. A missing image and an empty one both
    // count as no avatar.
    static bool hasAvatarImage(const IUserInfoPanel& panel)
    {
        const Poker::scl::CImage* image = panel.avatar().currentStateImage();
        return image != nullptr && !image->isEmpty();
    }
    // Null when the control is not backed by a QWidget, as with the Quick controls, so tests use
    // it on the widgets back end only.
    static QWidget* widget(Poker::scl::IWindow* window) { return qobject_cast<QWidget*>(window->qObject()); }
};

TEST_P(UserInfoPanel, GenericLayoutGivesARowToEachCurrencyWithANodeAndFillsTheTexts)
{
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->hasCustomMoneyNodes());
    // money[type=R] and money[type=P] only: the custom moneys have no node.
    EXPECT_EQ(rows(*panel), (std::vector<std::string>{"R Real money=" + funds(123456, 'R'),
                                                      "P Play money=" + funds(5000, 'P')}));
    EXPECT_EQ(text(win(&panel->nick())), "Vega");
    EXPECT_EQ(text(win(&panel->levelText())), "Silver");
    EXPECT_TRUE(visible(win(&panel->levelLabel())));
    EXPECT_TRUE(visible(win(&panel->keyImageLabel())));
    EXPECT_TRUE(win(&panel->cashierButton())->isEnabled());
}

TEST_P(UserInfoPanel, CustomLayoutShowsRealAndCustomMoneyAndKeepsTheSkinsHiddenCaptionHidden)
{
    IUserInfoPanel* panel = addUserInfo("/user-info-panel-custom");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasCustomMoneyNodes());
    // Play money gets no row; real money shows the balances text; the first custom caption was
    // hidden by the skin and stays hidden while its value shows.
    EXPECT_EQ(rows(*panel),
              (std::vector<std::string>{"R Real money=$1,234.56 / 10.00 EUR", "A -=" + funds(700, 'A'),
                                        "B Points=" + funds(42, 'B')}));
    // The tag "H" marks the caption that the skin itself hid. A refresh that shows the row must
    // leave it hidden, while the caption of the real money row has no tag and is shown.
    EXPECT_EQ(str(win(panel->moneyRows()[1]->caption.get())->ctrlTag()), "H");
    EXPECT_EQ(str(win(panel->moneyRows()[0]->caption.get())->ctrlTag()), "");
}

TEST_P(UserInfoPanel, RowsWaitHiddenAndEmptyUntilTheAccountWasSeen)
{
    info.accountSeen = false;
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(rows(*panel), (std::vector<std::string>{"R -=-", "P -=-"}));
    // A hidden value prints as "-" whatever it holds, so the texts are read separately to prove
    // that they are empty too.
    for (const auto& row : panel->moneyRows())
        EXPECT_EQ(text(win(row->value.get())), "");
    // The nick does not wait for the account; only the money rows do.
    EXPECT_EQ(text(win(&panel->nick())), "Vega");
    info.accountSeen = true;
    notify(panel->userInfoPanel(), CNotification::ntAccountUpdated);
    EXPECT_EQ(rows(*panel), (std::vector<std::string>{"R Real money=" + funds(123456, 'R'),
                                                      "P Play money=" + funds(5000, 'P')}));
}

TEST_P(UserInfoPanel, VipStatusShowsNameImageAndColourOnlyWhenTheSkinHasOne)
{
    // Status 0 means no VIP status: label and image are hidden and the text is empty. The later
    // change to 2 must bring all of them back.
    info.vip = 0;
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(visible(win(&panel->ratingLabel())));
    EXPECT_FALSE(visible(win(&panel->ratingImageLabel())));
    EXPECT_EQ(text(win(&panel->ratingText())), "");

    info.vip = 2;
    notify(panel->userInfoPanel(), CNotification::ntAccountUpdated);
    EXPECT_TRUE(visible(win(&panel->ratingLabel())));
    EXPECT_TRUE(visible(win(&panel->ratingImageLabel())));
    EXPECT_EQ(text(win(&panel->ratingText())), "Regular");
    EXPECT_EQ(uint32_t(win(&panel->ratingText())->font().color()),
              uint32_t(Poker::scl::CColor(0x3C, 0xB3, 0x71)));
    // The Quick controls keep no tool tips.
    if (subsystem() == 0)
    {
        EXPECT_EQ(str(Poker::scl::CTRL(&panel->ratingImageLabel())->toolTip()), "Regular");
    }
}

TEST_P(UserInfoPanel, VipBeyondTheColoursKeepsTheColourButShowsItsNameAndCell)
{
    // The custom layout has two colours (a third entry without "color" is skipped).
    info.vip = 1;
    IUserInfoPanel* panel = addUserInfo("/user-info-panel-custom");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ratingColors().size(), 2u);
    const uint32_t colour = win(&panel->ratingText())->font().color();
    EXPECT_EQ(colour, uint32_t(Poker::scl::CColor(0x9A, 0xA7, 0xB4)));
    // Status 3 is beyond the two colours. Name, image and tool tip follow the new status, while
    // the text keeps the colour it got from status 1.
    info.vip = 3;
    notify(panel->userInfoPanel(), CNotification::ntAccountUpdated);
    EXPECT_EQ(uint32_t(win(&panel->ratingText())->font().color()), colour);
    EXPECT_EQ(text(win(&panel->ratingText())), "Skilled");
    EXPECT_TRUE(visible(win(&panel->ratingImageLabel())));
    // The Quick controls keep no tool tips.
    if (subsystem() == 0)
    {
        EXPECT_EQ(str(Poker::scl::CTRL(&panel->ratingImageLabel())->toolTip()), "Skilled");
    }
}

TEST_P(UserInfoPanel, VipProgressAreaStaysHiddenWhileLoggedIn)
{
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    // The bar must exist first; otherwise its being hidden would prove nothing.
    ASSERT_TRUE(win(&panel->vipProgressBar())->isWindow());
    EXPECT_FALSE(visible(win(&panel->vipBackground())));
    EXPECT_FALSE(visible(win(&panel->vipProgressBar())));
    EXPECT_FALSE(visible(win(&panel->vipProgressText())));
}

TEST_P(UserInfoPanel, LogoutEmptiesTextsAvatarAndRowsAndClosesTheKeyNote)
{
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    // Checked before the logout, so that the missing image afterwards is known to be the logout's
    // doing.
    EXPECT_TRUE(hasAvatarImage(*panel));
    panel->showChestOfMoneyKeyInfoPanel();
    // The key note is a widgets panel; the Quick panel opens none.
    EXPECT_EQ(panel->keyInfoPanel() != nullptr, subsystem() == 0);

    info.loggedIn = false;
    notify(panel->userInfoPanel(), CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(panel->keyInfoPanel(), nullptr);
    for (Poker::scl::IStatic* s : {&panel->nick(), &panel->levelText(), &panel->ratingText()})
        EXPECT_EQ(text(win(s)), "");
    for (Poker::scl::IStatic* s : {&panel->levelLabel(), &panel->ratingLabel(), &panel->ratingImageLabel(),
                                   &panel->infoImage(), &panel->keyImageLabel()})
        EXPECT_FALSE(visible(win(s)));
    // The rows return to the same hidden state as before the account was first seen; they are not
    // removed.
    EXPECT_EQ(rows(*panel), (std::vector<std::string>{"R -=-", "P -=-"}));
    EXPECT_FALSE(hasAvatarImage(*panel));
    EXPECT_FALSE(win(&panel->cashierButton())->isEnabled());
}

TEST_P(UserInfoPanel, AvatarIsRequestedAtEachRefreshAndRedrawnOnlyForTheOwnAvatar)
{
    info.avatar = 7;
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(info.avatarRequests, std::vector<uint32_t>{7});
    notify(panel->userInfoPanel(), CNotification::ntAccountUpdated);
    EXPECT_EQ(info.avatarRequests, (std::vector<uint32_t>{7, 7}));

    // The picture is taken away by hand, so one that is there later can only come from a redraw.
    // Otherwise the old image would satisfy the check.
    panel->avatar().images().clear();
    panel->avatar().updateStateImage();
    // 99 is not the player's avatar, so this answer leaves the panel without a picture.
    notifyAvatar(panel, CNotification::ntAvatarDownloaded, 99);
    EXPECT_FALSE(hasAvatarImage(*panel));
    // A failed download of the own avatar redraws as well, so the panel does not stay without a
    // picture.
    notifyAvatar(panel, CNotification::ntAvatarDownloadFailed, 7);
    EXPECT_TRUE(hasAvatarImage(*panel));
    // The answer redraws without a new request.
    EXPECT_EQ(info.avatarRequests.size(), 2u);
}

TEST_P(UserInfoPanel, HoveringTheKeyIconOpensTheKeyNoteAndAClickReplacesIt)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the key note is a widgets panel";
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    host->show();
    QWidget* key = widget(win(&panel->keyImageLabel()));
    ASSERT_NE(key, nullptr);
    // The hover is sent as an event, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(key, &enter);
    ASSERT_TRUE(settle([&] { return panel->keyInfoPanel() != nullptr; }));
    // The QPointer becomes null when the first note is destroyed. A plain address could not prove
    // the replacement, since a new note may be given the same one.
    QPointer<QObject> first(win(dynamic_cast<Poker::gui::IPokerDialog*>(panel->keyInfoPanel()))->qObject());

    QTest::mouseClick(key, Qt::LeftButton);
    ASSERT_NE(panel->keyInfoPanel(), nullptr);
    // The old note may be destroyed only after the click has returned, so the test waits for it.
    EXPECT_TRUE(settle([&] { return first.isNull(); }));
    EXPECT_TRUE(win(dynamic_cast<Poker::gui::IPokerDialog*>(panel->keyInfoPanel()))->isWindow());
}

TEST_P(UserInfoPanel, EscapeClosesTheKeyNoteHoldingTheFocusUnlessAModifierIsHeld)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the key note is a widgets panel";
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    host->show();
    // With no note open, Escape is not used up: false leaves the key to others.
    EXPECT_FALSE(panel->keyPressed(Qt::Key_Escape, 0));
    panel->showChestOfMoneyKeyInfoPanel();
    ASSERT_NE(panel->keyInfoPanel(), nullptr);
    QWidget* note = widget(win(dynamic_cast<Poker::gui::IPokerDialog*>(panel->keyInfoPanel())));
    ASSERT_NE(note, nullptr);
    // Takes the last visible child, or the note itself if there is none, so the focus is normally
    // inside the note and not on its frame.
    QWidget* target = note;
    for (QWidget* child : note->findChildren<QWidget*>())
        if (child->isVisible())
            target = child;
    target->setFocusPolicy(Qt::StrongFocus);
    target->activateWindow();
    target->setFocus();
    // Focus needs an active window and may arrive later, so the keys are tried only once it is
    // really there.
    ASSERT_TRUE(settle([&] { return QApplication::focusWidget() == target; }));
    // Shift with Escape, and Enter alone, are both passed on and leave the note open. Only the
    // plain Escape below returns true and closes it.
    EXPECT_FALSE(panel->keyPressed(Qt::Key_Escape, Qt::ShiftModifier));
    EXPECT_FALSE(panel->keyPressed(Qt::Key_Enter, 0));
    EXPECT_NE(panel->keyInfoPanel(), nullptr);
    EXPECT_TRUE(panel->keyPressed(Qt::Key_Escape, 0));
    EXPECT_TRUE(settle([&] { return panel->keyInfoPanel() == nullptr; }));
}

TEST_P(UserInfoPanel, CashierAndNickClicksOpenTheirForms)
{
    IUserInfoPanel* panel = addUserInfo();
    ASSERT_NE(panel, nullptr);
    host->show();
    // The Quick controls have no widget to click: their events come as the scene sends them.
    if (subsystem() == 0)
        QTest::mouseClick(widget(win(&panel->cashierButton())), Qt::LeftButton);
    else
        panel->buttonClicked(&panel->cashierButton());
    EXPECT_EQ(info.cashierOpened, 1);
    if (subsystem() == 0)
        QTest::mouseClick(widget(win(&panel->nick())), Qt::LeftButton);
    else
        panel->staticClicked(&panel->nick());
    // A click on the nick opens the avatar manager, and exactly once.
    EXPECT_EQ(info.avatarManagerOpened, 1);
}

// Each test runs twice, once per back end. The two key note tests skip themselves on back end 1.
INSTANTIATE_TEST_SUITE_P(BackEnds, UserInfoPanel, ::testing::Values(0, 1), backEndName);

} // namespace
} // namespace formstest
