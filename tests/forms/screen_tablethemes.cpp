// The table themes page and the table skin switcher in real windows under Xvfb:
// "options-themes.png" (a table's themes with the card-face popup open), "options-themes-de.png" (in
// German with the background popup open),
// "themes-alone.png" (the page run alone), "skin-switcher.png" (over the test host) and the card faces
// grid "skin-selection.png".
#include "hostwindow.h"
#include "optionsfixture.h"
#include "windowshot.h"

#include "forms/options/cskinselectionpanel.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/options/ctableskinswitcherdialog.h"
#include "gui/base/cskinsmanagers.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace optionstest;
using Poker::forms::COptionsDialog;
using Poker::forms::CSelectSkinPanel;
using Poker::forms::CSkinsManagerDialog;

class TableThemesScreen : public COptionsTest
{
};

TEST_F(TableThemesScreen, ATablesThemesWithTheCardFacePopup)
{
    for (const char* language : {"", "de"})
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        COptionsDialog* dialog = COptionsDialog::openOptions(12);
        ASSERT_TRUE(dialog->isWindow());
        auto* page = dynamic_cast<CSkinsManagerDialog*>(dialog->page(COptionsDialog::kTabTableThemes));
        ASSERT_NE(page, nullptr);
        page->feltBoxes()[1]->click();
        // English with the card-face chooser open, German with the background chooser open.
        page->kindButtons(*language == 0 ? CSelectSkinPanel::stCardFace : CSelectSkinPanel::stBackground)[0]
            ->fireClicked();
        ASSERT_NE(page->popupPanel(), nullptr);
        // The chooser is built and shown at the click; the shot waits for the window's exposure.
        auto* popup = qobject_cast<QWidget*>(Poker::scl::WIN(page->popupPanel())->qObject());
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isHidden()) << "the chooser shows over the page";
        const QString path = formstest::saveWindowShot(Poker::scl::WIN(dialog),
                                                       *language ? "options-themes-de" : "options-themes");
        EXPECT_FALSE(QImage(path).isNull());
        COptionsDialog::destroyInstance();
        settle();
    }
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(TableThemesScreen, TheThemesRunAlone)
{
    CSkinsManagerDialog* page = CSkinsManagerDialog::showAlone();
    ASSERT_NE(page, nullptr);
    QTest::qWait(200);
    EXPECT_FALSE(QImage(formstest::saveWindowShot(Poker::scl::WIN(page), "themes-alone")).isNull());
    page->closeButton().fireClicked();
    settle();
}

TEST_F(TableThemesScreen, TheSkinSwitcherOverTheHost)
{
    // Nothing in the program opens the switcher: it runs modally over the test host's window,
    // whose picture is saved with the switcher drawn where it stands.
    kavtest::CHostWindow host(0, &m_session, &m_pump);
    host.show();
    auto* hostWidget = qobject_cast<QWidget*>(host.window().qObject());
    ASSERT_NE(hostWidget, nullptr);
    Poker::forms::CTableSkinSwitcherDialog dialog(&m_session, &m_pump);
    bool overHost = false;
    QString path;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* over = qobject_cast<QWidget*>(Poker::scl::WIN(&dialog)->qObject());
                           if (over != nullptr && QTest::qWaitFor([&] { return over->isVisible(); }, 20000))
                           {
                               // A busy X server may expose the window late; grab() paints the
                               // widget itself, so the picture does not depend on it.
                               static_cast<void>(QTest::qWaitForWindowExposed(over, 20000));
                               QTest::qWait(100);
                               const QPoint at = hostWidget->mapFromGlobal(over->mapToGlobal(QPoint(0, 0)));
                               overHost = hostWidget->rect().contains(QRect(at, over->size()));
                               QImage shot = host.grab();
                               QPainter painter(&shot);
                               painter.drawPixmap(at, over->grab());
                               painter.end();
                               path = kavtest::screenshotDir() + "/skin-switcher" +
                                      qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
                               if (!shot.save(path))
                                   path.clear();
                           }
                           dialog.cancelButton().click();
                       });
    EXPECT_EQ(dialog.doModal(host.dialog().dialogForm()), 0);
    EXPECT_TRUE(overHost) << "the switcher stands over its host";
    EXPECT_FALSE(path.isEmpty());
    settle();
}

TEST_F(TableThemesScreen, TheCardFacesGrid)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/skin_cards_selection_table_panel");
    Poker::gui::IPokerPanel* panel = host.addPanel(
        [&]() -> Poker::gui::IPokerPanel*
        { return new Poker::forms::CSkinSelectionPanel(&m_session, &m_pump, true, true, nullptr); });
    ASSERT_NE(panel, nullptr);
    host.show();
    QTest::qWait(300);
    EXPECT_FALSE(host.saveScreenshot("skin-selection").isEmpty());
}
