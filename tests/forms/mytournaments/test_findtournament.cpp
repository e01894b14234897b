// Finding a tournament by its id: the designer search (the id selected at start, ten characters,
// accepted only on its tournament, a refusal shown, another dialog's reply ignored), the input
// panel's validators and checks, the find-tournament input dialog's search, and the skinned dialog
// (a cleared id does nothing, the matching update opens the lobby with the registration flag).
#include "mytournamentsfixture.h"

#include "hostwindow.h"

#include "forms/findtournament/cfindtournament.h"
#include "forms/findtournament/cinputdialog.h"
#include "forms/findtournament/ctournamentsearchdialog.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "ui_ctournamentsearchdialog.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <climits>

namespace mytournamentstest
{

using Poker::forms::CFindTournament;
using Poker::forms::CFindTournamentInputDialog;
using Poker::forms::CInputField;
using Poker::forms::CInputPanelBase;
using Poker::forms::CInputParams;
using Poker::forms::CTournamentSearchDialog;

namespace
{

// Null when the widget behind the interface is not a QLineEdit; typeInto() checks for that.
QLineEdit* lineEdit(Poker::scl::IEdit* edit)
{
    return qobject_cast<QLineEdit*>(Poker::scl::WIN(edit)->qObject());
}

void typeInto(Poker::scl::IEdit* edit, const char* text)
{
    QLineEdit* line = lineEdit(edit);
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // Selecting everything makes the typed text replace the old one instead of being added to it.
    line->selectAll();
    // Typing an empty string sends no key and would leave the old text in place, so an empty text
    // is entered by deleting the selection.
    if (*text == '\0')
        QTest::keyClick(line, Qt::Key_Backspace);
    else
        QTest::keyClicks(line, text);
}

// A real click at the middle of the widget, so the button's own mouse handling is tested along
// with the dialog's reaction.
void press(Poker::scl::IWindow* w)
{
    auto* widget = qobject_cast<QWidget*>(w->qObject());
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A reply carries the request it answers as its second message; this builds that request, with the
// id the dialog searched for.
std::unique_ptr<Poker::CMessage> lobbyInfoRequest(uint32_t id)
{
    auto m = Poker::cdm::newMessage(48);
    m->set<unsigned int>("tournamentId", id);
    return m;
}

} // namespace

class FindTournamentTest : public MyTournamentsFixture
{
};

// --- the designer search

TEST_F(FindTournamentTest, TheSearchStartsWithZeroSelectedAndTakesTenCharacters)
{
    CTournamentSearchDialog d(&m_session, &m_pump, nullptr);
    d.show();
    settle();
    QLineEdit* edit = d.ui().m_edTournamentId;
    EXPECT_EQ(edit->text().toStdString(), "0");
    EXPECT_EQ(edit->selectedText().toStdString(), "0");
    // The first digit replaces the selected "0". Eleven characters are typed and the last "1" is
    // dropped, which leaves ten.
    QTest::keyClicks(edit, "12345678901");
    EXPECT_EQ(edit->text().toStdString(), "1234567890");
    EXPECT_EQ(d.windowTitle().toStdString(), "Find a Tournament");
    d.reject();
}

TEST_F(FindTournamentTest, TheSearchIsAcceptedOnlyByItsTournamentAndShowsARefusal)
{
    CTournamentSearchDialog d(&m_session, &m_pump, nullptr);
    d.show();
    settle();
    QTest::keyClicks(d.ui().m_edTournamentId, "42");
    QTest::mouseClick(d.ui().m_btnOk, Qt::LeftButton);
    ASSERT_EQ(m_services.m_requests.back(), "LobbyTournamentInfo 42");
    // A reply meant for another dialog is not this one's.
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(result(1, "no such tournament"));
        n.setSecondMessage(lobbyInfoRequest(42));
        // Same result and same request as the reply below; only the requester differs. That no box
        // appears therefore shows that the requester decides, not the tournament id.
        n.setRequester(&m_services);
        d.queueNotification(&n);
    }
    settle();
    EXPECT_EQ(m_boxes.count(), 0);
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(result(1, "no such tournament"));
        n.setSecondMessage(lobbyInfoRequest(42));
        // The dialog is a QDialog and a notification sink at once, so the sink part can have
        // another address than &d. The cast picks the sink's address before it turns into an
        // untyped pointer.
        n.setRequester(static_cast<const Poker::cc::IQueuedNotificationSink*>(&d));
        d.queueNotification(&n);
    }
    settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "no such tournament");
    // Another tournament's update refocuses; its own accepts.
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 41);
    settle();
    EXPECT_TRUE(d.isVisible());
    // The text is still "42" and selected, so the next key typed would replace it.
    EXPECT_EQ(d.ui().m_edTournamentId->selectedText().toStdString(), "42");
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 42);
    settle();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.tournamentId(), 42u);
}

// --- the input panel

TEST_F(FindTournamentTest, TheInputPanelSetsTheValidatorOfItsKind)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/find_tournament");
    struct Case
    {
        int kind;
        const char* accepted;
        const char* refused;
    };
    // A null refused text marks the kinds that must have no validator at all, 6 and 0. The bytes
    // C3 A4 are one non-ASCII letter in UTF-8, which kind 5 must not accept and kind 6 lets
    // through.
    const Case cases[] = {{1, "12.25", "1.234"},          {2, "2147483647", "0"},
                          {3, "a@b.de", "a b"},           {4, "123-456-789", "12a"},
                          {5, "Plain text!", "\xC3\xA4"}, {6, "anything \xC3\xA4", nullptr},
                          {0, "anything", nullptr}};
    for (const Case& c : cases)
    {
        CInputParams params;
        params.skinPath = "/find_tournament/input_panel";
        CInputField field;
        field.validator = c.kind;
        // Only kind 2 gets a real lower bound, which is what makes its "0" unacceptable; the other
        // kinds keep the lowest int.
        field.minimum = c.kind == 2 ? 1 : INT_MIN;
        params.fields.push_back(field);
        auto* panel = static_cast<CInputPanelBase*>(
            host.addPanel([&] { return new CInputPanelBase(&m_session, &m_pump, params, false, nullptr); }));
        ASSERT_NE(panel, nullptr) << c.kind;
        QLineEdit* line = lineEdit(panel->edit());
        const QValidator* v = line->validator();
        if (c.refused == nullptr)
            EXPECT_EQ(v, nullptr) << c.kind;
        else
        {
            ASSERT_NE(v, nullptr) << c.kind;
            // validate() takes its text and position by reference and may change them, so each
            // check has its own copy and pos is set back to 0.
            QString ok = QString::fromUtf8(c.accepted);
            QString bad = QString::fromUtf8(c.refused);
            int pos = 0;
            EXPECT_NE(v->validate(ok, pos), QValidator::Invalid) << c.kind << " " << c.accepted;
            pos = 0;
            // Not being acceptable is enough: a validator may rate a text as unfinished and not as
            // invalid, as QIntValidator does with 0 under a minimum of 1.
            EXPECT_NE(v->validate(bad, pos), QValidator::Acceptable) << c.kind << " " << c.refused;
        }
        // Each kind gets a fresh panel, and the old one is removed first, so the host holds one at
        // a time.
        host.removePanel(panel);
    }
}

TEST_F(FindTournamentTest, TheInputPanelRefusesAnEmptyRequiredValueAndAnUnknownButton)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/find_tournament");
    CInputParams params;
    params.skinPath = "/find_tournament/input_panel";
    params.captionId = "dlg.tournament-search.caption";
    params.emptyValueMessageId = "error-message.dialog-data.empty-value";
    CInputField field;
    field.allowEmpty = false;
    field.value = "";
    params.fields.push_back(field);
    auto* panel = static_cast<CInputPanelBase*>(
        host.addPanel([&] { return new CInputPanelBase(&m_session, &m_pump, params, false, nullptr); }));
    ASSERT_NE(panel, nullptr);
    // Closing with 1 checks the field and raises the box for the empty value; closing with 0 goes
    // through with the field still empty.
    EXPECT_FALSE(panel->mayCloseWith(1));
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Please fill in this field.");
    EXPECT_TRUE(panel->mayCloseWith(0));
    typeInto(panel->edit(), "7");
    EXPECT_TRUE(panel->mayCloseWith(1));
    // The typed text is in the panel's params once closing with 1 has been allowed, so the caller
    // can read it from there.
    EXPECT_EQ(panel->params().fields[0].value, "7");
    // A button of another id is not handled.
    std::unique_ptr<Poker::scl::IButton> other(Poker::scl::IButton::createInstance(0, panel));
    // Gives the button the id 5, which the panel has no action for, while the skin is that of an
    // ordinary OK button.
    Poker::forms::clientResLoader().loadButton(panel, 5, "/find_tournament/btn-ok", 3, "Five", *other);
    panel->buttonClicked(other.get());
    settle();
    ASSERT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(m_boxes.texts()[1].toStdString(), "Not handled!");
    // The button was created with the panel as its parent, so its window is destroyed while the
    // panel still exists.
    Poker::scl::WIN(other.get())->destroyWindow();
    host.removePanel(panel);
}

// --- the find-tournament input dialog

TEST_F(FindTournamentTest, TheInputDialogSearchesOnceAndClosesOnItsTournament)
{
    CFindTournamentInputDialog d(&m_session, &m_pump);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    ASSERT_NE(d.panel(), nullptr);
    // Empty: the warning, no search.
    press(Poker::scl::WIN(d.okButton()));
    settle();
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_FALSE(d.isSearching());
    typeInto(d.panel()->edit(), "77");
    press(Poker::scl::WIN(d.okButton()));
    settle();
    EXPECT_TRUE(d.isSearching());
    EXPECT_EQ(m_services.m_requests.back(), "LobbyTournamentInfo 77");
    // A refusal frees the input.
    respond(d, result(1, "no such tournament"), lobbyInfoRequest(77));
    settle();
    EXPECT_FALSE(d.isSearching());
    EXPECT_EQ(m_boxes.texts().last().toStdString(), "no such tournament");
    // The id was not typed again: the field kept 77 after the refusal, so a second press starts
    // the same search.
    press(Poker::scl::WIN(d.okButton()));
    settle();
    // An update for 78 arrives while 77 is being searched and must leave the dialog open.
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 78);
    EXPECT_TRUE(d.isWindow() && d.isVisible());
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 77);
    // Closing takes an unknown number of event rounds, so the loop stops as soon as the window is
    // gone and gives up after ten; the expectation below then reports the failure.
    for (int i = 0; i < 10 && d.isWindow() && d.isVisible(); ++i)
        settle();
    EXPECT_FALSE(d.isWindow() && d.isVisible());
    EXPECT_EQ(d.tournamentId(), 77u);
}

// --- the skinned find-tournament dialog

TEST_F(FindTournamentTest, AClearedIdDoesNothingAndTheUpdateOpensTheLobby)
{
    Poker::CTournamentInfoEx t = tournament(123);
    t.m_playerRegistered = true;
    m_services.m_tournaments = {t};
    CFindTournament d(&m_session, &m_pump);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    typeInto(d.edit(), "123");
    EXPECT_EQ(d.tournamentId(), 123);
    typeInto(d.edit(), "");
    press(Poker::scl::WIN(d.okButton()));
    // The id 123 was read a moment ago, so an empty list also shows that the earlier value is not
    // sent once the field is cleared.
    EXPECT_TRUE(m_services.m_requests.empty());
    typeInto(d.edit(), "123");
    press(Poker::scl::WIN(d.okButton()));
    ASSERT_EQ(m_services.m_requests.size(), 1u);
    EXPECT_EQ(m_services.m_requests[0], "LobbyTournamentInfo 123");
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 124);
    EXPECT_TRUE(m_services.m_lobbies.empty());
    notify(d, Poker::cdm::CNotification::ntTournamentUpdated, 123);
    ASSERT_EQ(m_services.m_lobbies.size(), 1u);
    // The id comes from the matching update, and true from the registered flag of the record in
    // m_services.
    EXPECT_EQ(m_services.m_lobbies[0], std::make_pair(123u, true));
    for (int i = 0; i < 10 && d.isWindow() && d.isVisible(); ++i)
        settle();
    EXPECT_FALSE(d.isWindow() && d.isVisible());
}

// Covers both keys: Return on the main block and Enter on the number pad, which Qt reports as
// different keys.
TEST_F(FindTournamentTest, ReturnInTheIdActsAsOk)
{
    CFindTournament d(&m_session, &m_pump);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    typeInto(d.edit(), "123");
    QTest::keyClick(lineEdit(d.edit()), Qt::Key_Return);
    ASSERT_EQ(m_services.m_requests.size(), 1u);
    EXPECT_EQ(m_services.m_requests[0], "LobbyTournamentInfo 123");
    QTest::keyClick(lineEdit(d.edit()), Qt::Key_Enter, Qt::KeypadModifier);
    // The first search has had no answer yet, and the second key press still sends a request: this
    // dialog does not hold back a repeated search.
    EXPECT_EQ(m_services.m_requests.size(), 2u);
}

} // namespace mytournamentstest
