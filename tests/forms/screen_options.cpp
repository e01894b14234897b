// The options dialog in a real window under Xvfb, opened directly: "options-table.png",
// "options-chat.png", "options-system.png", "options-special.png", "options-tournaments.png"
// and, in German, "options-de.png".
#include "hostwindow.h"
#include "optionsfixture.h"
#include "windowshot.h"

#include "gui/base/cskinsmanagers.h"

#include <QImage>
#include <QTest>
#include <QWidget>

using namespace optionstest;
using Poker::forms::COptionsDialog;

// The options are filled in the constructor, which GoogleTest runs before SetUp() and the test
// body, so they are in place when the dialog opens.
class OptionsScreen : public COptionsTest
{
protected:
    OptionsScreen()
    {
        // The lambda is called on the spot: it builds the whole key set and hands it over in one
        // call.
        m_options.setTableHotKeys(
            []
            {
                Poker::cc::CTableHotKeys keys;
                keys.useColoredFrames = true;
                keys.activeFrameColor = 0xFF2EB82Eu;
                keys.nextFrameColor = 0xFF2EA0E0u;
                keys.insistentFrameColor = 0xFF3C3CE0u;
                return keys;
            }());
        m_options.setAutoPostBlinds(true);
        m_options.setPlayerChatColor(0xFF008000u);
    }
};

TEST_F(OptionsScreen, EveryPage)
{
    const struct
    {
        int tab;
        const char* name;
    } shots[] = {{COptionsDialog::kTabTableSettings, "options-table"},
                 {COptionsDialog::kTabChatSettings, "options-chat"},
                 {COptionsDialog::kTabSystemSettings, "options-system"},
                 {COptionsDialog::kTabSpecialCapabilities, "options-special"},
                 {COptionsDialog::kTabTournamentSettings, "options-tournaments"}};
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    ASSERT_TRUE(dialog->isWindow());
    for (const auto& shot : shots)
    {
        dialog->selectTab(shot.tab);
        // Checked after each switch, because the shot is of the whole dialog and would be saved
        // even if the tab had no page.
        ASSERT_NE(dialog->page(shot.tab), nullptr) << shot.name;
        const QString path = formstest::saveWindowShot(Poker::scl::WIN(dialog), shot.name);
        EXPECT_FALSE(path.isEmpty()) << shot.name;
        // Reads the file back, which proves more than a path does: the picture on disk can be
        // decoded.
        EXPECT_FALSE(QImage(path).isNull()) << shot.name;
    }
}

TEST_F(OptionsScreen, German)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    // The dialog's texts come from two bundles, the skin's and the general one. Both are switched
    // before the dialog is opened.
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    dialog->selectTab(COptionsDialog::kTabChatSettings);
    const QString path = formstest::saveWindowShot(Poker::scl::WIN(dialog), "options-de");
    // Both bundles are reached through instance() and outlive this test, so German would leak into
    // later tests of the same process. The suffixes are changed back before the check, and no
    // ASSERT above can return early past these lines.
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(path.isEmpty());
}
