// The table's side panels in real windows under Xvfb, each over its table window:
// "table-info.png", "table-info-de.png", "tournament-info-panel.png", "exit-panel.png" (and
// "exit-panel-en.png", "exit-panel-de.png", its buttons' words whole), "welcome-panel.png", "layout-menu.png"
// (the menu open under its button), "anti-bot.png" and "anti-bot-de.png" (their texts whole),
// "insurance-mini.png" and "insurance-full.png" (board, outs with their boxes, the seat rows and the slider,
// the buttons' texts whole), "insurance-mini-de.png" and "insurance-full-de.png" (their German texts whole).
#include "sidepanelsfixture.h"

#include "../../windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/panels/cinsuranceminipanel.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/ctablelayoutmenucontainer.h"
#include "forms/table/panels/ctabletournamentinfopanel.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdata.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace sidepanelstest
{

class SidePanelsScreen : public SidePanelsTest
{
protected:
    void shot(Poker::scl::IWindow* window, const char* name)
    {
        settle();
        QTest::qWait(400); // the panels' show animation
        EXPECT_FALSE(formstest::saveWindowShot(window, name).isEmpty()) << name;
    }
    // Bob, Alice and Carol at seats 0..2 with cards, the client Bob; the flop on the board.
    void drawHand(CRecordingTableWindow& window)
    {
        Poker::CClientGameState state(6);
        state.m_tableId = kavtest::CTableHost::kTableId;
        state.m_tablePauseType = 'I';
        const char* names[] = {"Bob", "Alice", "Carol"};
        for (size_t i = 0; i < 3; ++i)
        {
            state.m_seats[i].m_playerId = uint32_t(500 + i);
            state.m_seats[i].m_nick = names[i];
            state.m_seats[i].m_cash = 0;
        }
        state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{48, 49});
        state.m_seats[1].m_cards = Poker::CCardsSet(std::vector<int>{36, 32});
        state.m_seats[2].m_cards = Poker::CCardsSet(std::vector<int>{5, 1});
        state.m_desk.cards(0) = {50, 22, 13};
        state.m_clientIdx = 0;
        window.dataHelper()->setDrawingState(
            std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }
    static Poker::CInsuranceOffer offer()
    {
        Poker::CInsuranceOffer o;
        o.m_favSeatIdx = 0;
        o.m_potIdx = 0;
        o.m_pot = 90000;
        o.m_timeout = 25;
        o.m_secure = 4500;
        o.m_max = 18000;
        o.m_mandatory = 1500;
        o.m_outs = {34, 35, 30, 31, 26, 27, 38};
        o.m_seats = {{2, 0.12f, 2}, {0, 0.64f, 0}, {1, 0.24f, 5}};
        return o;
    }
};

TEST_F(SidePanelsScreen, TableInformation)
{
    CRecordingTableWindow* window = open(m_host.cashTable(6, 'H', 'U'));
    ASSERT_NE(window, nullptr);
    m_host.m_model.m_tables.setBuyInRange(kavtest::CTableHost::kTableId, 200, 2000);
    ASSERT_NE(Poker::forms::tableWindowFactory().tableInfoPanel(*window), nullptr);
    shot(window, "table-info");
}

// The same in German with the window's information tab open beside it ("table-info-de.png"):
// every row's words whole, the tab's text from its first line under the tab row.
TEST_F(SidePanelsScreen, TableInformationInGerman)
{
    kavtest::CTableLanguage language("de");
    CRecordingTableWindow* window = open(m_host.cashTable(6, 'H', 'U'));
    ASSERT_NE(window, nullptr);
    m_host.m_model.m_tables.setBuyInRange(kavtest::CTableHost::kTableId, 200, 2000);
    window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btntabinfo")));
    ASSERT_NE(Poker::forms::tableWindowFactory().tableInfoPanel(*window), nullptr);
    shot(window, "table-info-de");
}

TEST_F(SidePanelsScreen, TournamentInformation)
{
    Poker::CTableInfoPermanent table = m_host.tournamentTable(77, 9);
    Poker::CTournamentInfoEx tournament = m_host.m_model.m_tournaments.getTournamentInfo(77);
    tournament.m_flags = Poker::CTournamentInfo::flagRebuy;
    tournament.m_playerRegistered = true;
    tournament.m_numPlayersLeft = 14;
    tournament.m_numPlayersRegistered = 18;
    m_host.m_model.m_tournaments.setTournamentInfo(tournament);
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 3;
    level.currentBlind = 50;
    level.currentBigBlind = 100;
    level.currentAnte = 10;
    level.nextBlind = 75;
    level.nextBigBlind = 150;
    level.nextAnte = 15;
    level.levelTime = 245;
    level.breakTime = 1245;
    level.receivedAt = m_host.m_clock.nowMicroseconds() / 1000000;
    m_host.m_model.m_tournaments.setLevel(77, level);
    Poker::cdm::CTournamentEntryStatus status;
    status.rebuyAllowedPersonal = true;
    status.numberOfRebuyAllowed = 2;
    status.secondsToRebuyPeriodEnd = 600;
    status.markReceived(m_host.m_clock);
    m_host.m_model.m_tournaments.setEntryStatus(77, 0, status);
    m_services.m_standings.place = 4;
    m_services.m_standings.averageStack = 19285;
    m_services.m_standings.minStack = 4100;
    m_services.m_standings.maxStack = 41250;
    CRecordingTableWindow* window = open(table);
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<Poker::forms::CTableTournamentInfoPanel*>(
        Poker::forms::tableWindowFactory().tournamentInfoPanel(*window));
    ASSERT_NE(panel, nullptr);
    auto reply = message("TournamentPrizeDistributionResponse");
    Poker::CTournamentPrizeDistribution first;
    first.m_placeFrom = 0;
    first.m_placeTo = 0;
    first.m_mainPrizeAmount = 5000;
    Poker::CTournamentPrizeDistribution rest = first;
    rest.m_placeFrom = 1;
    rest.m_placeTo = 2;
    reply->append("distributionTable", first);
    reply->append("distributionTable", rest);
    panel->queueNotification(response(std::move(reply), "TournamentPrizeDistributionRequest",
                                      static_cast<Poker::cc::IQueuedNotificationSink*>(panel))
                                 .get());
    shot(window, "tournament-info-panel");
}

TEST_F(SidePanelsScreen, ExitAndWelcome)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::gui::IPokerPanel* exitPanel = Poker::forms::tableWindowFactory().exitPanel(*window);
    ASSERT_NE(exitPanel, nullptr);
    shot(window, "exit-panel");
    exitPanel->ClosePanel(0);
    settle();
    drawHand(*window);
    ASSERT_NE(Poker::forms::tableWindowFactory().welcomePanel(*window), nullptr);
    shot(window, "welcome-panel");
}

// The leave question's buttons hold their words whole in English and German ("exit-panel-en.png",
// "exit-panel-de.png"): a caption wider than its button loses letters at both ends.
class ExitPanelScreen : public SidePanelsScreen, public ::testing::WithParamInterface<const char*>
{
protected:
    void TearDown() override
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
        Poker::gui::CClientTableSkinsManager::instance().setLanguage("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        SidePanelsScreen::TearDown();
    }
};

TEST_P(ExitPanelScreen, TheButtonsHoldTheirWords)
{
    const std::string language = GetParam();
    const char* suffix = language == "en" ? "" : GetParam();
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(suffix);
    Poker::gui::CClientTableSkinsManager::instance().setLanguage(suffix);
    Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* panel =
        dynamic_cast<Poker::forms::CTableExitPanel*>(Poker::forms::tableWindowFactory().exitPanel(*window));
    ASSERT_NE(panel, nullptr);
    shot(window, ("exit-panel-" + language).c_str());
    std::string cut;
    for (Poker::scl::IButton* button : {&panel->lobbyButton(), &panel->leaveButton(), &panel->cancelButton()})
    {
        auto* widget = qobject_cast<QWidget*>(Poker::scl::WIN(button)->qObject());
        ASSERT_NE(widget, nullptr);
        lum::base::CStringUtf8 text;
        Poker::scl::WIN(button)->getText(text);
        const QString words = QString::fromUtf8(text.c_str());
        // A few pixels of the button's edge on each side stay clear of the letters.
        const int needed = widget->fontMetrics().horizontalAdvance(words) + 8;
        if (words.isEmpty() || needed > widget->width())
            cut += "\"" + words.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                   std::to_string(widget->width()) + " px; ";
    }
    EXPECT_EQ(cut, "");
    EXPECT_EQ(formstest::cutTexts(panel), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitPanelScreen, ::testing::Values("en", "de"));

TEST_F(SidePanelsScreen, LayoutMenuUnderItsButton)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto menu = Poker::forms::tableWindowFactory().layoutMenu(*window, false);
    m_services.m_layoutNames = {"Two tables side by side", "Evening grid"};
    m_services.m_layoutKind = Poker::forms::ITableSidePanelServices::layoutTile;
    QPoint at;
    menu->m_popup = [&at](Poker::scl::IMenu& shown, const Poker::scl::CPoint& point)
    {
        at = QPoint(point.x, point.y);
        shown.popup(point);
    };
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    menu->showLayoutMenu();
    QTest::qWait(200);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QPixmap picture = widget->grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(widget->mapFromGlobal(popup->pos()), popup->grab());
    }
    popup->close();
    EXPECT_TRUE(picture.save(kavtest::screenshotDir() + "/layout-menu" +
                             qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png"));
}

TEST_F(SidePanelsScreen, AntiBotPrompt)
{
    m_services.m_random = {6, 2, 9, 4};
    Poker::forms::CAntiBotCodeDialog dialog(&m_host.m_session, nullptr, kavtest::CTableHost::kTableId, 1, 0);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow()) << m_host.m_boxes.texts().join(" | ").toStdString();
    Poker::scl::WIN(&dialog.codeEdit())->setText("62");
    shot(&dialog, "anti-bot");
    EXPECT_EQ(formstest::cutTexts(&dialog), std::vector<std::string>{});
}

// The prompt in German ("anti-bot-de.png"): its longer count-down line shows whole.
TEST_F(SidePanelsScreen, AntiBotPromptInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    m_services.m_random = {6, 2, 9, 4};
    {
        Poker::forms::CAntiBotCodeDialog dialog(&m_host.m_session, nullptr, kavtest::CTableHost::kTableId, 1,
                                                0);
        dialog.createTopLevelForm(nullptr);
        EXPECT_TRUE(dialog.isWindow()) << m_host.m_boxes.texts().join(" | ").toStdString();
        if (dialog.isWindow())
        {
            shot(&dialog, "anti-bot-de");
            EXPECT_EQ(formstest::cutTexts(&dialog), std::vector<std::string>{});
        }
    }
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// A window the player works in (the options, a search) lies over part of the table when the
// table's prompt comes: the prompt comes over both, and the table it brings forward stays beneath
// that window, so a click meant for the window does not land on the table.
TEST_F(SidePanelsScreen, ThePromptsTableComesForwardBeneathAWindowTheProgramKeepsAboveItsRaises)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* table = qobject_cast<QWidget*>(Poker::scl::WIN(window)->qObject());
    ASSERT_NE(table, nullptr);
    table = table->window();
    Poker::scl::CWidgetForm kept;
    kept.createTopLevelForm(nullptr);
    kept.setKeptAboveRaisedForms(true);
    auto* keptWidget = qobject_cast<QWidget*>(kept.qObject());
    ASSERT_NE(keptWidget, nullptr);
    // Over the table's left part, the table under it.
    keptWidget->setGeometry(table->geometry().left(), table->geometry().top() + 40, 160,
                            table->geometry().height() - 80);
    keptWidget->show();
    keptWidget->raise();
    table->lower();
    settle();
    const QPoint onKept = keptWidget->geometry().topLeft() + QPoint(20, 20);
    ASSERT_EQ(QApplication::topLevelAt(onKept), keptWidget);

    m_services.m_random = {6, 2, 9, 4};
    QWidget* atKeptWhileOpen = nullptr;
    bool promptSeen = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout,
                     [&]
                     {
                         if (!Poker::forms::CAntiBotCodeDialog::isShown())
                             return;
                         promptSeen = true;
                         atKeptWhileOpen = QApplication::topLevelAt(onKept);
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (auto* prompt = dynamic_cast<Poker::forms::CAntiBotCodeDialog*>(
                                     Poker::scl::IWindow::windowFromQObject(top));
                                 prompt != nullptr && prompt->closedWith() == -2)
                                 prompt->closeForm(0);
                     });
    look.start();
    const int result = Poker::forms::tableWindowFactory().antiBotPrompt(*window, 1);
    look.stop();
    settle();
    EXPECT_TRUE(promptSeen);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(atKeptWhileOpen, keptWidget) << "the table came over the window kept above it";
    EXPECT_EQ(QApplication::topLevelAt(onKept), keptWidget) << "the table stayed over the window";
    keptWidget->close();
}

// The panel's button texts that their room between the margins does not hold.
std::vector<std::string> cutButtons(Poker::forms::CInsuranceMiniPanel& panel)
{
    std::vector<std::string> cut;
    for (int id = Poker::forms::CInsuranceMiniPanel::kPassId;
         id <= Poker::forms::CInsuranceMiniPanel::kProlongId; ++id)
    {
        Poker::scl::IButton& button = panel.button(id);
        Poker::scl::IWindow* w = Poker::scl::WIN(&button);
        if (!w->isWindow() || w->isHidden() || w->text().empty())
            continue;
        const QString text = QString::fromUtf8(w->text().c_str());
        const int needs = QFontMetrics(w->font().qFont()).horizontalAdvance(text);
        const int room = button.textRect().width;
        if (needs > room)
            cut.push_back(text.toStdString() + " needs " + std::to_string(needs) + " of " +
                          std::to_string(room) + " px");
    }
    return cut;
}

// The room's time product: 30 seconds for 50 cents.
Poker::cc::CClubPurchasingProduct roomTimeProduct()
{
    Poker::cc::CClubPurchasingProduct product;
    product.id = 21;
    product.type = "I";
    product.price = "50";
    product.time = "30";
    return product;
}

TEST_F(SidePanelsScreen, InsuranceOfferAndFullPanel)
{
    m_services.m_odds = {-1, 30, 16, 10, 8, 6, 4.5f, 4};
    m_services.m_products = {roomTimeProduct()};
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    drawHand(*window);
    auto* mini = dynamic_cast<Poker::forms::CInsuranceMiniPanel*>(
        Poker::forms::tableWindowFactory().insuranceOffer(*window, offer()));
    ASSERT_NE(mini, nullptr);
    shot(window, "insurance-mini");
    EXPECT_EQ(cutButtons(*mini), std::vector<std::string>{});
    mini->ClosePanel(0);
    settle();
    auto* full = dynamic_cast<Poker::forms::CInsuranceMiniPanel*>(
        Poker::forms::openInsurancePanel(*window, offer(), true));
    ASSERT_NE(full, nullptr);
    shot(window, "insurance-full");
    EXPECT_EQ(cutButtons(*full), std::vector<std::string>{});
}

// The offer's panels and the felt's insured amount in German ("insurance-mini-de.png",
// "insurance-full-de.png"): every word and amount shows whole, the buttons' texts within their
// text room, the labels without a cut.
TEST_F(SidePanelsScreen, InsuranceTextsShowWholeInGerman)
{
    kavtest::CTableLanguage language("de");
    m_services.m_odds = {-1, 30, 16, 10, 8, 6, 4.5f, 4};
    m_services.m_products = {roomTimeProduct()};
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    drawHand(*window);
    // Amounts of three digits and cents, as a deep stack's all-in offers.
    Poker::CInsuranceOffer deep = offer();
    deep.m_pot = 987650;
    deep.m_secure = 12345;
    deep.m_max = 98765;
    deep.m_mandatory = 15025;
    for (bool full : {false, true})
    {
        SCOPED_TRACE(full ? "full" : "mini");
        auto* panel = dynamic_cast<Poker::forms::CInsuranceMiniPanel*>(
            Poker::forms::openInsurancePanel(*window, deep, full));
        ASSERT_NE(panel, nullptr);
        shot(window, full ? "insurance-full-de" : "insurance-mini-de");
        EXPECT_EQ(cutButtons(*panel), std::vector<std::string>{});
        // The labels by their whole texts (the tap label's own words end in "…").
        std::vector<std::string> cutLabels;
        for (QLabel* label :
             qobject_cast<QWidget*>(Poker::scl::WIN(panel)->qObject())->findChildren<QLabel*>())
        {
            Poker::scl::IWindow* w = Poker::scl::IWindow::windowFromQObject(label);
            if (w == nullptr || !label->isVisible() || w->text().empty())
                continue;
            const QString text = QString::fromUtf8(w->text().c_str());
            if (QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width())
                cutLabels.push_back(text.toStdString());
        }
        EXPECT_EQ(cutLabels, std::vector<std::string>{});
        panel->ClosePanel(0);
        settle();
    }
    // The felt's label before the amount insured in the hand.
    const Poker::gui::CTableGraphicsDataBase* data = window->graphicsData();
    ASSERT_NE(data, nullptr);
    const auto* poker = dynamic_cast<const Poker::gui::CTableGraphicsData*>(data);
    ASSERT_NE(poker, nullptr);
    for (const Poker::scl::CGraphicsText* line : {&poker->m_insuranceLabelText, &poker->m_insuranceValueText})
    {
        const QString text = QString::fromUtf8(line == &poker->m_insuranceLabelText
                                                   ? line->rawText().c_str()
                                                   : window->dataHelper()->formatFunds(98765).c_str());
        const int needs = QFontMetrics(line->font().qFont()).horizontalAdvance(text);
        EXPECT_LE(needs, line->position().width) << text.toStdString();
    }
    EXPECT_EQ(poker->m_insuranceLabelText.rawText().toStdString(), "Versicherung:");
}

} // namespace sidepanelstest
