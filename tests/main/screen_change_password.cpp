// The program against the local room, in English and in German: the player opens Change password
// from the lobby's Account menu, the dialog carries its caption, and types a wrong current
// password; OK keeps the dialog open and a box says the password was not changed, in the room's
// words ("change-password-refused.png", "change-password-refused-de.png"); the right password typed
// into the same dialog changes it, the dialog closes, the skin's box tells it
// ("change-password-changed.png", "change-password-changed-de.png") and the next login takes the
// new password. Change e-mail address from the same menu carries its caption and its change is
// told in the skin's box as well ("change-email-changed.png", "change-email-changed-de.png").

#include "lobbyflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace changepasswordtest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

// The dialog while it is shown; null otherwise.
Poker::forms::IChangePasswordDialog* shownDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Poker::forms::IChangePasswordDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            dialog != nullptr && top->isVisible())
            return dialog;
    return nullptr;
}

Poker::gui::CMessageBoxDialog* shownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box =
                dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            box != nullptr && top->isVisible())
            return box;
    return nullptr;
}

bool saveScreen(QWidget* widget, const char* name)
{
    const QRect frame = widget->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(programtest::screenshotPath(name));
}

} // namespace

// What a player reads in one language.
struct CLanguage
{
    bool german;
    const char* shotSuffix;
    const char* caption;
    const char* refused;
    const char* changed;
    const char* emailCaption;
    const char* emailChanged;
};

const CLanguage kEnglish{false,
                         "",
                         "Change password",
                         "The password was not changed. The server answered: The old password is wrong.",
                         "Your password has been changed.",
                         "Change e-mail address",
                         "Your e-mail address has been changed."};
const CLanguage kGerman{
    true,
    "-de",
    "Passwort ändern",
    "Das Passwort wurde nicht geändert. Der Server antwortete: Das alte Passwort ist falsch.",
    "Ihr Passwort wurde geändert.",
    "E-Mail-Adresse ändern",
    "Ihre E-Mail-Adresse wurde geändert."};

// German chosen in an earlier run: the program's settings store holds it.
void presetGerman()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
}

std::string shotName(const char* name, const CLanguage& language)
{
    return std::string(name) + language.shotSuffix;
}

// A shown box as the player reads it: its caption and its text.
struct CSeenBox
{
    std::string caption;
    std::string text;
};

// Whether any plain Qt box is shown.
bool plainBoxShown()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible())
            return true;
    return false;
}

// The shown skinned box read and shot once it has the keyboard, then OK clicked; false while
// there is none to answer yet.
bool answerBox(std::vector<CSeenBox>& boxes, const std::string& shot, bool& shotSaved)
{
    Poker::gui::CMessageBoxDialog* box = shownBox();
    if (box == nullptr)
        return false;
    QWidget* boxWidget = programtest::widgetOf(box);
    if (!programtest::shown(Poker::scl::WIN(&box->okButton())) || QApplication::activeWindow() != boxWidget)
        return true;
    boxes.push_back({boxWidget->windowTitle().toStdString(),
                     QString::fromUtf8(box->m_text.c_str()).trimmed().toStdString()});
    shotSaved = saveScreen(boxWidget, shot.c_str());
    programtest::click(Poker::scl::WIN(&box->okButton()));
    return true;
}

class ChangePasswordFlow : public ::testing::TestWithParam<const CLanguage*>
{
protected:
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

TEST_P(ChangePasswordFlow, AWrongCurrentPasswordShowsTheRoomsRefusalAndTheRightOneChangesIt)
{
    const CLanguage& language = *GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer});
    if (language.german)
        presetGerman();
    bool loggedIn = false, menuClicked = false, refusedShot = false, openAfterRefusal = false;
    bool changedShot = false, plainBox = false;
    std::string caption;
    int okClicks = 0;
    std::vector<CSeenBox> boxes;
    bool newLogin = false;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            // The dialog runs its own loop inside the menu's click: a timer plays the player. The
            // first OK carries a wrong current password, the second the right one.
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    plainBox = plainBox || plainBoxShown();
                    const bool refusal = boxes.empty();
                    bool saved = false;
                    const bool dialogOpen = shownDialog() != nullptr;
                    if (answerBox(boxes,
                                  shotName(refusal ? "change-password-refused" : "change-password-changed",
                                           language),
                                  saved))
                    {
                        if (boxes.size() == 1 && refusal)
                        {
                            refusedShot = saved;
                            openAfterRefusal = dialogOpen;
                        }
                        else if (boxes.size() == 2 && !refusal)
                            changedShot = saved;
                        return;
                    }
                    Poker::forms::IChangePasswordDialog* dialog = shownDialog();
                    auto* window = dialog ? dynamic_cast<Poker::scl::IWindow*>(&dialog->dialog()) : nullptr;
                    Poker::scl::IWindow* ok = window ? window->findChildWindow(1) : nullptr;
                    if (ok == nullptr || !programtest::shown(ok) || !ok->isEnabled() ||
                        QApplication::activeWindow() != programtest::widgetOf(ok)->window() ||
                        okClicks >= 2 || okClicks > static_cast<int>(boxes.size()))
                        return;
                    caption = programtest::widgetOf(window)->windowTitle().toStdString();
                    const bool right = okClicks == 1;
                    if (!programtest::typeInto(Poker::scl::WIN(dialog->currentEdit()),
                                               right ? "pa55word" : "wrong-pass-1"))
                        return;
                    if (!right)
                    {
                        programtest::typeInto(Poker::scl::WIN(dialog->newEdit()), "fresh-pass-2");
                        programtest::typeInto(Poker::scl::WIN(dialog->confirmationEdit()), "fresh-pass-2");
                    }
                    if (programtest::click(ok))
                        ++okClicks;
                });
            driver.start();
            menuClicked = programtest::clickMenuBarItem(lobby, 40108);
            // The dialog's loop ends once the room took the change; the skin's box follows.
            programtest::waitUntil([&] { return shownDialog() == nullptr && boxes.size() >= 2; },
                                   roomtest::kLimit);
            programtest::waitUntil([&] { return shownBox() == nullptr; }, roomtest::kLimit);
            driver.stop();
            // The room takes the new password at the next login.
            windows.m_manager->logout(nullptr, false);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            programtest::CLoginFormCloser closer;
            model->login(kPlayer.login.c_str(), "fresh-pass-2", lum::base::CStringUtf8(), '_',
                         windows.m_manager->requester());
            newLogin = programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_EQ(caption, language.caption);
    EXPECT_EQ(okClicks, 2);
    ASSERT_GE(boxes.size(), 2u) << setup.room().conversation();
    EXPECT_EQ(boxes[0].text, language.refused);
    EXPECT_EQ(boxes[0].caption, language.caption);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(refusedShot);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.back().text, language.changed);
    EXPECT_EQ(boxes.back().caption, "Server");
    EXPECT_TRUE(changedShot);
    EXPECT_FALSE(plainBox);
    EXPECT_TRUE(newLogin) << setup.room().conversation();
    // One request per OK: the close after the room's yes sends nothing more.
    const std::string conversation = setup.room().conversation();
    size_t requests = 0;
    for (size_t at = conversation.find("\"type\":\"ChangePassword\""); at != std::string::npos;
         at = conversation.find("\"type\":\"ChangePassword\"", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << conversation;
}

TEST_P(ChangePasswordFlow, AChangedEmailAddressIsToldInTheSkinsBox)
{
    const CLanguage& language = *GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer});
    if (language.german)
        presetGerman();
    const char* const kNewMail = "player.new@example.org";
    bool loggedIn = false, menuClicked = false, okClicked = false, changedShot = false, plainBox = false;
    std::string caption;
    std::vector<CSeenBox> boxes;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 plainBox = plainBox || plainBoxShown();
                                 auto* dialog =
                                     programtest::topWindow<Poker::forms::CChangeEmailDialog>(true);
                                 Poker::scl::IWindow* ok = dialog ? dialog->findChildWindow(1) : nullptr;
                                 if (okClicked || ok == nullptr || !programtest::shown(ok) ||
                                     QApplication::activeWindow() != programtest::widgetOf(dialog))
                                     return;
                                 caption = programtest::widgetOf(dialog)->windowTitle().toStdString();
                                 if (programtest::typeInto(Poker::scl::WIN(dialog->emailEdit()), kNewMail))
                                     okClicked = programtest::click(ok);
                             });
            driver.start();
            // The dialog's loop ends with OK; the room's yes brings the box over the lobby.
            menuClicked = programtest::clickMenuBarItem(lobby, 40110);
            programtest::waitUntil(
                [&]
                {
                    plainBox = plainBox || plainBoxShown();
                    return answerBox(boxes, shotName("change-email-changed", language), changedShot) &&
                           !boxes.empty();
                },
                roomtest::kLimit);
            programtest::waitUntil([&] { return shownBox() == nullptr; }, roomtest::kLimit);
            driver.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(okClicked);
    EXPECT_EQ(caption, language.emailCaption);
    ASSERT_EQ(boxes.size(), 1u) << setup.room().conversation();
    EXPECT_EQ(boxes[0].text, language.emailChanged);
    EXPECT_EQ(boxes[0].caption, "Server");
    EXPECT_TRUE(changedShot);
    EXPECT_FALSE(plainBox);
}

INSTANTIATE_TEST_SUITE_P(Languages, ChangePasswordFlow, ::testing::Values(&kEnglish, &kGerman),
                         [](const ::testing::TestParamInfo<const CLanguage*>& info)
                         { return info.param->german ? "German" : "English"; });

} // namespace changepasswordtest
