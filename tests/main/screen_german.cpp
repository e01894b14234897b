// German kept and whole: the language chosen in the login form or with the lobby's language
// button survives an Exit and a new start (the login form and the lobby are German again, each
// language row reads "Deutsch"); what a German player sees holds no English word: the lobby
// ("de-lobby.png"), the cashier ("de-cashier.png") and its history ("de-history.png"), a table
// mid-hand with the players' actions ("de-table-bubbles.png") and its menu ("de-table-menu.png"),
// the tiled lobby ("de-tiled.png"); the cashier's transfer page sends money and answers in German
// ("de-cashier-transfer.png"); the lobby's cashier corner keeps its state over a language change
// ("de-lobby-cashier-corner.png").

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/media/ccountrieslist.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/support/creleasenotesdialog.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/wallet/cwalletpanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/room/cchatmessageinfo.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/irichedit.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace programtest
{

namespace
{

const char* const kPlayer = "sprachfan";
const char* const kPassword = "Deutsch-Bitte-4";

// Every text a window shows: its labels' and its controls' "text" properties, markup read as the
// text it shows.
QString shownTexts(QWidget* window)
{
    QStringList texts;
    if (window == nullptr)
        return QString();
    for (QWidget* child : window->findChildren<QWidget*>())
    {
        if (!child->isVisible())
            continue;
        QString text = child->property("text").toString();
        if (Qt::mightBeRichText(text))
        {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QLatin1Char('\n'));
}

// The language row of a form: its caption and its button's text.
QString rowOf(Poker::forms::ILanguageButtonPanel* panel)
{
    if (panel == nullptr)
        return QString();
    QWidget* button = widgetOf(Poker::scl::WIN(panel->languageButton()));
    QString row;
    if (auto* window = dynamic_cast<Poker::scl::IWindow*>(panel))
        if (QWidget* form = widgetOf(window))
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    row += label->text() + " ";
    if (auto* b = qobject_cast<QAbstractButton*>(button))
        row += b->text();
    return row.trimmed();
}

Poker::forms::ILanguageButtonPanel* lobbyLanguageRow(CTableWindows& windows)
{
    return dynamic_cast<Poker::forms::ILanguageButtonPanel*>(windows.m_window->lobby().languageButtonPanel());
}

// A player's choice in a language row, one look at a time (a timer's tick while the login form
// runs its own loop): a click on the row's button until its list shows, then on the language's box.
// Whether the box was clicked.
class CLanguageChooser
{
public:
    CLanguageChooser(std::function<Poker::forms::ILanguageButtonPanel*()> row, const char* code)
        : m_row(std::move(row)), m_code(code)
    {
    }
    bool look()
    {
        if (m_done)
            return true;
        Poker::forms::ILanguageButtonPanel* panel = m_row();
        if (panel == nullptr)
            return false;
        auto* list = dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(panel->selectionPanel());
        QWidget* shownList =
            list ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->selectionPanel())) : nullptr;
        if (shownList == nullptr || !shownList->isVisible())
        {
            // A resize of the form drops an open list: the player presses the button again.
            if (!m_clicked || m_sinceClick.elapsed() > 1500)
            {
                m_clicked = click(Poker::scl::WIN(panel->languageButton()));
                m_sinceClick.start();
            }
            return false;
        }
        // A list sliding out (another window came in front) takes no choice: it goes first.
        if (panel->selectionPanel()->isClosing())
            return false;
        for (const auto& box : list->languageBoxes())
            if (Poker::scl::WIN(box.get())->ctrlTag() == m_code && click(Poker::scl::WIN(box.get())))
                m_done = true;
        return m_done;
    }
    bool done() const { return m_done; }

private:
    std::function<Poker::forms::ILanguageButtonPanel*()> m_row;
    const char* m_code;
    QElapsedTimer m_sinceClick;
    bool m_clicked = false;
    bool m_done = false;
};

// Whether the box was clicked; waits for the row (not while a form runs its own loop).
bool chooseLanguage(const std::function<Poker::forms::ILanguageButtonPanel*()>& row, const char* code)
{
    CLanguageChooser chooser(row, code);
    return waitUntil([&] { return chooser.look(); }, roomtest::kLimit);
}

// The player closes the lobby's window and answers yes to the question in its box: the program's
// Exit. The exit code.
int exitProgram(CTableWindows& windows, QStringList& questions)
{
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                             modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                         if (!box || !modal->isVisible() || box->m_yesNo == 0)
                             return;
                         auto* yes =
                             qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&box->yesButton())));
                         if (!yes || !yes->isVisible())
                             return;
                         questions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                         QTest::mouseClick(yes, Qt::LeftButton);
                     });
    answer.start();
    QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
    return QApplication::exec();
}

// What one start showed: the login form's texts and language row, the lobby's once logged in.
struct CStartSeen
{
    QString loginTexts;
    QString loginRow;
    QString lobbyTexts;
    QString lobbyRow;
    bool loggedIn = false;
};

// The login form, once its login button is enabled: German chosen in its language row first when
// asked (and its texts turned German), then what it shows noted, the account typed and the login
// button clicked, all from a timer's ticks (the form runs its own loop). Then the lobby is waited
// for with the player logged in and what it shows noted.
void logInNoting(CTableWindows& windows, CStartSeen& seen, bool chooseGerman = false)
{
    CLanguageChooser chooser(
        []
        {
            auto* d = Poker::forms::CLoginDialog::openDialog();
            return d && loginOpen() ? d->languagePanel() : nullptr;
        },
        "de");
    bool typed = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(
        &driver, &QTimer::timeout,
        [&]
        {
            Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
            if (typed || !loginOpen() || !shown(Poker::scl::WIN(dialog->loginButton())) ||
                !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return;
            if (chooseGerman &&
                (!chooser.look() ||
                 !shownTexts(widgetOf(dialog)).contains(QString::fromUtf8("Passwort vergessen?"))))
                return;
            seen.loginTexts = shownTexts(widgetOf(dialog));
            seen.loginRow = rowOf(dialog->languagePanel());
            typed = true;
            typeInto(Poker::scl::WIN(dialog->loginEdit()), kPlayer);
            typeInto(Poker::scl::WIN(dialog->passwordEdit()), kPassword);
            click(Poker::scl::WIN(dialog->loginButton()));
        });
    driver.start();
    auto* lobby = qobject_cast<QWidget*>(windows.m_window->lobby().qObject());
    seen.loggedIn =
        waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen() && lobby->isVisible(); },
                  roomtest::kLimit);
    driver.stop();
    seen.lobbyTexts = shownTexts(lobby);
    seen.lobbyRow = rowOf(lobbyLanguageRow(windows));
}

// The program with the player logged in through the login form, what it shows noted (logInNoting);
// then the body; 4 when the login fails.
int runLoggedInNoting(CRoomWithContent& setup, CStartSeen& seen,
                      const std::function<int(CTableWindows&)>& body)
{
    return runProgram(setup,
                      [&](CTableWindows& windows) -> int
                      {
                          logInNoting(windows, seen);
                          if (!seen.loggedIn)
                              return 4;
                          return body(windows);
                      });
}

// The next start, the room's settings written over the content's Client.ini as a new room does:
// the player logs in again, what the program shows noted.
void startAgainNoting(CRoomWithContent& setup, CStartSeen& seen)
{
    writeRoomContent(setup.home().content(), setup.room().lobbyPort(), setup.room().caPem());
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(0, runProgram(setup,
                            [&](CTableWindows& windows)
                            {
                                logInNoting(windows, seen);
                                return 0;
                            }));
}

// A language chosen in an earlier run: the program's settings store holds it.
void presetLanguage(const char* code)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", code);
}

void presetGerman()
{
    presetLanguage("de");
}

class GermanFlow : public ::testing::Test
{
protected:
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

} // namespace

// The login form's language list opened, Escape pressed: the list closes, the form stays open and
// the player logs in from it.
TEST_F(GermanFlow, EscapeWithTheLoginFormsLanguageListOpenClosesOnlyTheList)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool listShown = false;
    bool listClosed = false;
    bool formLost = false;
    bool loggedIn = false;
    EXPECT_EQ(
        0, runProgram(
               setup,
               [&](CTableWindows& windows)
               {
                   int step = 0;
                   bool clicked = false;
                   QTimer driver;
                   driver.setInterval(20);
                   QObject::connect(
                       &driver, &QTimer::timeout,
                       [&]
                       {
                           Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                           if (step == 1 && !loginOpen())
                           {
                               formLost = true;
                               step = 3;
                           }
                           if (step == 3 || !loginOpen() || !shown(Poker::scl::WIN(dialog->loginButton())) ||
                               !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                               return;
                           Poker::forms::ILanguageButtonPanel* row = dialog->languagePanel();
                           auto* list =
                               row ? dynamic_cast<Poker::scl::IWindow*>(row->selectionPanel()) : nullptr;
                           QWidget* shownList = list ? widgetOf(list) : nullptr;
                           const bool open = shownList && shownList->isVisible();
                           if (step == 0)
                           {
                               if (!open)
                               {
                                   if (!clicked)
                                       clicked = click(Poker::scl::WIN(row->languageButton()));
                                   return;
                               }
                               listShown = true;
                               QWidget* target = QApplication::focusWidget();
                               QTest::keyClick(target ? target : widgetOf(dialog), Qt::Key_Escape);
                               step = 1;
                               return;
                           }
                           if (step == 1 && !open)
                           {
                               listClosed = true;
                               step = 2;
                               typeInto(Poker::scl::WIN(dialog->loginEdit()), kPlayer);
                               typeInto(Poker::scl::WIN(dialog->passwordEdit()), kPassword);
                               click(Poker::scl::WIN(dialog->loginButton()));
                           }
                       });
                   driver.start();
                   loggedIn =
                       waitUntil([&] { return formLost || (windows.m_window->isLoggedIn() && !loginOpen()); },
                                 roomtest::kLimit) &&
                       !formLost;
                   driver.stop();
                   return 0;
               }));
    EXPECT_TRUE(listShown);
    EXPECT_FALSE(formLost) << "Escape closed the login form";
    EXPECT_TRUE(listClosed);
    EXPECT_TRUE(loggedIn);
}

// The words of the program's file chooser (Qt's own, as the avatar upload opens it) once the
// language was chosen with the lobby's language button: German, and English again after English.
TEST_F(GermanFlow, TheFileChooserSpeaksTheChosenLanguage)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen first;
    std::map<std::string, QString> words;
    EXPECT_EQ(
        0,
        runLoggedInNoting(
            setup, first,
            [&](CTableWindows& windows)
            {
                auto* lobby = qobject_cast<QWidget*>(windows.m_window->lobby().qObject());
                for (const auto& [code, row] :
                     {std::pair<const char*, const char*>{"de", "Sprache Deutsch"}, {"", "Language English"}})
                {
                    if (!chooseLanguage([&] { return lobbyLanguageRow(windows); }, code) ||
                        !waitUntil([&, row = row] { return rowOf(lobbyLanguageRow(windows)) == row; },
                                   roomtest::kLimit))
                        return 5;
                    // The chooser runs its own loop: a timer reads its words and cancels it.
                    QString& seen = words[code];
                    QTimer reader;
                    reader.setInterval(20);
                    QObject::connect(&reader, &QTimer::timeout,
                                     [&]
                                     {
                                         auto* chooser =
                                             qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                                         if (chooser == nullptr || !chooser->isVisible())
                                             return;
                                         QStringList texts;
                                         for (QAbstractButton* b : chooser->findChildren<QAbstractButton*>())
                                             if (b->isVisible() && !b->text().isEmpty())
                                                 texts << b->text().remove('&');
                                         for (QLabel* l : chooser->findChildren<QLabel*>())
                                             if (l->isVisible() && !l->text().isEmpty())
                                                 texts << l->text().remove('&');
                                         seen = texts.join(" | ");
                                         chooser->reject();
                                     });
                    reader.start();
                    QFileDialog::getOpenFileName(lobby, "Avatar", QDir::tempPath(), "*.png", nullptr,
                                                 QFileDialog::DontUseNativeDialog);
                    reader.stop();
                }
                return 0;
            }));
    EXPECT_TRUE(first.loggedIn);
    EXPECT_TRUE(words["de"].contains("Abbrechen")) << words["de"].toStdString();
    EXPECT_TRUE(words["de"].contains("Dateiname")) << words["de"].toStdString();
    EXPECT_FALSE(words["de"].contains("Cancel")) << words["de"].toStdString();
    EXPECT_TRUE(words[""].contains("Cancel")) << words[""].toStdString();
}

// German chosen in the login form, a login, Exit: the next start's login form and lobby are German
// and both language rows read "Deutsch".
TEST_F(GermanFlow, GermanChosenInTheLoginFormIsKeptForTheNextStart)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen first;
    CStartSeen second;
    QStringList questions;
    EXPECT_EQ(0, runProgram(setup,
                            [&](CTableWindows& windows)
                            {
                                logInNoting(windows, first, true);
                                return exitProgram(windows, questions);
                            }));
    EXPECT_TRUE(first.loggedIn);
    EXPECT_TRUE(first.loginTexts.contains("Passwort vergessen?")) << first.loginTexts.toStdString();
    EXPECT_EQ(first.loginRow.toStdString(), "Sprache Deutsch");
    EXPECT_EQ(first.lobbyRow.toStdString(), "Sprache Deutsch");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_FALSE(questions.front().contains("quit")) << questions.front().toStdString();
    EXPECT_EQ(Poker::cc::CAppSettings().getString("Settings/locale"), lum::base::CStringUtf8("de"));

    // The next start, the room's settings written over the content's Client.ini as a new room does.
    startAgainNoting(setup, second);
    EXPECT_TRUE(second.loggedIn);
    EXPECT_TRUE(second.loginTexts.contains("Passwort vergessen?")) << second.loginTexts.toStdString();
    EXPECT_FALSE(second.loginTexts.contains("Forgot your password?")) << second.loginTexts.toStdString();
    EXPECT_EQ(second.loginRow.toStdString(), "Sprache Deutsch");
    EXPECT_EQ(second.lobbyRow.toStdString(), "Sprache Deutsch");
    EXPECT_FALSE(second.lobbyTexts.contains("Language")) << second.lobbyTexts.toStdString();
}

// German chosen with the lobby's language button, Exit: the next start is German, both rows read
// "Deutsch".
TEST_F(GermanFlow, GermanChosenWithTheLobbysLanguageButtonIsKeptForTheNextStart)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen first;
    CStartSeen second;
    QStringList questions;
    bool chosen = false;
    QString lobbyRowAfter;
    // The name of the room's country "DE" in the countries the forms list.
    const auto germany = []
    {
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        Poker::cc::CCountriesList* countries = manager ? manager->getCountriesList() : nullptr;
        const Poker::cc::CCountryPtr country = countries ? countries->findCountry("DE") : nullptr;
        return country ? std::string(country->m_name.c_str()) : std::string();
    };
    std::string germanyBefore;
    std::string germanyAfter;
    EXPECT_EQ(0, runProgram(setup,
                            [&](CTableWindows& windows)
                            {
                                logInNoting(windows, first);
                                germanyBefore = germany();
                                chosen = chooseLanguage([&] { return lobbyLanguageRow(windows); }, "de");
                                waitUntil([&]
                                          { return rowOf(lobbyLanguageRow(windows)) == "Sprache Deutsch"; },
                                          roomtest::kLimit);
                                lobbyRowAfter = rowOf(lobbyLanguageRow(windows));
                                // The room's answer to the country request of the new language.
                                waitUntil([&] { return germany() == "Deutschland"; }, roomtest::kLimit);
                                germanyAfter = germany();
                                return exitProgram(windows, questions);
                            }));
    EXPECT_TRUE(first.loggedIn);
    EXPECT_EQ(first.lobbyRow.toStdString(), "Language English");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(lobbyRowAfter.toStdString(), "Sprache Deutsch");
    EXPECT_EQ(germanyBefore, "Germany");
    EXPECT_EQ(germanyAfter, "Deutschland");

    startAgainNoting(setup, second);
    EXPECT_TRUE(second.loggedIn);
    EXPECT_TRUE(second.loginTexts.contains("Passwort vergessen?")) << second.loginTexts.toStdString();
    EXPECT_EQ(second.loginRow.toStdString(), "Sprache Deutsch");
    EXPECT_EQ(second.lobbyRow.toStdString(), "Sprache Deutsch");
}

namespace
{

// What the lobby's cashier corner shows: open or not, the caption of its shown cashier button and
// its whole balance line. The corner is looked up at each look: a language change makes it anew.
struct CCornerSeen
{
    bool expanded = false;
    bool shown = false;
    std::string cashier;
    std::string balance;
    // The balance line as it shows (the amount alone where the whole line did not fit).
    std::string balanceShown;
};

std::string controlText(Poker::scl::IWindow* window)
{
    lum::base::CStringUtf8 value;
    if (window != nullptr && window->isWindow())
        window->getText(value);
    return value.toStdString();
}

CCornerSeen cornerSeen(CTableWindows& windows)
{
    CCornerSeen seen;
    auto* corner =
        dynamic_cast<Poker::forms::CCashierButtonPanel*>(windows.m_window->lobby().cashierButtonPanel());
    if (corner == nullptr)
        return seen;
    seen.expanded = corner->isExpanded();
    Poker::scl::IWindow* button =
        Poker::scl::WIN(seen.expanded ? &corner->cashierExButton() : &corner->cashierButton());
    seen.shown = shown(Poker::scl::WIN(corner)) && shown(button);
    seen.cashier = controlText(button);
    // A line too long for the corner shows the amount, the whole line in its tooltip.
    if (seen.expanded)
    {
        const lum::base::CStringUtf8 tip = Poker::scl::CTRL(&corner->balanceLabel())->toolTip();
        seen.balanceShown = controlText(Poker::scl::WIN(&corner->balanceLabel()));
        seen.balance = tip.empty() ? seen.balanceShown : tip.toStdString();
    }
    return seen;
}

} // namespace

// The cashier corner keeps its state over a language change: open at login, it is open again in
// German with German texts, its balance line whole with its caption in both languages; closed by
// hand, it stays closed when the player goes back to English.
TEST_F(GermanFlow, TheCashierCornerKeepsItsStateOverALanguageChange)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen first;
    CCornerSeen english;
    CCornerSeen german;
    CCornerSeen back;
    bool openAtLogin = false;
    bool openInGerman = false;
    bool collapsed = false;
    bool closedInEnglish = false;
    bool cornerShot = false;
    EXPECT_EQ(0,
              runLoggedInNoting(
                  setup, first,
                  [&](CTableWindows& windows)
                  {
                      openAtLogin = waitUntil(
                          [&]
                          {
                              english = cornerSeen(windows);
                              return english.expanded && english.shown &&
                                     english.balance.rfind("Balance: $", 0) == 0;
                          },
                          roomtest::kLimit);
                      if (!chooseLanguage([&] { return lobbyLanguageRow(windows); }, "de") ||
                          !waitUntil([&] { return rowOf(lobbyLanguageRow(windows)) == "Sprache Deutsch"; },
                                     roomtest::kLimit))
                          return 5;
                      openInGerman = waitUntil(
                          [&]
                          {
                              german = cornerSeen(windows);
                              return german.expanded && german.shown &&
                                     german.balance.rfind("Guthaben: $", 0) == 0;
                          },
                          roomtest::kLimit);
                      auto* lobby = qobject_cast<QWidget*>(windows.m_window->lobby().qObject());
                      waitForPagesDrawn([lobby] { return lobby; }, "the lobby");
                      cornerShot = lobby->grab().save(screenshotPath("de-lobby-cashier-corner"));
                      // The player closes the corner by hand, then goes back to English.
                      auto* corner = dynamic_cast<Poker::forms::CCashierButtonPanel*>(
                          windows.m_window->lobby().cashierButtonPanel());
                      collapsed = corner != nullptr && click(Poker::scl::WIN(&corner->collapseButton())) &&
                                  waitUntil([&] { return !cornerSeen(windows).expanded; }, roomtest::kLimit);
                      if (!chooseLanguage([&] { return lobbyLanguageRow(windows); }, "") ||
                          !waitUntil([&] { return rowOf(lobbyLanguageRow(windows)) == "Language English"; },
                                     roomtest::kLimit))
                          return 6;
                      closedInEnglish = waitUntil(
                          [&]
                          {
                              back = cornerSeen(windows);
                              return !back.expanded && back.shown && back.cashier == "Cashier";
                          },
                          roomtest::kLimit);
                      return 0;
                  }));
    EXPECT_TRUE(first.loggedIn);
    EXPECT_TRUE(openAtLogin) << english.balance;
    EXPECT_TRUE(openInGerman) << "expanded " << german.expanded << " shown " << german.shown << " balance '"
                              << german.balance << "'";
    EXPECT_EQ(german.cashier, "Kasse");
    // The German line shows its caption too, not the amount alone.
    EXPECT_EQ(german.balanceShown, german.balance);
    EXPECT_EQ(english.balanceShown, english.balance);
    EXPECT_TRUE(cornerShot);
    EXPECT_TRUE(collapsed);
    EXPECT_TRUE(closedInEnglish) << "expanded " << back.expanded << " shown " << back.shown << " cashier '"
                                 << back.cashier << "'";
}

namespace
{

// The shown table list of the lobby: its grid and its view.
struct CShownList
{
    Poker::scl::CGrid* grid = nullptr;
    QTableView* view = nullptr;
};

CShownList shownTableList(Poker::forms::CMainLobby& lobby)
{
    CShownList list;
    if (!lobby.isTablesTab(lobby.activeTabIndex()))
        return list;
    list.grid = lobby.visibleGrid(lobby.activeTabIndex());
    list.view = list.grid ? qobject_cast<QTableView*>(widgetOf(list.grid)) : nullptr;
    if (list.view == nullptr || !list.view->isVisible() || list.view->model() == nullptr)
        list = CShownList();
    return list;
}

// A player's click on the title of the list's column.
bool clickColumnTitle(const CShownList& list, const char* column)
{
    const int index = list.grid ? list.grid->findColumn(column) : -1;
    if (index < 0)
        return false;
    QHeaderView* header = list.view->horizontalHeader();
    const QPoint point(header->sectionViewportPosition(index) + header->sectionSize(index) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// What the list shows: its sort (column title's indicator), its tables in order and the selected one.
struct CListSeen
{
    int sortSection = -1;
    int sortOrder = -1;
    std::vector<uint32_t> tables;
    uint32_t selected = 0;
};

CListSeen listSeen(Poker::forms::CMainLobby& lobby, const CShownList& list)
{
    CListSeen seen;
    if (list.view == nullptr)
        return seen;
    QHeaderView* header = list.view->horizontalHeader();
    if (header->isSortIndicatorShown())
    {
        seen.sortSection = header->sortIndicatorSection();
        seen.sortOrder = int(header->sortIndicatorOrder());
    }
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        seen.tables.push_back(lobby.tables().FltAt(i).m_tableId);
    const QModelIndexList rows =
        list.view->selectionModel() ? list.view->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.size() == 1 && size_t(rows.front().row()) < seen.tables.size())
        seen.selected = seen.tables[size_t(rows.front().row())];
    return seen;
}

// Whether the lobby's tables are listed by name in the order.
bool namesInOrder(Poker::forms::CMainLobby& lobby, int order)
{
    QStringList names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names << QString::fromUtf8(lobby.tables().FltAt(i).m_name.c_str());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [order](const QString& a, const QString& b) {
                  return order == Qt::AscendingOrder ? a.localeAwareCompare(b) < 0
                                                     : b.localeAwareCompare(a) < 0;
              });
    return names.size() > 1 && names == sorted;
}

} // namespace

// The player sorts the lobby's table list by name with a click on the column's title and clicks a
// table's row; German chosen with the lobby's language button: the list is still sorted by name
// the same way, in the same order, the same table selected.
TEST_F(GermanFlow, TheTableListKeepsItsSortAndSelectedRowOverALanguageChange)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen first;
    CListSeen english;
    CListSeen german;
    int nameSection = -1;
    EXPECT_EQ(
        0, runLoggedInNoting(
               setup, first,
               [&](CTableWindows& windows)
               {
                   Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                   if (!waitUntil(
                           [&]
                           {
                               const CShownList list = shownTableList(lobby);
                               return list.view && list.view->model()->rowCount() >= 3 &&
                                      list.view->model()->rowCount() == int(lobby.tables().FltCount());
                           },
                           roomtest::kLimit))
                       return 5;
                   CShownList list = shownTableList(lobby);
                   nameSection = list.grid->findColumn("name");
                   if (!clickColumnTitle(list, "name") ||
                       !waitUntil([&] { return listSeen(lobby, list).sortSection == nameSection; },
                                  roomtest::kLimit))
                       return 6;
                   const QRect second = list.view->visualRect(list.view->model()->index(1, 0));
                   QTest::mouseClick(list.view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
                   // The pointer goes to the language button: the list no longer held, its rows
                   // take the new order.
                   QTest::mouseMove(widgetOf(Poker::scl::WIN(lobbyLanguageRow(windows)->languageButton())));
                   if (!waitUntil(
                           [&]
                           {
                               english = listSeen(lobby, list);
                               return english.selected != 0 && namesInOrder(lobby, english.sortOrder);
                           },
                           roomtest::kLimit))
                       return 7;
                   if (!chooseLanguage([&] { return lobbyLanguageRow(windows); }, "de") ||
                       !waitUntil([&] { return rowOf(lobbyLanguageRow(windows)) == "Sprache Deutsch"; },
                                  roomtest::kLimit))
                       return 8;
                   waitUntil(
                       [&]
                       {
                           const CShownList now = shownTableList(lobby);
                           german = listSeen(lobby, now);
                           return now.view && now.view->model()->rowCount() == int(english.tables.size()) &&
                                  german.selected != 0;
                       },
                       roomtest::kLimit);
                   return 0;
               }));
    EXPECT_TRUE(first.loggedIn);
    EXPECT_GE(nameSection, 0);
    EXPECT_EQ(english.sortSection, nameSection);
    EXPECT_NE(english.selected, 0u);
    EXPECT_EQ(german.sortSection, english.sortSection);
    EXPECT_EQ(german.sortOrder, english.sortOrder);
    EXPECT_EQ(german.tables, english.tables);
    EXPECT_EQ(german.selected, english.selected);
}

namespace
{

// English words a German window must not show (names of games, players and tables aside).
const char* const kEnglishWords[] = {"Language",       "Registering", "FEATURED", "Member",   "Freeze-out",
                                     "Rake",           "Call",        "Raise",    "Check",    "Big Blind",
                                     "Small Blind",    "Cashier",     "Deposit",  "Transfer", "Close",
                                     "Balance",        "Currency",    "Amount",   "Hand #",   "Chinese Poker",
                                     "Wallet",         "Help",        "Support",  "opening",  "Welcome",
                                     "Refer a friend", "nights",      "week",     "bonus"};

// The English words among the texts, one per line.
std::string englishIn(const QString& texts)
{
    std::string found;
    for (const char* word : kEnglishWords)
        for (const QString& line : texts.split('\n'))
            if (QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) +
                                   QStringLiteral("\\b"))
                    .match(line)
                    .hasMatch())
            {
                found += std::string(word) + " in \"" + line.toStdString() + "\"\n";
                break;
            }
    return found;
}

// The money figures of the texts written the English way ("$2,500", "$0.50", at a table "1,500")
// or the German way ("$2.500", "$0,50", "1.500"); at a table the figures carry no symbol.
QStringList moneyFigures(const QString& texts, bool englishWay, bool withSymbol = true)
{
    const QString symbol = withSymbol ? QStringLiteral("\\$-?") : QStringLiteral("(?<![\\d.,])");
    const QString group = englishWay ? QStringLiteral(",") : QStringLiteral("\\.");
    const QString point = englishWay ? QStringLiteral("\\.") : QStringLiteral(",");
    const QRegularExpression figure(symbol + "(\\d{1,3}(" + group + "\\d{3})+(" + point + "\\d+)?|\\d+" +
                                    point + "\\d{2})(?![\\d.,])");
    QStringList found;
    QRegularExpressionMatchIterator it = figure.globalMatch(texts);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

// The cells the shown lists of a window show (their first rows), one per line.
QString listTexts(QWidget* window)
{
    QStringList texts;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
    {
        if (!view->isVisible() || view->model() == nullptr)
            continue;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < std::min(model->rowCount(), 40); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
            {
                const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
                if (!text.isEmpty())
                    texts << text;
            }
    }
    return texts.join(QLatin1Char('\n'));
}

// The texts a table draws (seats, stacks, bets, pot) and its title.
QString tableSceneTexts(Poker::forms::CTableDialog& window)
{
    QStringList texts;
    if (QWidget* widget = widgetOf(&window))
        texts << widget->windowTitle();
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    if (scene != nullptr && scene->scene() != nullptr)
        for (QGraphicsItem* item : scene->scene()->items())
            if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType && item->isVisible())
                texts << QString::fromUtf8(static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)
                                               ->graphicsText()
                                               .rawText()
                                               .c_str());
    return texts.join(QLatin1Char('\n'));
}

// The dealer's lines of a table's chat (the lines of no player) and the chat window's text.
QString dealerLines(Poker::forms::CTableDialog& window)
{
    QStringList lines;
    for (const Poker::CChatMessageInfo& message : window.chatMessages())
        if (message.m_authorId == 0)
            lines << QString::fromUtf8(message.m_message.c_str());
    if (auto* view = dynamic_cast<Poker::scl::IRichEdit*>(window.controlAt("/chatwindow")))
        lines << QString::fromStdString(view->textWithImageNames().toStdString());
    return lines.join(QLatin1Char('\n'));
}

// The texts the shown pages of a window show (its banners' documents), one per line.
QString pageTexts(QWidget* window)
{
    QStringList texts;
    std::vector<QPointer<QWidget>> children;
    for (QWidget* child : window->findChildren<QWidget*>())
        children.emplace_back(child);
    for (const QPointer<QWidget>& child : children)
    {
        auto* banner =
            child.isNull()
                ? nullptr
                : dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child.data()));
        if (banner != nullptr && child->isVisible() && !banner->m_currentUrl.empty())
            texts << QString::fromUtf8(banner->evaluateJavaScript("document.body.innerText").c_str());
    }
    return texts.join(QLatin1Char('\n'));
}

// The text the cashier's page shows.
QString cashierPageText()
{
    Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
    return cashier
               ? QString::fromUtf8(cashier->banner()->evaluateJavaScript("document.body.innerText").c_str())
               : QString();
}

// Whether a seat of the table shows a player's action (its bubble).
bool actionShown(uint32_t tableId)
{
    Poker::forms::CTableDialog* window = tableWindow(tableId);
    if (window == nullptr || window->dataHelper() == nullptr)
        return false;
    for (const auto& action : window->dataHelper()->m_seatActions)
        if (action.action != 0)
            return true;
    return false;
}

template <class TPanel> TPanel* shownPanel(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

} // namespace

// A German session's windows: the lobby, the cashier, its history, a table with the players'
// actions and the table's menu show German texts only; their pictures are saved.
TEST_F(GermanFlow, TheLobbyTheCashierItsHistoryAndATableAreGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    CStartSeen seen;
    QString cashierText;
    std::vector<std::string> cashierActions;
    std::string repeatedActions = "(not looked at)";
    std::string pageCloses = "(not looked at)";
    QString historyText;
    std::string historyDate;
    QString tableText;
    QString menuText;
    bool cashierShot = false;
    bool historyShot = false;
    bool bubblesShot = false;
    bool menuShot = false;
    bool lobbyShot = false;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            waitForPagesDrawn([lobbyWidget] { return lobbyWidget; }, "the lobby");
            seen.lobbyTexts = shownTexts(lobbyWidget);
            lobbyShot = lobbyWidget->grab().save(screenshotPath("de-lobby"));

            // The cashier from the lobby's button, its page German.
            waitUntil(
                [&]
                {
                    Poker::scl::IWindow* button = lobbyCashierButton(lobby);
                    return shown(button) && button->isEnabled() && click(button);
                },
                roomtest::kLimit);
            if (pageShows("/cashier/main/") && waitForCashierDrawn())
            {
                cashierText = cashierPageText() + "\n" +
                              shownTexts(widgetOf(Poker::forms::CCashierHTMLDialog::instance()));
                cashierShot = saveShot(Poker::forms::CCashierHTMLDialog::instance(), "de-cashier");
                cashierActions = cashierActionCaptions();
                repeatedActions = repeatedCashierActions();
                pageCloses = cashierPageCloseLinks();
            }
            else if (Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance())
                ADD_FAILURE() << "the cashier's page at " << cashier->banner()->m_currentUrl.c_str() << ": "
                              << cashier->banner()->evaluateJavaScript("document.readyState").c_str();
            else
                ADD_FAILURE() << "no cashier";
            // Its history, a form with a loop of its own: read and closed from a timer.
            bool historyDone = false;
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 auto* history = topWindow<Poker::forms::CFinancialHistoryDialog>(true);
                                 if (historyDone || history == nullptr || history->rows().empty())
                                     return;
                                 for (int i = 0; i < 10; ++i)
                                     QApplication::processEvents(QEventLoop::AllEvents, 10);
                                 historyText = shownTexts(widgetOf(history));
                                 historyDate = history->cellText(0, "date_time").toStdString();
                                 historyShot = saveShot(history, "de-history");
                                 historyDone = true;
                                 history->closeForm(0);
                             });
            driver.start();
            QTimer::singleShot(0,
                               []
                               {
                                   Poker::forms::CCashierHTMLDialog* cashier =
                                       Poker::forms::CCashierHTMLDialog::instance();
                                   if (cashier == nullptr)
                                       return;
                                   for (const auto& b : cashier->actionButtons())
                                       if (Poker::scl::WIN(b.get())->ctrlID() ==
                                           Poker::forms::CCashierButtonEventProcessor::kFinancialHistoryId)
                                           click(Poker::scl::WIN(b.get()));
                               });
            waitUntil([&] { return historyDone; }, roomtest::kLimit);
            driver.stop();

            // A table where bots play: their actions over the seats, then the table's menu.
            const Poker::CTableInfoPermanent table = waitForTable(windows, 'H', isOpenTableWithBots);
            if (table.m_tableId == 0 || openTableWindow(windows, table) == nullptr)
                return 5;
            const uint32_t tableId = table.m_tableId;
            waitUntil([&] { return actionShown(tableId); }, roomtest::kLimit);
            waitForTableDrawn(tableId, "the players' actions");
            withTableWindow(
                tableId,
                [&](Poker::forms::CTableDialog& window)
                {
                    tableText = shownTexts(widgetOf(&window));
                    for (const auto& action : window.dataHelper()->m_seatActions)
                        if (action.action != 0)
                            tableText +=
                                "\n" +
                                QString::fromUtf8(
                                    Poker::playerActionConverter().findByValue(action.action).text.c_str());
                    bubblesShot = saveShot(&window, "de-table-bubbles");
                    return true;
                });
            withTableWindow(tableId, [&](Poker::forms::CTableDialog& window)
                            { return click(window.controlAt("/btnmenu")); });
            waitUntil(
                [&]
                {
                    return withTableWindow(
                        tableId, [](Poker::forms::CTableDialog& window)
                        { return shownPanel<Poker::forms::CTableMenuPanel>(window) != nullptr; });
                },
                roomtest::kLimit);
            waitForTableDrawn(tableId, "the table menu come in");
            withTableWindow(tableId,
                            [&](Poker::forms::CTableDialog& window)
                            {
                                menuText = shownTexts(widgetOf(&window));
                                menuShot = saveWithPanels(window, "de-table-menu");
                                return true;
                            });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(cashierShot);
    EXPECT_TRUE(historyShot);
    EXPECT_TRUE(bubblesShot);
    EXPECT_TRUE(menuShot);
    EXPECT_EQ(englishIn(seen.lobbyTexts), "") << seen.lobbyTexts.toStdString();
    EXPECT_EQ(englishIn(cashierText), "") << cashierText.toStdString();
    // Einzahlen, Überweisen and the window's Verlassen each once.
    EXPECT_EQ(repeatedActions, "") << ::testing::PrintToString(cashierActions);
    EXPECT_EQ(pageCloses, "0");
    for (const char* action : {"Einzahlen", "Überweisen", "Verlassen"})
        EXPECT_EQ(std::count(cashierActions.begin(), cashierActions.end(), action), 1)
            << action << " " << ::testing::PrintToString(cashierActions);
    EXPECT_EQ(englishIn(historyText), "") << historyText.toStdString();
    // The rows' dates are written the German way ("29.12.26 14:05").
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(historyDate))
                    .hasMatch())
        << historyDate;
    EXPECT_EQ(englishIn(tableText), "") << tableText.toStdString();
    EXPECT_EQ(englishIn(menuText), "") << menuText.toStdString();
}

// A German session writes money the German way in every window: the lobby's balance, lists and
// banners, and a table's stakes, stacks and bets ("$2.500", "$0,50"); no figure the English way.
// The table's dealer lines are German too.
TEST_F(GermanFlow, TheLobbyAndATableWriteMoneyTheGermanWayAndTheDealerSpeaksGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    CStartSeen seen;
    QString lobbyFigures;
    QString tableFigures;
    QString dealer;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            // The balance and the lists once the room's figures came in.
            waitUntil(
                [&]
                {
                    lobbyFigures = shownTexts(lobbyWidget) + "\n" + listTexts(lobbyWidget);
                    return !moneyFigures(lobbyFigures, false).isEmpty() ||
                           !moneyFigures(lobbyFigures, true).isEmpty();
                },
                roomtest::kLimit);
            waitForPagesDrawn([lobbyWidget] { return lobbyWidget; }, "the lobby");
            lobbyFigures =
                shownTexts(lobbyWidget) + "\n" + listTexts(lobbyWidget) + "\n" + pageTexts(lobbyWidget);

            // A table where bots play, its figures while they bet.
            const Poker::CTableInfoPermanent table = waitForTable(windows, 'H', isOpenTableWithBots);
            if (table.m_tableId == 0 || openTableWindow(windows, table) == nullptr)
                return 5;
            const uint32_t tableId = table.m_tableId;
            waitUntil([&] { return actionShown(tableId); }, roomtest::kLimit);
            waitForTableDrawn(tableId, "the players' actions");
            withTableWindow(tableId,
                            [&](Poker::forms::CTableDialog& window)
                            {
                                tableFigures = tableSceneTexts(window) + "\n" + shownTexts(widgetOf(&window));
                                dealer = dealerLines(window);
                                return true;
                            });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(moneyFigures(lobbyFigures, true).join(" ").toStdString(), "") << lobbyFigures.toStdString();
    EXPECT_FALSE(moneyFigures(lobbyFigures, false).isEmpty()) << lobbyFigures.toStdString();
    EXPECT_EQ(moneyFigures(tableFigures, true, false).join(" ").toStdString(), "")
        << tableFigures.toStdString();
    EXPECT_FALSE(moneyFigures(tableFigures, false, false).isEmpty()) << tableFigures.toStdString();
    EXPECT_EQ(englishIn(dealer), "") << dealer.toStdString();
    EXPECT_FALSE(dealer.contains("Dealer")) << dealer.toStdString();
}

// A start in German (no switch while the program runs) writes the stakes of the cent tables the
// German way in the lobby's rows and in the table's stake line: "$0,05/$0,10" for Eigg and Sark,
// never "$0.05/$0.10" ("de-start-stakes.png", "de-start-table.png").
TEST_F(GermanFlow, AStartInGermanWritesTheCentStakesTheGermanWayInTheLobbyAndAtTheTable)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    presetGerman();
    CStartSeen seen;
    QString rows;
    QString tableTexts;
    bool lobbyShot = false, tableShot = false;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            // The lobby's Hold'em list once it shows Eigg's row.
            const Poker::CTableInfoPermanent eigg =
                waitForTable(windows, 'H', [](const Poker::CTableInfo& t) { return t.m_name == "Eigg"; });
            if (eigg.m_tableId == 0)
                return 5;
            waitUntil(
                [&]
                {
                    rows = listTexts(lobbyWidget);
                    return rows.contains("Eigg");
                },
                roomtest::kLimit);
            waitUntil(
                [&]
                {
                    rows = listTexts(lobbyWidget);
                    return rows.contains("0,05") || rows.contains("0.05");
                },
                roomtest::kLimit);
            lobbyShot = saveShot(&lobby, "de-start-stakes");
            if (openTableWindow(windows, eigg) == nullptr)
                return 6;
            waitForTableDrawn(eigg.m_tableId, "Eigg's table");
            withTableWindow(eigg.m_tableId,
                            [&](Poker::forms::CTableDialog& window)
                            {
                                tableTexts = tableSceneTexts(window) + "\n" + shownTexts(widgetOf(&window));
                                tableShot = saveShot(&window, "de-start-table");
                                return true;
                            });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(rows.contains("$0,05/$0,10")) << rows.toStdString();
    EXPECT_FALSE(rows.contains("0.05") || rows.contains("0.10")) << rows.toStdString();
    EXPECT_TRUE(tableTexts.contains("0,05")) << tableTexts.toStdString();
    EXPECT_FALSE(tableTexts.contains("0.05") || tableTexts.contains("0.10")) << tableTexts.toStdString();
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(tableShot);
}

// A German player seated at a cash table: its Stand up button and its bank-up box read German
// words that fit their controls, the box's clear of its info button, and no two of the shown check
// boxes lie on each other or cut their words ("de-table-seated.png").
TEST_F(GermanFlow, ASeatedPlayersTableButtonsReadGermanWordsThatFit)
{
    CRoomWithContent setup({"--bot-delay-ms", "100", "--move-seconds", "600"},
                           {{kPlayer, kPassword, "", ""}});
    presetGerman();
    CStartSeen seen;
    bool seated = false;
    bool shot = false;
    std::string looked = "no table";
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            const Poker::CTableInfoPermanent eigg =
                waitForTable(windows, 'H', [](const Poker::CTableInfo& t) { return t.m_name == "Eigg"; });
            if (eigg.m_tableId == 0 || openTableWindow(windows, eigg) == nullptr)
                return 5;
            const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(eigg.m_tableId);
            if (!buyIn.okPressed)
                return 6;
            // Seated, with both controls on screen.
            seated = waitUntil(
                [&]
                {
                    return withTableWindow(eigg.m_tableId,
                                           [&](Poker::forms::CTableDialog& window)
                                           {
                                               return window.isPlayerSeated() &&
                                                      shown(window.controlAt("/btn-standup")) &&
                                                      shown(window.controlAt("/chk-bank-up"));
                                           });
                },
                roomtest::kLimit);
            if (!seated)
                return 7;
            waitForTableDrawn(eigg.m_tableId, "the seated table");
            withTableWindow(
                eigg.m_tableId,
                [&](Poker::forms::CTableDialog& window)
                {
                    looked.clear();
                    QWidget* form = widgetOf(&window);
                    const auto box = [&](QWidget* widget)
                    { return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size()); };
                    // Each control's text, its width written and the room it has (a check box's
                    // text starts after its mark).
                    const struct
                    {
                        const char* path;
                        int mark;
                    } controls[] = {{"/btn-standup", 0}, {"/chk-bank-up", 20}};
                    for (const auto& control : controls)
                    {
                        Poker::scl::IWindow* w = window.controlAt(control.path);
                        QWidget* widget = w != nullptr ? widgetOf(w) : nullptr;
                        if (widget == nullptr)
                        {
                            looked += std::string(control.path) + " missing;";
                            continue;
                        }
                        const QString text = QString::fromUtf8(w->text().c_str());
                        const int written = widget->fontMetrics().horizontalAdvance(text);
                        // A few pixels on each side stay clear of the control's edges.
                        const int room = widget->width() - control.mark - 8;
                        looked += std::string(control.path) + " \"" + text.toStdString() + "\" " +
                                  std::to_string(written) + "/" + std::to_string(room) + ";";
                        if (written > room || widget->fontMetrics().height() > widget->height())
                            ADD_FAILURE() << control.path << " \"" << text.toStdString() << "\" needs "
                                          << written << " px of " << room;
                        if (text.contains("Bank") || text == "Stand up")
                            ADD_FAILURE() << control.path << " reads English: " << text.toStdString();
                        if (control.mark == 0)
                            continue;
                        // The box's words end before its info button.
                        Poker::scl::IWindow* info =
                            window.findChildWindow(Poker::forms::CTableDialog::kBankUpInfoButtonId);
                        if (QWidget* button = info != nullptr && shown(info) ? widgetOf(info) : nullptr)
                        {
                            const int end = box(widget).x() + control.mark + written;
                            if (end > box(button).x())
                                ADD_FAILURE() << "the bank-up words end at " << end
                                              << " under the info button at " << box(button).x();
                        }
                    }
                    // Every shown check box of the table: its words fit its box, and no two boxes'
                    // marks and words lie on each other.
                    struct CShownBox
                    {
                        std::string text;
                        QRect inked;
                    };
                    std::vector<CShownBox> boxes;
                    for (QCheckBox* check : form->findChildren<QCheckBox*>())
                    {
                        if (!check->isVisibleTo(form) || check->size().isEmpty())
                            continue;
                        const int written = check->fontMetrics().horizontalAdvance(check->text());
                        const std::string text = check->text().toStdString();
                        if (!text.empty() && written > check->width() - 20 - 4)
                            ADD_FAILURE() << "the box \"" << text << "\" needs " << written << " px of "
                                          << check->width() - 24;
                        const QRect at = box(check);
                        boxes.push_back(
                            {text, QRect(at.x(), at.y(), std::min(at.width(), 20 + written), at.height())});
                    }
                    for (size_t i = 0; i < boxes.size(); ++i)
                        for (size_t j = i + 1; j < boxes.size(); ++j)
                            if (boxes[i].inked.intersects(boxes[j].inked))
                                ADD_FAILURE() << "the boxes \"" << boxes[i].text << "\" and \""
                                              << boxes[j].text << "\" lie on each other at "
                                              << boxes[i].inked.x() << "," << boxes[i].inked.y();
                    shot = saveShot(&window, "de-table-seated");
                    return true;
                });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(shot) << looked;
}

// A click on the uppermost shown button with this caption (the lobby's own tab before a filter's
// button of the same name); whether there was one.
bool clickUppermost(Poker::forms::CMainLobby& lobby, const QString& caption)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    QAbstractButton* top = nullptr;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().replace("&&", "&").trimmed() == caption &&
            (top == nullptr || b->mapTo(form, QPoint()).y() < top->mapTo(form, QPoint()).y()))
            top = b;
    if (top != nullptr)
        QTest::mouseClick(top, Qt::LeftButton);
    return top != nullptr;
}

// A German session's lobby shows each of its tabs, filters and lists in German words that fit:
// the Tournaments tab with its filters opened ("de-lobby-tournaments.png") and the Sit & Go tab
// ("de-lobby-sitandgo.png").
TEST_F(GermanFlow, TheLobbysTournamentAndSitAndGoTabsHoldTheirGermanWordsWhole)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    CStartSeen seen;
    std::map<std::string, std::string> cut;
    std::map<std::string, bool> shots;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            for (const char* tab : {"Cash-Games", "Turniere", "Sit & Go"})
            {
                if (!waitUntil([&] { return clickUppermost(lobby, tab); }, roomtest::kLimit))
                    return 5;
                const bool cash = std::string(tab) == "Cash-Games";
                waitUntil(
                    [&] { return cash ? lobby.tables().FltCount() > 0 : lobby.tournaments().FltCount() > 0; },
                    roomtest::kLimit);
                // The filters the player opens below the tabs.
                programtest::clickCaption(lobby, "Mehr Filter");
                QApplication::processEvents();
                const std::string name = cash                             ? "de-lobby-cash"
                                         : std::string(tab) == "Turniere" ? "de-lobby-tournaments"
                                                                          : "de-lobby-sitandgo";
                cut[tab] = programtest::cutLobbyWords(form);
                shots[tab] = form->grab().save(screenshotPath(name.c_str()));
            }
            // The Sunday Starter's own lobby from a double click on its row.
            if (!waitUntil([&] { return clickUppermost(lobby, "Turniere"); }, roomtest::kLimit) ||
                !waitUntil([&] { return programtest::rowOf(lobby, 101) >= 0; }, roomtest::kLimit) ||
                !programtest::doubleClickRow(lobby, 101))
                return 6;
            Poker::forms::ITournamentLobbyCombinedDialog* own = nullptr;
            waitUntil([&] { return (own = programtest::lobbyWindow(101)) != nullptr; }, roomtest::kLimit);
            if (own == nullptr)
                return 7;
            auto* ownForm = qobject_cast<QWidget*>(Poker::scl::WIN(own)->qObject());
            waitUntil([&] { return ownForm->isVisible(); }, roomtest::kLimit);
            QApplication::processEvents();
            cut["Turnierlobby"] = programtest::cutLobbyWords(ownForm);
            shots["Turnierlobby"] = ownForm->grab().save(screenshotPath("de-tournament-lobby"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    for (const char* tab : {"Cash-Games", "Turniere", "Sit & Go", "Turnierlobby"})
    {
        EXPECT_EQ(cut[tab], "") << tab << ": words cut";
        EXPECT_TRUE(shots[tab]) << tab;
    }
}

// The All games list of the lobby holds every kind of the room's tables, the open-face, mixed and
// rummy ones with the longest game names and stakes: in German ("de-lobby-all-games.png") and in
// English ("lobby-all-games.png") every title and cell shows whole and the columns end inside the
// list.
TEST_F(GermanFlow, TheAllGamesListHoldsTheRoomsLongestRowsWholeInGermanAndEnglish)
{
    struct CLanguageCase
    {
        const char* code;
        const char* tab;
        const char* shot;
    };
    for (const CLanguageCase& c : {CLanguageCase{"de", "Alle Spiele", "de-lobby-all-games"},
                                   CLanguageCase{"en", "All games", "lobby-all-games"}})
    {
        SCOPED_TRACE(c.code);
        CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
        presetLanguage(c.code);
        CStartSeen seen;
        std::string games;
        std::string cut = "no list";
        int pastEdge = 0;
        bool shot = false;
        const int status = runLoggedInNoting(
            setup, seen,
            [&](CTableWindows& windows) -> int
            {
                Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                auto* form = qobject_cast<QWidget*>(lobby.qObject());
                if (!waitUntil([&] { return clickUppermost(lobby, c.tab); }, roomtest::kLimit))
                    return 5;
                auto* view = qobject_cast<QTableView*>(widgetOf(Poker::scl::WIN(lobby.grid(10989))));
                waitUntil(
                    [&]
                    {
                        games.clear();
                        for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                            games += char(lobby.tables().FltAt(i).m_gameType);
                        return view != nullptr && view->isVisible() && view->model() != nullptr &&
                               view->model()->rowCount() == int(games.size()) &&
                               games.find('F') != std::string::npos && games.find('#') != std::string::npos;
                    },
                    roomtest::kLimit);
                QApplication::processEvents();
                if (view == nullptr || !view->isVisible())
                    return 6;
                cut = programtest::cutCellWords(view);
                // The sorted column's title shares its room with the sort arrow.
                const int sorted = view->horizontalHeader()->sortIndicatorSection();
                if (view->horizontalHeader()->isSortIndicatorShown() && sorted >= 0 &&
                    lobby.grid(10989)->headerWidthFor(sorted) > view->horizontalHeader()->sectionSize(sorted))
                    cut += "sorted title " +
                           view->model()->headerData(sorted, Qt::Horizontal).toString().toStdString();
                const int last = view->model()->columnCount() - 1;
                pastEdge = view->horizontalHeader()->sectionViewportPosition(last) +
                           view->horizontalHeader()->sectionSize(last) - view->viewport()->width();
                shot = form->grab().save(screenshotPath(c.shot));
                return 0;
            });
        EXPECT_EQ(status, 0);
        EXPECT_NE(games.find('F'), std::string::npos) << "an open-face table listed: " << games;
        EXPECT_NE(games.find('#'), std::string::npos) << "a mixed table listed: " << games;
        EXPECT_EQ(cut, "") << "words cut";
        EXPECT_LE(pastEdge, 0) << "px of the columns past the list's edge";
        EXPECT_TRUE(shot);
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
}

// The personal information form opened from the lobby's Account menu in English, closed, German
// chosen with the lobby's language button: the form opened again lists the room's countries in
// German, the player's country still chosen.
TEST_F(GermanFlow, ThePersonalInfoFormOpenedAfterALanguageChangeListsTheCountriesInIt)
{
    constexpr int kPersonalInfoItem = 40124;
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    presetLanguage("");
    CStartSeen seen;
    std::vector<std::string> shown[2];
    std::string chosen[2];
    bool languageChanged = false;
    // The form opened with the menu item, its country list read, then closed as the player does.
    const auto openAndRead = [&](Poker::forms::CMainLobby& lobby, int run)
    {
        using Poker::forms::CEnterPersonalInfoDialog;
        if (!programtest::clickMenuBarItem(lobby, kPersonalInfoItem))
            return false;
        QComboBox* combo = nullptr;
        if (!waitUntil(
                [&]
                {
                    CEnterPersonalInfoDialog* form = CEnterPersonalInfoDialog::instance();
                    combo = form && form->isWindow() && form->isVisible()
                                ? qobject_cast<QComboBox*>(
                                      form->control(CEnterPersonalInfoDialog::kCountryId)->qObject())
                                : nullptr;
                    return combo != nullptr && combo->count() > 0;
                },
                roomtest::kLimit))
            return false;
        for (int i = 0; i < combo->count(); ++i)
            shown[run].push_back(combo->itemText(i).toStdString());
        chosen[run] = combo->currentText().toStdString();
        CEnterPersonalInfoDialog::instance()->closeDialog(0);
        return waitUntil([] { return !CEnterPersonalInfoDialog::instance()->isVisible(); }, roomtest::kLimit);
    };
    const auto germany = []
    {
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        Poker::cc::CCountriesList* countries = manager ? manager->getCountriesList() : nullptr;
        const Poker::cc::CCountryPtr country = countries ? countries->findCountry("DE") : nullptr;
        return country ? std::string(country->m_name.c_str()) : std::string();
    };
    const int status =
        runLoggedInNoting(setup, seen,
                          [&](CTableWindows& windows) -> int
                          {
                              Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                              if (!openAndRead(lobby, 0))
                                  return 5;
                              languageChanged =
                                  chooseLanguage([&] { return lobbyLanguageRow(windows); }, "de") &&
                                  waitUntil([&] { return germany() == "Deutschland"; }, roomtest::kLimit);
                              if (!languageChanged || !openAndRead(lobby, 1))
                                  return 6;
                              return 0;
                          });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(languageChanged);
    EXPECT_NE(std::find(shown[0].begin(), shown[0].end(), "Germany"), shown[0].end())
        << ::testing::PrintToString(shown[0]);
    EXPECT_NE(std::find(shown[1].begin(), shown[1].end(), "Deutschland"), shown[1].end())
        << ::testing::PrintToString(shown[1]);
    EXPECT_EQ(std::find(shown[1].begin(), shown[1].end(), "Germany"), shown[1].end())
        << ::testing::PrintToString(shown[1]);
    EXPECT_EQ(shown[0].size(), shown[1].size());
    EXPECT_EQ(chosen[0].empty(), chosen[1].empty()) << chosen[0] << " / " << chosen[1];
}

// The room's clock past the Midweek Omaha's start, which takes late entries for half an hour: the
// German lobby writes its state "Späte Anmeldung" whole in the Tournaments list and in the selected
// tournament's details ("de-lobby-late-registration.png").
TEST_F(GermanFlow, ATournamentTakingLateEntriesReadsSoWholeInTheLobby)
{
    constexpr uint32_t kMidweekOmaha = 102;
    const qint64 ahead =
        QDateTime::currentDateTimeUtc().secsTo(QDateTime(QDate(2027, 1, 6), QTime(20, 5), Qt::UTC));
    CRoomWithContent setup({"--fault", "clock@+" + std::to_string(ahead)}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    CStartSeen seen;
    std::string state;
    std::string cut;
    bool shot = false;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            if (!waitUntil([&] { return clickUppermost(lobby, "Turniere"); }, roomtest::kLimit))
                return 5;
            waitUntil(
                [&]
                {
                    const int row = programtest::rowOf(lobby, kMidweekOmaha);
                    if (row < 0)
                        return false;
                    const Poker::CTournamentInfo& t = lobby.tournaments().FltAt(size_t(row));
                    state = std::string(1, char(t.m_state));
                    return t.m_state == 'R';
                },
                roomtest::kLimit);
            if (!programtest::clickTournamentRow(lobby, kMidweekOmaha))
                return 6;
            waitUntil([&] { return shownTexts(form).contains(QString::fromUtf8("Späte Anmeldung")); },
                      roomtest::kLimit);
            QApplication::processEvents();
            cut = programtest::cutLobbyWords(form);
            shot = form->grab().save(screenshotPath("de-lobby-late-registration"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(state, "R") << "the Midweek Omaha running";
    EXPECT_EQ(cut, "") << "words cut";
    EXPECT_TRUE(shot);
}

// The release notes after a German session's first login are written in German
// ("de-release-notes.png"); the window's caption is the same in every language.
TEST_F(GermanFlow, TheReleaseNotesOfAGermanSessionAreGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    Poker::cc::CAppSettings().remove(Poker::cc::kReleaseNotesShownKey);
    CStartSeen seen;
    std::string notesText;
    std::string caption;
    std::string pageText;
    bool shot = false;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows&) -> int
        {
            Poker::forms::CReleaseNotesDialog* notes = nullptr;
            QWidget* window = nullptr;
            waitUntil(
                [&]
                {
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* shown = dynamic_cast<Poker::forms::CReleaseNotesDialog*>(
                                Poker::scl::IWindow::windowFromQObject(top));
                            shown != nullptr && top->isVisible())
                        {
                            notes = shown;
                            window = top;
                        }
                    return notes != nullptr;
                },
                roomtest::kLimit);
            if (notes == nullptr)
                return 5;
            notesText = notes->html().c_str();
            caption = window->windowTitle().toStdString();
            // The page as its web view shows it, once it has loaded the notes.
            waitUntil(
                [&]
                {
                    for (QWidget* child : window->findChildren<QWidget*>())
                        if (auto* page = dynamic_cast<Poker::scl::IBanner*>(
                                Poker::scl::IWindow::windowFromQObject(child));
                            page != nullptr && child->isVisible())
                            pageText = page->evaluateJavaScript("document.readyState === 'complete' ? "
                                                                "document.body.innerText : ''")
                                           .c_str();
                    return !pageText.empty();
                },
                roomtest::kLimit);
            // The web view draws on the screen: the picture is taken from there once the notes'
            // light text shows above the OK button.
            QImage picture;
            waitUntil(
                [&]
                {
                    const QPoint at = window->mapToGlobal(QPoint());
                    picture = QGuiApplication::primaryScreen()
                                  ->grabWindow(0, at.x(), at.y(), window->width(), window->height())
                                  .toImage();
                    for (int y = 0; y < picture.height() * 2 / 3; ++y)
                        for (int x = 0; x < picture.width(); ++x)
                            if (QColor(picture.pixel(x, y)).lightness() > 200)
                                return true;
                    return false;
                },
                roomtest::kLimit);
            shot = picture.save(screenshotPath("de-release-notes"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_NE(notesText.find("Neu in Version"), std::string::npos) << notesText;
    EXPECT_EQ(notesText.find("What is new"), std::string::npos) << notesText;
    EXPECT_NE(pageText.find("Neu in Version"), std::string::npos) << pageText;
    EXPECT_EQ(caption, "WHAT'S NEW");
    EXPECT_TRUE(shot);
}

// The tiled lobby of a German session shows German texts only ("de-tiled.png").
TEST_F(GermanFlow, TheTiledLobbyIsGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    presetGerman();
    QString texts;
    bool shot = false;
    const int status = runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (lobby == nullptr)
                return 4;
            CLoginFormTyper typer(kPlayer, kPassword);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            if (!waitUntil([&] { return model->isAuthorized() && !loginOpen(); }, roomtest::kLimit))
                return 5;
            waitUntil([&] { return lobby->tables().FltCount() > 0; }, roomtest::kLimit);
            waitForPagesDrawn([lobby] { return widgetOf(lobby); }, "the tiled lobby");
            texts = shownTexts(widgetOf(lobby)) + "\n" + pageTexts(widgetOf(lobby));
            shot = saveShot(lobby, "de-tiled");
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shot);
    EXPECT_EQ(englishIn(texts), "") << texts.toStdString();
}

// The cashier's transfer page in a German session, from the table's transfer item on a bot: the
// player types "friend" over the bot's nick and "10,50" and presses Senden; the confirmation and the
// page's answer name the amount, the fee and the new balance in
// German words and figures, with no English word ("de-cashier-transfer.png").
TEST_F(GermanFlow, TheCashiersTransferPageSendsMoneyAndAnswersInGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, {"friend", "fr1endly", "", ""}});
    programtest::copyRoomSite(setup);
    presetGerman();
    CStartSeen seen;
    std::string confirmed;
    std::string told = "(nothing)";
    std::string expected = "(not worked out)";
    QString pageText;
    bool shot = false;
    const int status = runLoggedInNoting(
        setup, seen,
        [&](CTableWindows& windows) -> int
        {
            auto mine = roomtest::loggedInClient(setup.room(), setup.room().lobbyPort(), true,
                                                 {kPlayer, kPassword, "", ""});
            auto ask = mine->make("GetPlayerBalanceWithTableStacks");
            ask->set<int>("moneyType", 'R');
            const roomtest::Message reply = mine->waitForReply(mine->send(ask));
            const long long before = reply ? reply->get<long long>("balance") : -1;
            waitUntil(
                [&]
                {
                    Poker::scl::IWindow* button = lobbyCashierButton(windows.m_window->lobby());
                    return shown(button) && button->isEnabled() && click(button);
                },
                roomtest::kLimit);
            if (!pageShows("/cashier/main/") || !waitForCashierDrawn())
                return 5;
            // The page's transfer part, from the transfer item on a bot at a table.
            uint32_t tableId = 0;
            std::string botNick;
            if (const int picked = programtest::pickTransferOnABot(windows, tableId, botNick))
                return picked;
            waitUntil(
                []
                { return cashierPageScript("document.getElementById('transfer').style.display") == "block"; },
                roomtest::kLimit);
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 using Poker::forms::CTransferRealMoneyConfirmationDialog;
                                 auto* confirm = topWindow<CTransferRealMoneyConfirmationDialog>(true);
                                 if (confirm == nullptr || !confirmed.empty() ||
                                     !Poker::scl::WIN(confirm->okButton())->isEnabled())
                                     return;
                                 confirmed = utf8Text(Poker::scl::WIN(confirm->amountLabel())->text());
                                 QTimer::singleShot(
                                     0,
                                     []
                                     {
                                         if (auto* shown =
                                                 topWindow<CTransferRealMoneyConfirmationDialog>(true))
                                             click(Poker::scl::WIN(shown->okButton()));
                                     });
                             });
            driver.start();
            if (!typeInCashierPage("nick", "friend") || !typeInCashierPage("transfer-amount", "10,50"))
                return 9;
            waitUntil([] { return clickInCashierPage("transfer-now"); }, roomtest::kLimit);
            expected = "Sie haben $10,50 an friend gesendet. Ihr neues Guthaben beträgt " +
                       Poker::utils::formatFunds(before - 1050 - 26, 'R', true, true).toStdString() +
                       ". Zusätzlich wurde eine Gebühr von $0,26 berechnet.";
            waitUntil(
                [&]
                {
                    told = cashierPageScript("document.getElementById('transfer-status').textContent");
                    return told == expected;
                },
                roomtest::kLimit);
            driver.stop();
            cashierPageScript("window.kavFrameDrawn = false; window.kavFrameAsked = false;");
            waitForCashierDrawn();
            pageText = cashierPageText();
            shot = saveShot(Poker::forms::CCashierHTMLDialog::instance(), "de-cashier-transfer");
            Poker::forms::CCashierHTMLDialog::closeCashier();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(confirmed, "$10,50 und $0,26 Gebühr\n$10,76 insgesamt");
    EXPECT_EQ(told, expected);
    EXPECT_EQ(englishIn(pageText), "") << pageText.toStdString();
    EXPECT_EQ(moneyFigures(pageText, true).join(" ").toStdString(), "") << pageText.toStdString();
    EXPECT_TRUE(shot);
}

// German chosen at the login form: the wallet names the club money and the room's tickets in
// German, their amounts written the German way, and no ticket line reads English ("de-wallet.png").
TEST_F(GermanFlow, TheWalletNamesItsMoneyAndTicketsInGerman)
{
    CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    CStartSeen seen;
    std::vector<std::string> captions;
    std::vector<std::string> lines;
    bool shot = false;
    const int status = runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            logInNoting(windows, seen, true);
            if (!seen.loggedIn)
                return 4;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            if (!waitUntil([&] { return shown(Poker::scl::WIN(lobby.button(12865))); }, roomtest::kLimit))
                return 5;
            click(Poker::scl::WIN(lobby.button(12865)));
            auto* wallet = dynamic_cast<Poker::forms::CWalletPanel*>(lobby.walletPanel());
            if (wallet == nullptr)
                return 6;
            // The rows once the balances and the room's tickets are in.
            waitUntil(
                [&]
                {
                    return wallet->ticketCount() >= 2 && wallet->moneyRows().size() >= 3 &&
                           !Poker::scl::WIN(wallet->moneyRows().front()->value.get())->text().empty();
                },
                roomtest::kLimit);
            for (const auto& row : wallet->moneyRows())
                captions.push_back(Poker::scl::WIN(row->caption.get())->text().toStdString());
            for (int row = 0; row < wallet->listViewRowCount(&wallet->ticketsList()); ++row)
            {
                Poker::scl::CTouchedListViewCellData data;
                wallet->listViewCellData(&wallet->ticketsList(), row, 0, false, data);
                lines.push_back(data.leftText.toStdString() + " | " + data.leftSubText.toStdString());
            }
            waitForPagesDrawn([&] { return widget; }, "the lobby with the wallet");
            shot = widget->grab().save(screenshotPath("de-wallet"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seen.loggedIn);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Diamanten"), captions.end())
        << ::testing::PrintToString(captions);
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Diamonds"), captions.end())
        << ::testing::PrintToString(captions);
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("Ticket für Sunday Starter · $11 | Läuft ab in "), std::string::npos) << all;
    EXPECT_NE(all.find("Ticket für Sit&&Go Six · $5,50 | Läuft ab in "), std::string::npos) << all;
    EXPECT_EQ(all.find(" ticket"), std::string::npos) << all;
    EXPECT_TRUE(shot);
}

} // namespace programtest
