// The options pages of play at the tables and the saved layout dialogs in real windows under
// Xvfb: "options-hotkeys.png", "options-rates-slider.png", "options-quick-seating.png",
// "options-sound.png", "rates-slider-alone.png", "quick-seating-alone.png", "layouts.png" and
// "layout-name.png".
#include "hostwindow.h"
#include "optionsfixture.h"
#include "windowshot.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/options/cquickseatingandautorebuydialog.h"
#include "forms/options/cratessliderdialog.h"
#include "forms/options/csoundoptionspanel.h"
#include "forms/options/ctableslayoutmanagementdialog.h"
#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/options/itableslayoutservices.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::COptionsDialog;

namespace
{

// Stands in for the client's layout services, with a logged-in player and a fixed list of names,
// so the layout dialogs can be filled without a lobby.
class CLayouts : public Poker::forms::ITablesLayoutServices
{
public:
    bool isLoggedIn() override { return true; }
    // The same number is part of the settings path that AloneAndLayoutDialogs writes. Change both
    // together, or the current layout would be stored for a different player.
    uint32_t playerId() override { return 4821; }
    std::vector<CStringUtf8> tablesLayoutNames() override
    {
        return {"Evening", "Tournaments", "Four tables", "Night"};
    }
    // Nothing to apply: the pictures need the list of names alone.
    void applyTablesLayout(const CStringUtf8&) override {}
};

} // namespace

class OptionsPlayScreen : public COptionsTest
{
};

TEST_F(OptionsPlayScreen, PlayPages)
{
    Poker::cc::CChangeCashButtons buttons;
    // The type and the percentage are matched by index: entry 3 becomes a percent button of 75,
    // while the other entries keep their defaults.
    buttons.postFlopTypes[3] = "cbt.percent";
    buttons.percents[3] = 75;
    m_options.setChangeCashButtons(buttons);
    m_options.setQuickSeatingEnabled(true);
    m_options.setQuickSeatingAmountInBb(100);
    m_options.setAutoRebuyEnabled(true);
    m_options.setAutoRebuyMinLimitInBb(40);
    m_options.setAutoRebuyAmountInBb(100);
    Poker::cc::CTableHotKeys keys;
    keys.useHotKeys = true;
    m_options.setTableHotKeys(keys);
    const struct
    {
        int tab;
        const char* name;
    } shots[] = {{COptionsDialog::kTabHotKeys, "options-hotkeys"},
                 {COptionsDialog::kTabRatesSlider, "options-rates-slider"},
                 {COptionsDialog::kTabSeatingAndAutoRebuy, "options-quick-seating"}};
    // Opened after all the options are set, so the pages are built from the values above.
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    ASSERT_TRUE(dialog->isWindow());
    for (const auto& shot : shots)
    {
        dialog->selectTab(shot.tab);
        ASSERT_NE(dialog->page(shot.tab), nullptr) << shot.name;
        const QString path = formstest::saveWindowShot(Poker::scl::WIN(dialog), shot.name);
        EXPECT_FALSE(QImage(path).isNull()) << shot.name;
    }
}

TEST_F(OptionsPlayScreen, SoundPageScrolled)
{
    Poker::cc::CAppSettings settings;
    // Gives the page sounds in different states: "check" with a file of its own, "raise" switched
    // off, and the others as they are by default.
    settings.setBool("Sounds/Custom/check/custom", true);
    settings.setString("Sounds/Custom/check/path", "/home/vega/sounds/knock.wav");
    settings.setBool("Sounds/Custom/raise/enabled", false);
    // The factory hands out a null player, so no real one is created for the picture. It has to be
    // in place before the sound page is built.
    Poker::forms::CSoundOptionsPanel::setPlayerFactory(
        [] { return std::unique_ptr<Poker::cc::ISoundPlayer>(); });
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    dialog->selectTab(COptionsDialog::kTabSoundSettings);
    ASSERT_NE(dialog->page(COptionsDialog::kTabSoundSettings), nullptr);
    // The scroll area isn't offered by the page's own interface, so the test goes down to the Qt
    // widget and looks for it among the children.
    auto* page =
        qobject_cast<QWidget*>(Poker::scl::WIN(dialog->page(COptionsDialog::kTabSoundSettings))->qObject());
    ASSERT_NE(page, nullptr);
    QScrollArea* area = page->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // Qt limits the value to the bar's range, so on a page with less than 72 to scroll the picture
    // would simply show its end.
    area->verticalScrollBar()->setValue(72);
    EXPECT_FALSE(QImage(formstest::saveWindowShot(Poker::scl::WIN(dialog), "options-sound")).isNull());
    // Cancel comes before the factory is reset, so the dialog is dismissed while the null player
    // is still the one in use.
    dialog->cancelButton()->fireClicked();
    // The factory is static and would stay in force for later tests of the process.
    Poker::forms::CSoundOptionsPanel::setPlayerFactory({});
}

TEST_F(OptionsPlayScreen, AloneAndLayoutDialogs)
{
    // With kAlonePath the form is a window of its own, while PlayPages shows the same settings as
    // a tab of the options dialog.
    Poker::forms::CRatesSliderDialog alone(&m_session, &m_pump, Poker::forms::CRatesSliderDialog::kAlonePath);
    alone.createTopLevelForm(nullptr);
    ASSERT_TRUE(alone.isWindow());
    EXPECT_FALSE(QImage(formstest::saveWindowShot(Poker::scl::WIN(&alone), "rates-slider-alone")).isNull());
    alone.destroyWindow();
    Poker::forms::CQuickSeatingAndAutoRebuyDialog seating(
        &m_session, &m_pump, Poker::forms::CQuickSeatingAndAutoRebuyDialog::kAlonePath);
    seating.createTopLevelForm(nullptr);
    ASSERT_TRUE(seating.isWindow());
    EXPECT_FALSE(
        QImage(formstest::saveWindowShot(Poker::scl::WIN(&seating), "quick-seating-alone")).isNull());
    seating.destroyWindow();

    CLayouts layouts;
    // The services are registered as a plain pointer to a local object, before either layout
    // dialog is constructed.
    Poker::forms::setTablesLayoutServices(&layouts);
    // Written through a temporary, so the value must live in storage shared by all CAppSettings
    // objects. "Night" is one of the names that CLayouts returns.
    Poker::cc::CAppSettings().setString("PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout", "Night");
    {
        // The inner scope destroys the dialog before the next one is made, and before the services
        // are withdrawn at the end.
        Poker::forms::CTablesLayoutManagementDialog management(&m_session, &m_pump);
        management.createTopLevelForm(nullptr);
        ASSERT_TRUE(management.isWindow());
        EXPECT_FALSE(QImage(formstest::saveWindowShot(Poker::scl::WIN(&management), "layouts")).isNull());
        management.destroyWindow();
    }
    {
        Poker::forms::CTablesLayoutNameDialog name(&m_session, &m_pump,
                                                   Poker::forms::CTablesLayoutNameDialog::kRenameMode);
        // The names are given before the form is created, so the window comes up with them already
        // known.
        name.setRenamed("Evening", {"Night"});
        name.createTopLevelForm(nullptr);
        ASSERT_TRUE(name.isWindow());
        EXPECT_FALSE(QImage(formstest::saveWindowShot(Poker::scl::WIN(&name), "layout-name")).isNull());
        name.destroyWindow();
    }
    // layouts dies with this test, so the global pointer to it mustn't stay behind.
    Poker::forms::setTablesLayoutServices(nullptr);
}
