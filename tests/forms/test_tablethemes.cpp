// The table themes page in the options dialog, the skin choosers it embeds or opens, and the table
// skin switcher: what is chosen, what the save loads into which skins managers, what it stores and
// announces, the preview and the client skins' states.
#include "editedskin.h"
#include "hostwindow.h"
#include "optionsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "forms/options/cselectskinpanel.h"
#include "forms/options/cskinselectionpanel.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/options/ctableskinswitcherdialog.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace optionstest
{

using Poker::forms::COptionsDialog;
using Poker::forms::CSelectSkinPanel;
using Poker::forms::CSkinsManagerDialog;
using Poker::gui::CSkinsHolder;
namespace gui = Poker::gui;
namespace scl = Poker::scl;

namespace
{

// The settings that a save from the lobby writes, one for each kind of table skin.
const char* const kThemeKeys[] = {"SelectedTableSkin", "SelectedFeltSkin", "SelectedTableBackgroundSkin",
                                  "SelectedCardsSkin", "SelectedCardBackSkin"};

// Reduces a skin's path to its last folder, so "skins/felt/blue" becomes "blue" and checks do not
// depend on where the content lies.
std::string folderName(const lum::base::CStringUtf8& path)
{
    return QDir(QString::fromStdString(path.toStdString())).dirName().toStdString();
}

// Works for any map of skins managers, not only the felts: the tests also pass the cards and the
// table backgrounds. Key 0 is the manager used by the lobby, other keys belong to tables. A
// missing manager gives an empty string, which matches no folder name.
template <typename TMap> std::string feltOf(TMap& map, uint32_t key)
{
    auto* manager = map.getManager(key);
    return manager != nullptr ? folderName(manager->skinPath()) : std::string();
}

// Every kind back on its default skin, single-table managers gone.
template <typename TMap> void resetKind(TMap& map, const CSkinsHolder& holder)
{
    // The managers of single tables go first, so the load after it has only the default one left
    // to reach. The holder must list at least one skin, since front() is taken from it.
    map.removeNonDefaultManagers();
    map.loadSkinAll(holder.skins().front().m_path);
}

} // namespace

// Opens the themes page inside the options dialog and looks at the skins managers, the stored
// settings and the log of posts. The managers are singletons that outlive a test, so the skins are
// reset both before and after each one.
class TableThemesTest : public COptionsTest
{
protected:
    TableThemesTest()
    {
        m_model.m_authorized = true;
        resetSkins();
    }
    ~TableThemesTest() override
    {
        // The dialog goes first and settle() lets its pending work finish. Only then are the skins
        // reset, so that no open page is there to react to the reload.
        COptionsDialog::destroyInstance();
        settle();
        resetSkins();
    }
    // Covers the five kinds that the themes page saves. The lobby's own background is not among
    // them, so a test that changes it has to put it back itself.
    static void resetSkins()
    {
        resetKind(gui::CClientTableSkinsManager::instance(), CSkinsHolder::tableSkins());
        resetKind(gui::CClientFeltSkinsManager::instance(), CSkinsHolder::feltSkins());
        resetKind(gui::CClientTableBackgroundSkinsManager::instance(), CSkinsHolder::tableBackgroundSkins());
        resetKind(gui::CClientCardsSkinsManager::instance(), CSkinsHolder::cardsSkins());
        resetKind(gui::CClientCardBackSkinsManager::instance(), CSkinsHolder::cardBackSkins());
    }
    // Opens the options for a table, or for the lobby with key 0. From the lobby the themes tab
    // has to be chosen by hand; for a table the dialog is expected to open on it. The result is
    // null if that tab holds no themes page.
    CSkinsManagerDialog* openThemes(uint32_t tableId)
    {
        m_dialog = COptionsDialog::openOptions(tableId);
        if (tableId == 0)
            m_dialog->selectTab(COptionsDialog::kTabTableThemes);
        settle();
        return dynamic_cast<CSkinsManagerDialog*>(m_dialog->page(COptionsDialog::kTabTableThemes));
    }
    // Counts log lines that equal the given one in full. In "post 5 12 2" the middle number is the
    // table the save was for, with 0 for the lobby.
    size_t posts(const std::string& line) const
    {
        return static_cast<size_t>(std::count(m_log.begin(), m_log.end(), line));
    }
};

TEST_F(TableThemesTest, FromTheLobbyTheChoiceGoesToEveryTableIsStoredAndAnnounced)
{
    // A manager for table 7 exists before the save, to show that a choice for all tables reaches
    // it as well as the default one.
    gui::CClientFeltSkinsManager::instance().addManager(7);
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    // Opened from the lobby there is no current table, so the box for "this table" is disabled and
    // the one for all tables is set.
    EXPECT_FALSE(scl::WIN(&page->thisTableBox())->isEnabled());
    EXPECT_FALSE(page->thisTableBox().checkState());
    EXPECT_TRUE(page->allTablesBox().checkState());
    ASSERT_EQ(page->feltBoxes().size(), 2u);
    EXPECT_EQ(page->selectedFelt(), 0);
    page->feltBoxes()[1]->click();
    EXPECT_EQ(page->selectedFelt(), 1);
    // Nothing changes before OK.
    EXPECT_EQ(feltOf(gui::CClientFeltSkinsManager::instance(), 0), "base");
    ok();
    EXPECT_EQ(feltOf(gui::CClientFeltSkinsManager::instance(), 0), "blue");
    EXPECT_EQ(feltOf(gui::CClientFeltSkinsManager::instance(), 7), "blue");
    // All five keys are written although only the felt was changed, so a save from the lobby
    // stores the full set of choices.
    for (const char* key : kThemeKeys)
        EXPECT_TRUE(stored(key)) << key;
    EXPECT_EQ(Poker::cc::CAppSettings().getString("SelectedFeltSkin"), "skins/felt/blue");
    EXPECT_EQ(Poker::cc::CAppSettings().getString("SelectedCardsSkin"), "skins/cards/base");
    // One post stands for the whole save, however many kinds it loaded.
    EXPECT_EQ(posts("post 5 0 2"), 1u);
    EXPECT_TRUE(stored("CardsWithoutOverlapping"));
    EXPECT_TRUE(stored("HideAvatars"));
}

TEST_F(TableThemesTest, ForOneTableTheFirstSaveMakesItsManagersAndTheSecondReusesThem)
{
    // The suffix is "de" only while the page opens and while it saves, and is taken back in
    // between. If the new manager has "de" below, it was given the language during one of those
    // calls and not by the checks.
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CSkinsManagerDialog* page = openThemes(12);
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_dialog->currentTab(), COptionsDialog::kTabTableThemes);
    EXPECT_TRUE(scl::WIN(&page->thisTableBox())->isEnabled());
    EXPECT_TRUE(page->thisTableBox().checkState());
    page->feltBoxes()[1]->click();
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    ASSERT_TRUE(page->saveOptions());
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    auto& felts = gui::CClientFeltSkinsManager::instance();
    gui::CFeltSkinsManager* made = felts.getManager(12);
    // A pointer other than the default manager's proves that the table got a manager of its own.
    ASSERT_NE(made, felts.getManager(0));
    EXPECT_EQ(made->m_strings.suffix(), "de");
    EXPECT_EQ(feltOf(felts, 12), "blue");
    EXPECT_EQ(feltOf(felts, 0), "base");
    // The cards were not touched on the page, yet the table gets its own manager for them too.
    EXPECT_NE(gui::CClientCardsSkinsManager::instance().getManager(12),
              gui::CClientCardsSkinsManager::instance().getManager(0));
    // A choice for one table lives in that table's managers and must not become the stored default
    // for the others.
    EXPECT_FALSE(stored("SelectedFeltSkin"));
    EXPECT_EQ(posts("post 5 12 2"), 1u);

    // The second save goes back to the first felt. The manager must be the same object as before,
    // only with another skin loaded.
    page->feltBoxes()[0]->click();
    ASSERT_TRUE(page->saveOptions());
    EXPECT_EQ(felts.getManager(12), made);
    EXPECT_EQ(feltOf(felts, 12), "base");
    EXPECT_EQ(posts("post 5 12 2"), 2u);

    // Closed, the page sends the player back to the table it was opened for.
    ok();
    EXPECT_EQ(posts("front 12"), 1u);
}

TEST_F(TableThemesTest, ATableSkinsDefaultsMoveTheFeltOnlyWithinTheList)
{
    // The layout has two felts, so 0 is a valid default while 3 and -1 lie beyond either end. The
    // felt chosen by hand, 1, must survive those two.
    for (const auto& [felt, expected] :
         std::vector<std::pair<std::string, int>>{{"0", 0}, {"3", 1}, {"-1", 1}})
    {
        // The first edit sets the default felt under test. The second adds another table skin box,
        // because choosing a table skin again needs a different one to come from.
        CEditedSkin skin(
            {{"defaultFelt=\"0\"", "defaultFelt=\"" + felt + "\""},
             {"<st_felt_skin>", "<chk_table_skin2><pos abs=\"true\" x=\"16\" y=\"100\" w=\"280\" "
                                "h=\"8\"/><img src=\"radio.png\"/></chk_table_skin2><st_felt_skin>"}});
        CSkinsManagerDialog* page = openThemes(0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->tableSkinBoxes().size(), 2u);
        // The order matters: leave table skin 0, pick felt 1 by hand, then return to table skin 0
        // so that its defaults are applied over the manual choice. With a default of 0 the felt
        // moves from 1 to 0.
        page->tableSkinBoxes()[1]->click();
        page->feltBoxes()[1]->click();
        page->tableSkinBoxes()[0]->click();
        EXPECT_EQ(page->selectedFelt(), expected) << felt;
        // The page is built from the edited layout, so it must be destroyed before the next pass
        // edits the skin again and opens a new one.
        COptionsDialog::destroyInstance();
        settle();
    }
}

TEST_F(TableThemesTest, WithoutCardBackButtonsAnEmbeddedChooserDrivesThePreviewAndTheSave)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    // The layout offers card backs only through the embedded chooser.
    EXPECT_TRUE(page->kindButtons(CSelectSkinPanel::stCardBack).empty());
    // With no buttons for this kind the chooser is part of the page from the start. It supplies
    // both the selected index and the picture in the preview.
    CSelectSkinPanel* backs = page->embeddedPanel(CSelectSkinPanel::stCardBack);
    ASSERT_NE(backs, nullptr);
    EXPECT_FALSE(backs->isPopup());
    EXPECT_EQ(page->selectedIndex(CSelectSkinPanel::stCardBack), 0);
    EXPECT_FALSE(page->previewLayer(CSkinsManagerDialog::layerCardBack).images().isEmpty());

    // Card faces have picture buttons: the chooser is a popup that a second click closes.
    const auto& faces = page->kindButtons(CSelectSkinPanel::stCardFace);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(page->embeddedPanel(CSelectSkinPanel::stCardFace), nullptr);
    faces[0]->fireClicked();
    ASSERT_NE(page->popupPanel(), nullptr);
    EXPECT_TRUE(page->popupPanel()->isPopup());
    faces[0]->fireClicked();
    // The popup does not vanish within the click. qWaitFor keeps the event loop running until it
    // has gone, for five seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->popupPanel() == nullptr; }, 5000));

    // A choice in the popup shows that skin's button, closes the popup, and is saved.
    faces[0]->fireClicked();
    ASSERT_NE(page->popupPanel(), nullptr);
    ASSERT_EQ(page->popupPanel()->boxes().size(), 2u);
    page->popupPanel()->boxes()[1]->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->popupPanel() == nullptr; }, 5000));
    EXPECT_EQ(page->selectedIndex(CSelectSkinPanel::stCardFace), 1);
    // Of a kind's picture buttons only the one of the chosen skin is visible, so the first is
    // hidden once the second skin is selected.
    EXPECT_TRUE(scl::WIN(faces[0].get())->isHidden());
    ok();
    EXPECT_EQ(feltOf(gui::CClientCardsSkinsManager::instance(), 0), "classic");
}

TEST_F(TableThemesTest, AKindWithoutAnyControlHasNoChoiceAndKeepsItsSkin)
{
    // Card faces can be chosen through two buttons or a chooser panel. All three nodes are taken
    // out of the layout, which leaves the kind without a control.
    SkinEdits edits = CEditedLayout::without("btn_card_face1");
    for (const auto& e : CEditedLayout::without("btn_card_face2"))
        edits.push_back(e);
    for (const auto& e : CEditedLayout::without("select_card_face_skin_panel"))
        edits.push_back(e);
    CEditedSkin skin(edits);
    // The skin in use is deliberately not the first one. If the save treated "no choice" as index
    // 0, the cards would fall back to "base" and the last check would show it.
    gui::CClientCardsSkinsManager::instance().loadSkinAll(CSkinsHolder::cardsSkins().skins()[1].m_path);
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selectedIndex(CSelectSkinPanel::stCardFace), -1);
    EXPECT_TRUE(page->previewLayer(CSkinsManagerDialog::layerCardFaces).images().isEmpty());
    ASSERT_TRUE(page->saveOptions());
    EXPECT_EQ(feltOf(gui::CClientCardsSkinsManager::instance(), 0), "classic");
}

TEST_F(TableThemesTest, TheClientSkinsListShowsWhichSkinIsInUseAndWhichIsNoSkin)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    const auto& skins = CSkinsHolder::clientSkins().skins();
    ASSERT_EQ(page->skinsList().count(), static_cast<int>(skins.size()));
    ASSERT_GE(skins.size(), 2u);
    // The states are looked up by title and not by row. A title that is missing from the list
    // reads as 0, which fails against the expected 1 and 2.
    std::map<std::string, int> states;
    for (int row = 0; row < page->skinsList().count(); ++row)
        states[page->skinsList().itemText(row).toStdString()] = page->listState(row);
    EXPECT_EQ(states["Base"], 1);
    EXPECT_EQ(states["Classic"], 2);
    EXPECT_EQ(page->skinsList().currentRow(), 0);
}

// The names the page shows for the skins come from the skins' own texts in the player's language:
// the client skins' list and the picture buttons of the background and the card faces.
TEST_F(TableThemesTest, TheSkinsNamesAreShownInThePlayersLanguage)
{
    struct CCase
    {
        const char* language;
        const char* base;
        const char* classic;
    };
    for (const CCase& c : {CCase{"", "Base", "Classic"}, CCase{"de", "Basis", "Klassisch"}})
    {
        // Two sets of texts are involved, the program's bundle and the client skin's own strings.
        // Both are switched before the page opens, because it is the newly built page whose names
        // are checked.
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
        CSkinsManagerDialog* page = openThemes(0);
        ASSERT_NE(page, nullptr);
        std::vector<std::string> rows;
        for (int row = 0; row < page->skinsList().count(); ++row)
            rows.push_back(page->skinsList().itemText(row).toStdString());
        // Comparing the whole vector also fixes the number and the order of the rows.
        EXPECT_EQ(rows, (std::vector<std::string>{c.base, c.classic})) << c.language;
        const auto& faces = page->kindButtons(CSelectSkinPanel::stCardFace);
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_EQ(scl::WIN(faces[0].get())->text().toStdString(), c.base) << c.language;
        EXPECT_EQ(scl::WIN(faces[1].get())->text().toStdString(), c.classic) << c.language;
        const auto& backgrounds = page->kindButtons(CSelectSkinPanel::stBackground);
        ASSERT_FALSE(backgrounds.empty());
        EXPECT_EQ(scl::WIN(backgrounds[0].get())->text().toStdString(), c.base) << c.language;
        // An open page would be handed back with its old texts, so it is destroyed before the next
        // language is set.
        COptionsDialog::destroyInstance();
        settle();
    }
    // Both objects are shared by the whole test program, so the language is put back for the tests
    // that follow.
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    gui::CClientSkinsManager::instance().m_strings.setSuffix("");
}

// Each kind offers the skins installed for it, each once, and no choice beyond them: the page's
// boxes and buttons, the embedded chooser and the popup a kind's button opens.
TEST_F(TableThemesTest, EachKindOffersItsInstalledSkinsAndNoOtherChoice)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    m_dialog->showWindow(true);
    EXPECT_EQ(page->tableSkinBoxes().size(), CSkinsHolder::tableSkins().skins().size());
    EXPECT_EQ(page->feltBoxes().size(), CSkinsHolder::feltSkins().skins().size());
    // Ties a kind to the holder whose skins it should offer. The name only serves the failure
    // messages.
    struct CKind
    {
        CSelectSkinPanel::SkinType kind;
        const CSkinsHolder& installed;
        const char* name;
    };
    for (const CKind& k :
         {CKind{CSelectSkinPanel::stBackground, CSkinsHolder::tableBackgroundSkins(), "background"},
          CKind{CSelectSkinPanel::stCardFace, CSkinsHolder::cardsSkins(), "card faces"},
          CKind{CSelectSkinPanel::stCardBack, CSkinsHolder::cardBackSkins(), "card back"}})
    {
        const auto& skins = k.installed.skins();
        const auto& buttons = page->kindButtons(k.kind);
        const CSelectSkinPanel* chooser = page->embeddedPanel(k.kind);
        // A kind is offered in one of two ways. Without buttons the page must embed a chooser;
        // with buttons the chooser exists only after a click, and is fetched from popupPanel() in
        // the other branch.
        if (buttons.empty())
        {
            ASSERT_NE(chooser, nullptr) << k.name;
        }
        else
        {
            EXPECT_EQ(buttons.size(), skins.size()) << k.name;
            // The loop is bounded by both sizes because the check above reports a mismatch without
            // stopping the test.
            for (size_t i = 0; i < buttons.size() && i < skins.size(); ++i)
                EXPECT_EQ(scl::WIN(buttons[i].get())->text(), CSkinsHolder::shownTitle(skins[i])) << k.name;
            const int shown = page->selectedIndex(k.kind);
            ASSERT_GE(shown, 0) << k.name;
            // The button of the selected skin is the visible one, so this is the click a player
            // could make to open the popup.
            buttons[static_cast<size_t>(shown)]->fireClicked();
            chooser = page->popupPanel();
            ASSERT_NE(chooser, nullptr) << k.name;
        }
        EXPECT_EQ(chooser->boxes().size(), skins.size()) << k.name;
        // A box beyond the installed skins would show its bare text id.
        for (const auto& label : chooser->labels())
            EXPECT_FALSE(scl::WIN(label.get())->text().startsWith("dlg.")) << k.name;
        // Only a popup has to be closed. It must be gone before the next kind, or popupPanel()
        // could still return this one.
        if (chooser == page->popupPanel())
        {
            page->mousePressed(scl::CPoint(4, 4), true, false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->popupPanel() == nullptr; }, 5000)) << k.name;
        }
    }
}

TEST_F(TableThemesTest, WithoutClientSkinsNoPreviewIsDrawnAndOnlyTheCommonSettingsAreSaved)
{
    // An empty folder stands in for the content, so the reload leaves the holder without any
    // client skin.
    QTemporaryDir empty;
    CSkinsHolder::clientSkins().reload(lum::base::CStringUtf8(empty.path().toUtf8().constData()) + "/");
    CSkinsManagerDialog* page = openThemes(0);
    // The real skins are put back as soon as the page is built and before the first check, so a
    // failing check cannot leave the shared holder empty. The page keeps showing what it found
    // when it opened.
    CSkinsHolder::clientSkins().reload(lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->skinsList().count(), 0);
    EXPECT_TRUE(page->previewLayer(CSkinsManagerDialog::layerFelt).images().isEmpty());
    // One click on a theme choice and one on a common setting. After OK only the second may have
    // been stored.
    page->feltBoxes()[1]->click();
    page->hideAvatarsBox().click();
    ok();
    EXPECT_TRUE(storedBool("HideAvatars", false));
    EXPECT_FALSE(stored("SelectedFeltSkin"));
    EXPECT_EQ(feltOf(gui::CClientFeltSkinsManager::instance(), 0), "base");
    // With no theme saved there is nothing to announce either.
    EXPECT_EQ(posts("post 5 0 2"), 0u);
}

TEST_F(TableThemesTest, TheSkinsLogoSitsInTheMiddleOfItsPreview)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    const scl::CImageMatrix& felt = page->previewLayer(CSkinsManagerDialog::layerFelt).images();
    ASSERT_FALSE(felt.isEmpty());
    const QImage drawn = felt.cell(0, 0).qPixmap().toImage();
    // The expected picture is put together from the skin's files: its preview and the logo of its
    // parent, the sources the page's layer is compared with.
    const lum::base::CStringUtf8 folder = CSkinsHolder::feltSkins().skins()[0].m_path;
    const QImage preview(QString::fromStdString(CSkinsHolder::skinPreviewPath(folder).toStdString()));
    const QImage logo(QString::fromStdString(CSkinsHolder::skinParentLogoPath(folder).toStdString()));
    ASSERT_FALSE(preview.isNull());
    ASSERT_FALSE(logo.isNull());
    ASSERT_EQ(drawn.size(), preview.size());
    // The offset that centres the logo. A preview 300 wide with a logo of 100 puts the logo's left
    // edge at 100.
    const int x = (preview.width() - logo.width()) / 2;
    const int y = (preview.height() - logo.height()) / 2;
    // Where the logo has solid ink the preview shows the logo's pixel; its corners outside stay.
    int matched = 0;
    // Every fourth pixel in both directions is enough and keeps the test quick. Pixels that are
    // not fully opaque are left out, since drawing blends them with the felt.
    for (int ly = 0; ly < logo.height(); ly += 4)
        for (int lx = 0; lx < logo.width(); lx += 4)
            if (qAlpha(logo.pixel(lx, ly)) == 255)
            {
                EXPECT_EQ(drawn.pixel(x + lx, y + ly), logo.pixel(lx, ly)) << lx << "," << ly;
                ++matched;
            }
    // Without this a logo with hardly any opaque pixels would pass with nothing compared.
    EXPECT_GT(matched, 10);
    EXPECT_EQ(drawn.pixel(0, 0), preview.pixel(0, 0));
}

// The bottom layer of the preview is the table background itself, a ground that runs evenly across
// each row; only the kind's logo sits on it. A name written into the picture (it would stay in one
// language whatever the player's) breaks the rows it crosses.
TEST_F(TableThemesTest, ThePreviewsBackgroundLayerCarriesNoNameOverTheGround)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    const scl::CImageMatrix& ground = page->previewLayer(CSkinsManagerDialog::layerBackground).images();
    ASSERT_FALSE(ground.isEmpty());
    const QImage drawn = ground.cell(0, 0).qPixmap().toImage();
    const lum::base::CStringUtf8 folder = CSkinsHolder::tableBackgroundSkins().skins()[0].m_path;
    const QImage logo(QString::fromStdString(CSkinsHolder::skinParentLogoPath(folder).toStdString()));
    ASSERT_FALSE(logo.isNull());
    // The logo is taken to sit in the vertical middle, as it does in the other layers' previews.
    // Its rows are skipped because it breaks them legitimately.
    const int logoTop = (drawn.height() - logo.height()) / 2;
    // Clear of the rounded corners and the border.
    const int left = drawn.width() / 10;
    const int right = drawn.width() - left;
    // Two colours count as equal if no channel differs by more than 6, so slight texture in the
    // ground does not count as a break.
    const auto near = [](QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) <= 6 && std::abs(qGreen(a) - qGreen(b)) <= 6 &&
               std::abs(qBlue(a) - qBlue(b)) <= 6;
    };
    int rows = 0;
    int broken = 0;
    // A twentieth of the height is left out at the top and at the bottom. A picture 200 high is
    // examined from row 10 to row 189.
    for (int y = drawn.height() / 20; y < drawn.height() - drawn.height() / 20; ++y)
    {
        if (y >= logoTop && y < logoTop + logo.height())
            continue;
        ++rows;
        // Each row is compared with its own first pixel and not with the row above, so the ground
        // may change from top to bottom.
        const QRgb first = drawn.pixel(left, y);
        for (int x = left; x < right; ++x)
            if (!near(drawn.pixel(x, y), first))
            {
                // Only the first broken row is reported with its place. The others are just
                // counted, which keeps the output short when a whole word crosses the picture.
                if (broken++ == 0)
                    ADD_FAILURE() << "row " << y << " changes at x " << x;
                break;
            }
    }
    // Makes sure that enough rows were left after the skipping: a logo nearly as high as the
    // picture would otherwise let the test pass unseen.
    EXPECT_GT(rows, drawn.height() / 3);
    EXPECT_EQ(broken, 0);
}

TEST_F(TableThemesTest, TheFeltBoxesShowTheSkinsNamesAndTheProgressControlsStayHidden)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->feltBoxes().size(), 2u);
    EXPECT_EQ(scl::WIN(page->feltBoxes()[0].get())->text(), "Green");
    EXPECT_EQ(scl::WIN(page->feltBoxes()[1].get())->text(), "Blue");
    // The progress bar is made from the layout, hidden and without its text.
    ASSERT_TRUE(scl::WIN(&page->progressBar())->isWindow());
    EXPECT_EQ(scl::WIN(&page->progressBar())->ctrlID(), 46099);
    // The three progress controls exist after opening but stay hidden, so the page may use them
    // without making them first.
    EXPECT_TRUE(scl::WIN(&page->progressBar())->isHidden());
    EXPECT_FALSE(page->progressBar().isTextVisible());
    EXPECT_TRUE(scl::WIN(&page->statusLabel())->isHidden());
    EXPECT_TRUE(scl::WIN(&page->progressBackground())->isHidden());
}

TEST_F(TableThemesTest, AFeltBoxWithoutItsTextStaysWithoutText)
{
    // Puts a third felt box into the layout although two felts are installed. The box is made all
    // the same, but there is no skin whose title it could show.
    CEditedSkin skin(SkinEdits{{"<st_background_skin>",
                                "<chk_felt_skin3><pos abs=\"true\" x=\"16\" y=\"150\" w=\"132\" "
                                "h=\"8\"/><img src=\"radio.png\"/></chk_felt_skin3><st_background_skin>"}});
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->feltBoxes().size(), 3u);
    EXPECT_EQ(scl::WIN(page->feltBoxes()[1].get())->text(), "Blue");
    EXPECT_EQ(scl::WIN(page->feltBoxes()[2].get())->text(), "");
}

TEST_F(TableThemesTest, RunAloneThePageHasItsOwnSaveAndClose)
{
    // Opens the page as a window of its own, without the options dialog. It therefore needs its
    // own save and close buttons, which the checks below look for.
    CSkinsManagerDialog* page = CSkinsManagerDialog::showAlone();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isWindow());
    EXPECT_EQ(page->skinPath(), CSkinsManagerDialog::kAlonePath);
    EXPECT_EQ(page->tableKey(), 0u);
    // A second call returns the page already open and does not make another one for the same table
    // key.
    EXPECT_EQ(CSkinsManagerDialog::showAlone(), page) << "one page of all tables";
    scl::IButton* save = &page->saveButton();
    scl::IButton* close = &page->closeButton();
    ASSERT_TRUE(scl::WIN(save)->isWindow());
    ASSERT_TRUE(scl::WIN(close)->isWindow());
    EXPECT_EQ(scl::WIN(save)->ctrlID(), CSkinsManagerDialog::kSaveId);
    EXPECT_EQ(scl::WIN(close)->ctrlID(), 0);
    EXPECT_EQ(scl::WIN(save)->text(), "Save");
    EXPECT_FALSE(scl::WIN(&page->thisTableBox())->isEnabled());

    page->feltBoxes()[1]->click();
    // Here the page's own button saves at once, with no OK of a dialog in between, and leaves the
    // page open for further choices.
    save->fireClicked();
    EXPECT_EQ(feltOf(gui::CClientFeltSkinsManager::instance(), 0), "blue");
    EXPECT_EQ(posts("post 5 0 2"), 1u);
    EXPECT_TRUE(page->isWindow()) << "the save keeps the page open";

    close->fireClicked();
    // The page is looked up by its key until it is no longer found, because it leaves some time
    // after the click.
    EXPECT_TRUE(QTest::qWaitFor([] { return CSkinsManagerDialog::find(0) == nullptr; }, 5000))
        << "closed and gone";
    EXPECT_EQ(posts("front 0"), 1u) << "back to the lobby";
}

// What closes the chooser popup: a check box of the page, a press on the page, Escape on the popup,
// another window of the application taking the activation; a modal window does not.
TEST_F(TableThemesTest, ThePopupClosesOnTheRulesOfATransientChooser)
{
    CSkinsManagerDialog* page = openThemes(0);
    ASSERT_NE(page, nullptr);
    m_dialog->showWindow(true);
    const auto& faces = page->kindButtons(CSelectSkinPanel::stCardFace);
    ASSERT_FALSE(faces.empty());
    // Opens the popup through the first picture button and tells whether it is there right after
    // the click. Each section below starts with it, so the previous popup must have closed first.
    const auto open = [&]
    {
        faces[0]->fireClicked();
        return page->popupPanel() != nullptr;
    };
    const auto closed = [&] { return QTest::qWaitFor([&] { return page->popupPanel() == nullptr; }, 5000); };

    ASSERT_TRUE(open());
    page->hideAvatarsBox().click();
    EXPECT_TRUE(closed()) << "a check box";
    // The button that opened the popup must not stay pressed once the popup has closed by another
    // way.
    EXPECT_FALSE(faces[0]->isChecked());

    ASSERT_TRUE(open());
    page->mousePressed(scl::CPoint(4, 4), true, false);
    EXPECT_TRUE(closed()) << "a press on the page";

    ASSERT_TRUE(open());
    auto* popupWidget = qobject_cast<QWidget*>(page->popupPanel()->qObject());
    ASSERT_NE(popupWidget, nullptr);
    // The key goes to the popup's own widget, as it would for a player whose focus is in the
    // chooser.
    QTest::keyClick(popupWidget, Qt::Key_Escape);
    EXPECT_TRUE(closed()) << "Escape";
    EXPECT_EQ(page->selectedIndex(CSelectSkinPanel::stCardFace), 0) << "Escape chooses nothing";

    // The dialog's window loses the activation to another window of the application.
    auto* dialogWidget = qobject_cast<QWidget*>(m_dialog->qObject());
    ASSERT_NE(dialogWidget, nullptr);
    QWidget other;
    other.resize(80, 60);
    other.show();
    ASSERT_TRUE(open());
    // The dialog must hold the activation before it can lose it, so it is made active first and
    // the other window second.
    QApplication::setActiveWindow(dialogWidget);
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(closed()) << "another window active";
    // The dialog gets the activation back, so the next section starts from the same state as the
    // earlier ones.
    QApplication::setActiveWindow(dialogWidget);

    // No other window active (the application left): the popup stays.
    ASSERT_TRUE(open());
    page->windowDeactivated();
    QApplication::setActiveWindow(nullptr);
    page->windowDeactivated();
    // A close that was merely posted would be carried out here, so the check after it sees the
    // final state.
    settle();
    EXPECT_NE(page->popupPanel(), nullptr);
}

// --- the chooser -------------------------------------------------------------------------------

class SelectSkinPanelTest : public TableThemesTest
{
protected:
    // Runs before the base destructor, which destroys the dialog. The choosers sit on a page of
    // that dialog and are destroyed while the page still exists.
    ~SelectSkinPanelTest() override
    {
        for (Poker::gui::IPokerPanel* panel : m_panels)
            Poker::gui::IPokerDialog::destroyPanel(panel);
        settle();
    }
    // A chooser placed on the themes page of the lobby, recording its choices.
    CSelectSkinPanel* place(CSelectSkinPanel::SkinType kind, unsigned long selected, bool popup)
    {
        // The page is opened by the first call and shared by later ones, so one test can place
        // several choosers on it.
        if (m_page == nullptr)
            m_page = openThemes(0);
        EXPECT_NE(m_page, nullptr);
        auto* panel = new CSelectSkinPanel(
            &m_session, &m_pump, m_page,
            [this](CSelectSkinPanel::SkinType k, unsigned long i)
            {
                m_chosen.emplace_back(k, i);
                // Notes whether the chooser was still open at the moment of the callback. The null
                // check covers a call made before m_panel is set.
                m_openAtCallback = m_panel != nullptr && m_panel->isWindow() && !m_panel->isClosing();
            },
            kind, selected, popup);
        // Remembered before the panel is created on the page, so the callback can already look at
        // it. It refers to the chooser placed last.
        m_panel = panel;
        m_page->createPanel(
            m_page, [panel]() -> gui::IPokerPanel* { return panel; }, false, true);
        m_panels.push_back(panel);
        return panel;
    }
    // The choices of all choosers in the order they were made, each with its kind and the index of
    // the skin.
    std::vector<std::pair<CSelectSkinPanel::SkinType, unsigned long>> m_chosen;
    bool m_openAtCallback = false;
    CSelectSkinPanel* m_panel = nullptr;
    CSkinsManagerDialog* m_page = nullptr;
    std::vector<Poker::gui::IPokerPanel*> m_panels;
};

TEST_F(SelectSkinPanelTest, SelectIndexIgnoresPositionsOutsideTheBoxes)
{
    CSelectSkinPanel* panel = place(CSelectSkinPanel::stCardFace, 0, false);
    ASSERT_TRUE(panel->isWindow());
    ASSERT_EQ(panel->boxes().size(), 2u);
    // The two positions just outside the valid range of 0 to 1. Both must leave the index and the
    // marked box as they were.
    for (int index : {-1, 2})
    {
        panel->selectIndex(index);
        EXPECT_EQ(panel->selectedIndex(), 0u) << index;
        EXPECT_TRUE(panel->boxes()[0]->checkState()) << index;
    }
    panel->selectIndex(1);
    EXPECT_EQ(panel->selectedIndex(), 1u);
    EXPECT_FALSE(panel->boxes()[0]->checkState());
    EXPECT_TRUE(panel->boxes()[1]->checkState());
    // selectIndex() sets the mark without calling back, so a page can use it to bring a chooser in
    // line without hearing its own change as a choice.
    EXPECT_TRUE(m_chosen.empty());
}

TEST_F(SelectSkinPanelTest, LabelsWithoutTextsShowTheSkinsTitles)
{
    CSelectSkinPanel* panel = place(CSelectSkinPanel::stCardFace, 1, false);
    ASSERT_EQ(panel->labels().size(), 2u);
    EXPECT_EQ(scl::WIN(panel->labels()[0].get())->text(), "Base");
    EXPECT_EQ(scl::WIN(panel->labels()[1].get())->text(), "Classic");
    EXPECT_TRUE(panel->boxes()[1]->checkState());
    // This chooser takes its titles for backgrounds from the client background skins, not from the
    // table backgrounds.
    CSelectSkinPanel* backgrounds = place(CSelectSkinPanel::stBackground, 0, false);
    ASSERT_EQ(backgrounds->labels().size(), 1u);
    EXPECT_EQ(scl::WIN(backgrounds->labels()[0].get())->text(),
              CSkinsHolder::clientBackgroundSkins().skins()[0].m_title);
}

TEST_F(SelectSkinPanelTest, APopupClosesAfterItsCallbackAndAnEmbeddedOneStays)
{
    CSelectSkinPanel* popup = place(CSelectSkinPanel::stCardFace, 0, true);
    // The test tells the popup that it has been shown, since it was placed directly and not opened
    // through a button.
    popup->PanelShown();
    popup->boxes()[1]->click();
    ASSERT_EQ(m_chosen.size(), 1u);
    EXPECT_EQ(m_chosen[0].first, CSelectSkinPanel::stCardFace);
    EXPECT_EQ(m_chosen[0].second, 1u);
    // The callback comes first and the closing after it, so the receiver may still use the popup
    // while it handles the choice.
    EXPECT_TRUE(m_openAtCallback);
    EXPECT_TRUE(popup->isClosing());

    CSelectSkinPanel* embedded = place(CSelectSkinPanel::stCardFace, 0, false);
    embedded->boxes()[1]->click();
    // A press inside an embedded chooser neither chooses nor closes it: the count grows from 1 to
    // 2 through the click alone.
    embedded->mousePressed(scl::CPoint(1, 1), true, false);
    EXPECT_EQ(m_chosen.size(), 2u);
    EXPECT_FALSE(embedded->isClosing());
}

TEST_F(SelectSkinPanelTest, AMissingNodeLeavesThePanelWithoutBoxes)
{
    // The layout is edited before place(), because that call opens the page and builds the chooser
    // from the current skin.
    CEditedSkin skin(CEditedLayout::without("chk_skin1"));
    CSelectSkinPanel* panel = place(CSelectSkinPanel::stCardBack, 0, false);
    EXPECT_TRUE(panel->boxes().empty());
}

// --- the switcher ------------------------------------------------------------------------------

TEST(TableSkinSwitcher, TellsTheScopeAfterClosing)
{
    bool loggedIn = true;
    CSession session;
    session.m_loggedIn = &loggedIn;
    Poker::cc::CNotificationPump pump(&session, false);

    // Each case says whether all tables are chosen, whether the dialog is confirmed, the result
    // expected from doModal, and whether the choice applies to the current table.
    struct
    {
        bool allTables;
        bool confirm;
        int result;
        bool current;
    } cases[] = {
        {false, true, 1, true}, {false, false, 0, true}, {true, false, 0, false}, {true, true, 1, false}};
    for (const auto& c : cases)
    {
        Poker::forms::CTableSkinSwitcherDialog dialog(&session, &pump);
        bool startedChecked = false;
        // doModal() does not return until the dialog has closed, so the clicks are queued
        // beforehand. The timer fires once the dialog's own event loop is running.
        QTimer::singleShot(0,
                           [&]
                           {
                               startedChecked = dialog.currentTableBox().checkState();
                               if (c.allTables)
                                   dialog.allTablesBox().click();
                               (c.confirm ? dialog.okButton() : dialog.cancelButton()).click();
                           });
        EXPECT_EQ(dialog.doModal(nullptr), c.result);
        EXPECT_TRUE(startedChecked);
        // The scope is read after closing and follows the boxes even if the dialog was cancelled:
        // with all tables chosen and then Cancel, the result is 0 and the scope is still "all".
        EXPECT_EQ(dialog.applyToCurrentTable(), c.current);
    }
}

} // namespace optionstest

// --- the skin selection grid -------------------------------------------------------------------

namespace optionstest
{

using Poker::forms::CSkinSelectionPanel;

// The grid kept by its host after it has closed.
class CKeptGrid : public CSkinSelectionPanel
{
public:
    CKeptGrid(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, bool table,
              bool cards)
        : CSkinSelectionPanel(session, pump, table, cards, nullptr)
    {
        // Normally a closed panel deletes itself. Keeping it lets the tests ask a panel that has
        // left for its state, while the host stays responsible for removing it.
        m_deleteOnClose = false;
    }
};

// Places the grid in a host window of its own and not in the options dialog. It inherits the reset
// of the skins from the base.
class SkinSelectionGridTest : public TableThemesTest
{
protected:
    // The session and the pump are members of the base, so they exist before the host is built
    // with them and are destroyed after it.
    SkinSelectionGridTest() : m_host(0, &m_session, &m_pump) {}
    CSkinSelectionPanel* place(bool tableVariant, bool cards)
    {
        return dynamic_cast<CSkinSelectionPanel*>(
            m_host.addPanel([&]() -> Poker::gui::IPokerPanel*
                            { return new CKeptGrid(&m_session, &m_pump, tableVariant, cards); }));
    }
    // The grid's cell click, then the posted leaving of the panel.
    void clickCell(CSkinSelectionPanel& panel, int index)
    {
        // Turns a running index into a row and a column. Index 1 is row 1, column 0 in a grid of
        // one column, but row 0, column 1 in a grid of two.
        const int columns = panel.listViewColumnCount(&panel.grid());
        panel.listViewCellClicked(&panel.grid(), index / columns, index % columns, Poker::scl::CPoint(4, 4));
        settle();
    }
    // The panel has left (its slide out ended).
    static bool left(CSkinSelectionPanel& panel)
    {
        // Leaving takes time because the panel slides out, so either sign of its end is accepted
        // within five seconds.
        return QTest::qWaitFor([&] { return !panel.isWindow() || panel.isHidden(); }, 5000);
    }

    kavtest::CHostWindow m_host;
};

TEST_F(SkinSelectionGridTest, EachOfTheFourNodesLoadsItsGrid)
{
    // The first flag changes the node the layout is read from, the second changes what is offered
    // as well: one background or two card faces.
    const struct
    {
        bool table;
        bool cards;
        const char* path;
        int cells;
    } cases[] = {{false, false, "/skin_selection_panel", 1},
                 {false, true, "/skin_cards_selection_panel", 2},
                 {true, false, "/skin_selection_table_panel", 1},
                 {true, true, "/skin_cards_selection_table_panel", 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CSkinSelectionPanel::skinPathFor(c.table, c.cards), c.path);
        CSkinSelectionPanel* panel = place(c.table, c.cards);
        ASSERT_NE(panel, nullptr) << c.path;
        ASSERT_TRUE(scl::WIN(&panel->grid())->isWindow()) << c.path;
        EXPECT_EQ(panel->listViewRowCount(&panel->grid()), c.cells) << c.path;
        EXPECT_EQ(panel->selectedIndex(), 0) << c.path;
        scl::CTouchedListViewCellData marked;
        // Cell 0 is the selected one in every case, as checked above, so it is the cell to ask for
        // both the picture and the mark.
        panel->listViewCellData(&panel->grid(), 0, 0, false, marked);
        EXPECT_FALSE(marked.leftImage.isEmpty()) << c.path;
        EXPECT_FALSE(marked.rightImage.isEmpty()) << c.path;
        // Card faces show their title next to the picture, backgrounds do not.
        EXPECT_EQ(marked.leftText.empty(), !c.cards) << c.path;
        m_host.removePanel(panel);
    }
}

TEST_F(SkinSelectionGridTest, TheMarkedPictureOrNoClickAppliesNothing)
{
    CSkinSelectionPanel* panel = place(false, true);
    ASSERT_NE(panel, nullptr);
    clickCell(*panel, 0);
    EXPECT_EQ(panel->selectedIndex(), 0);
    EXPECT_FALSE(panel->isClosing()) << "a click on the marked picture keeps the panel";
    // Closes the panel without a new choice. The checks after it wait until the panel has left,
    // since a choice would be applied on the way out.
    panel->ClosePanel(0);
    EXPECT_TRUE(left(*panel));
    EXPECT_EQ(posts("post 5 0 5"), 0u);
    EXPECT_EQ(feltOf(gui::CClientCardsSkinsManager::instance(), 0), "base");
    EXPECT_FALSE(stored("SelectedCardsSkin"));
}

TEST_F(SkinSelectionGridTest, CardFacesGoToEveryManagerWithTheirTitlesShown)
{
    // A second manager, to show that the grid loads the choice into the managers of tables as well
    // as the default one.
    gui::CClientCardsSkinsManager::instance().addManager(9);
    CSkinSelectionPanel* panel = place(false, true);
    ASSERT_NE(panel, nullptr);
    scl::CTouchedListViewCellData second;
    const int columns = panel->listViewColumnCount(&panel->grid());
    panel->listViewCellData(&panel->grid(), 1 / columns, 1 % columns, false, second);
    EXPECT_EQ(second.leftText, "Classic");
    clickCell(*panel, 1);
    EXPECT_EQ(panel->selectedIndex(), 1);
    EXPECT_TRUE(left(*panel));
    EXPECT_EQ(feltOf(gui::CClientCardsSkinsManager::instance(), 0), "classic");
    EXPECT_EQ(feltOf(gui::CClientCardsSkinsManager::instance(), 9), "classic");
    EXPECT_EQ(Poker::cc::CAppSettings().getString("SelectedCardsSkin"), "skins/cards/classic");
    // The choice is loaded into two managers but announced once, with key 0.
    EXPECT_EQ(posts("post 5 0 5"), 1u);
}

TEST_F(SkinSelectionGridTest, ATableBackgroundAlsoMovesTheLobbyBackgroundFirst)
{
    // A second table background (and none for the lobby beyond its base): the lobby keeps its last.
    QTemporaryDir content;
    const QString root = content.path();
    ASSERT_TRUE(QDir().mkpath(root + "/skins/table_background/base"));
    ASSERT_TRUE(QDir().mkpath(root + "/skins/table_background/dusk"));
    ASSERT_TRUE(QDir().mkpath(root + "/skins/client_background/base"));
    ASSERT_TRUE(QDir().mkpath(root + "/skins/client_background/night"));
    const QString base = QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/";
    // The second folder of each kind gets copies of the base skin's files. The two skins differ in
    // nothing but the folder name, so the checks below go by that.
    for (const char* kind : {"table_background", "client_background"})
        for (const char* file : {"description.xml", "res.xml", "strings.txt"})
        {
            QFile::copy(base + kind + "/base/" + file, root + "/skins/" + kind + "/base/" + file);
            QFile::copy(base + kind + "/base/" + file,
                        root + "/skins/" + kind +
                            (QString(kind) == "table_background" ? "/dusk/" : "/night/") + file);
        }
    const lum::base::CStringUtf8 folder(QString(root + "/").toUtf8().constData());
    // Both holders now list only the temporary folders. From here until the reload at the end the
    // shared skins are not the real ones.
    CSkinsHolder::tableBackgroundSkins().reload(folder);
    CSkinsHolder::clientBackgroundSkins().reload(folder);
    // The managers have to use skins from the new lists before the grid is built, so that it finds
    // its current picture at index 0.
    gui::CClientTableBackgroundSkinsManager::instance().loadSkinAll(
        CSkinsHolder::tableBackgroundSkins().skins()[0].m_path);
    gui::CClientBackgroundSkinsManager& lobby = gui::CClientBackgroundSkinsManager::instance();
    // The lobby's background is not part of the fixture's reset, so its path is kept for the end
    // of the test.
    const lum::base::CStringUtf8 lobbyBefore = lobby.skinPath();
    lobby.loadSkin(CSkinsHolder::clientBackgroundSkins().skins()[0].m_path);

    CSkinSelectionPanel* panel = place(false, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->listViewRowCount(&panel->grid()), 2);
    clickCell(*panel, 1);
    EXPECT_TRUE(left(*panel));
    EXPECT_EQ(feltOf(gui::CClientTableBackgroundSkinsManager::instance(), 0), "dusk");
    // The lobby moves along with the table background by position: index 1 was clicked, so the
    // lobby takes its own second skin.
    EXPECT_EQ(QDir(QString::fromUtf8(lobby.skinPath().c_str())).dirName().toStdString(), "night");
    const auto first = std::find(m_log.begin(), m_log.end(), "post 5 0 1");
    const auto second = std::find(m_log.begin(), m_log.end(), "post 5 0 3");
    // Both posts must have been found before their places are compared, because a missing one
    // would be at the end of the log and make the order meaningless.
    ASSERT_NE(first, m_log.end());
    ASSERT_NE(second, m_log.end());
    EXPECT_LT(first, second) << "the lobby background is announced first";

    // The grid goes before the lists it was built from are replaced. The holders are then reloaded
    // before the fixture's reset, which takes the first skin of each, and before the temporary
    // folder disappears.
    m_host.removePanel(panel);
    CSkinsHolder::tableBackgroundSkins().reload(lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/");
    CSkinsHolder::clientBackgroundSkins().reload(lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/");
    lobby.loadSkin(lobbyBefore);
}

} // namespace optionstest
