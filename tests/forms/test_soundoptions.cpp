// The sound page and its rows: the live switch and master volume, saving and the reset, the
// previews through a recording media player and the player's own files.
#include "optionsfixture.h"
#include "recordingfiledialog.h"

#include "clientcore/media/csoundprovider.h"
#include "forms/formskin.h"
#include "forms/options/ccustomsoundoptionspanel.h"
#include "forms/options/csoundoptionspanel.h"
#include "forms/options/csystemsettingspanel.h"
#include "forms/options/ctablesettingspanel.h"
#include "forms/scrollable/iscrollablecontentcontainerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"

#include <QWidget>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::cc::CSoundProviderBase;
using Poker::forms::CCustomSoundOptionsPanel;
using Poker::forms::COptionsDialog;
using Poker::forms::CSoundOptionsPanel;
using Poker::scl::WIN;

namespace
{

struct CPlayed
{
    std::string path;
    int volume;
};

class CRecordingPlayer : public Poker::cc::ISoundPlayer
{
public:
    explicit CRecordingPlayer(std::vector<CPlayed>& played) : m_played(played) {}
    bool play(const CStringUtf8& path, int volume) override
    {
        m_played.push_back({path.toStdString(), volume});
        return true;
    }
    bool isFinished() const override { return true; }

private:
    std::vector<CPlayed>& m_played;
};

bool visibleNow(Poker::scl::IWindow* window)
{
    auto* w = qobject_cast<QWidget*>(window->qObject());
    return w && !w->isHidden();
}

} // namespace

class SoundOptions : public COptionsTest
{
protected:
    SoundOptions()
    {
        CSoundProviderBase::setMuted(false);
        CSoundProviderBase::setMasterVolume(100);
        CSoundOptionsPanel::setPlayerFactory([this] { return std::make_unique<CRecordingPlayer>(m_played); });
    }
    ~SoundOptions() override
    {
        CSoundOptionsPanel::setPlayerFactory({});
        CSoundProviderBase::setMuted(false);
        CSoundProviderBase::setMasterVolume(100);
    }
    CSoundOptionsPanel* open()
    {
        return COptionsTest::open<CSoundOptionsPanel>(COptionsDialog::kTabSoundSettings);
    }
    CCustomSoundOptionsPanel* row(CSoundOptionsPanel* page, const char* name)
    {
        for (CCustomSoundOptionsPanel* r : page->rows())
            if (r->entry()->name == name)
                return r;
        return nullptr;
    }
    void close(bool accept)
    {
        (accept ? m_dialog->okButton() : m_dialog->cancelButton())->fireClicked();
        settle();
    }

    std::vector<CPlayed> m_played;
};

TEST_F(SoundOptions, TwentyFiveRowsInTheTablesOrderWithoutTheErrorSound)
{
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->rowsContainer(), nullptr);
    const std::vector<std::string> expected{
        "smallblind",    "bigblind",      "wait-bb",       "fold",          "check",
        "call",          "bet",           "raise",         "show",          "muck",
        "hide",          "ante",          "bringin",       "fold-show",     "pass",
        "yourturn",      "movecard",      "movemoney",     "away",          "congratulation",
        "tablewarning1", "tablewarning2", "pot-to-player", "change-active", "gamechange"};
    std::vector<std::string> names;
    int y = -1;
    for (CCustomSoundOptionsPanel* r : page->rows())
    {
        names.push_back(r->entry()->name.toStdString());
        EXPECT_GT(r->position().y, y);
        y = r->position().y;
    }
    EXPECT_EQ(names, expected);
    // The rows live in the container's content, which scrolls.
    auto* container = dynamic_cast<Poker::forms::IScrollableContentContainerPanel*>(page->rowsContainer());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(WIN(page->rows()[0])->parentWindow(false),
              dynamic_cast<Poker::scl::IWindow*>(container->contentPanel()));
    EXPECT_EQ(WIN(row(page, "fold")->enabledBox())->text(),
              Poker::forms::clientStrings().getText("dlg.options.sound.chk-fold"));
}

TEST_F(SoundOptions, SoundsOffDisablesAllButACustomRowsResetAndCancelTurnsThemOn)
{
    Poker::cc::CAppSettings().setBool(CSoundProviderBase::customKey("fold", "custom"), true);
    Poker::cc::CAppSettings().setString(CSoundProviderBase::customKey("fold", "path"), "/tmp/fold.wav");
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    page->enabledBox()->setCheckState(false, true);
    EXPECT_TRUE(CSoundProviderBase::isMuted());
    EXPECT_FALSE(WIN(page->masterVolumeSlider())->isEnabled());
    EXPECT_FALSE(WIN(page->masterVolumeCaption())->isEnabled());
    EXPECT_FALSE(WIN(page->customSoundsCaption())->isEnabled());
    for (CCustomSoundOptionsPanel* r : page->rows())
    {
        EXPECT_FALSE(WIN(r->enabledBox())->isEnabled());
        EXPECT_FALSE(WIN(r->volumeSlider())->isEnabled());
        EXPECT_FALSE(WIN(r->playButton())->isEnabled());
        EXPECT_EQ(WIN(r->resetButton())->isEnabled(), r->entry()->name == "fold")
            << r->entry()->name.toStdString();
    }
    close(false);
    EXPECT_FALSE(CSoundProviderBase::isMuted());
}

TEST_F(SoundOptions, TheSliderIsLiveAndCancelRestoresIt)
{
    CSoundProviderBase::setMasterVolume(80);
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->masterVolumeSlider()->value(), 80);
    page->masterVolumeSlider()->setValue(30);
    page->trackBarValueChanged(page->masterVolumeSlider(), 30);
    EXPECT_EQ(CSoundProviderBase::masterVolume(), 30);
    close(false);
    EXPECT_EQ(CSoundProviderBase::masterVolume(), 80);
    EXPECT_FALSE(stored("Sounds/MasterVolume"));
}

TEST_F(SoundOptions, AcceptWritesEveryRowAndAnnounces)
{
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    CCustomSoundOptionsPanel* fold = row(page, "fold");
    fold->volumeSlider()->setValue(40);
    fold->trackBarValueChanged(fold->volumeSlider(), 40);
    fold->enabledBox()->setCheckState(false, true);
    page->trackBarValueChanged(page->masterVolumeSlider(), 55);
    page->enabledBox()->setCheckState(false, true);
    m_log.clear();
    close(true);
    Poker::cc::CAppSettings settings;
    EXPECT_EQ(settings.getInt("Sounds/Custom/fold/volume", 0), 40);
    EXPECT_FALSE(settings.getBool("Sounds/Custom/fold/enabled", true));
    EXPECT_FALSE(settings.getBool("Sounds/Custom/fold/custom", true));
    EXPECT_TRUE(settings.contains("Sounds/Custom/fold/path"));
    EXPECT_EQ(settings.getInt("Sounds/MasterVolume", 0), 55);
    EXPECT_FALSE(settings.getBool("Sound", true));
    EXPECT_TRUE(contains("setSound 0"));
    EXPECT_TRUE(contains("post 76 0 0"));
    EXPECT_TRUE(CSoundProviderBase::isMuted());
}

TEST_F(SoundOptions, ResetYesRemovesTheSoundsGroupEvenWhenCancelled)
{
    Poker::cc::CAppSettings().setInt("Sounds/Custom/fold/volume", 20);
    Poker::cc::CAppSettings().setInt("Sounds/MasterVolume", 40);
    CSoundProviderBase::setMasterVolume(40);
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(row(page, "fold")->volumeSlider()->value(), 20);
    m_boxes.setAccept(false);
    Poker::scl::IButton* reset =
        dynamic_cast<Poker::scl::IButton*>(WIN(page)->findChildWindow(CSoundOptionsPanel::kResetId));
    ASSERT_NE(reset, nullptr);
    reset->fireClicked();
    EXPECT_TRUE(stored("Sounds/MasterVolume"));
    m_boxes.setAccept(true);
    m_log.clear();
    reset->fireClicked();
    EXPECT_FALSE(stored("Sounds/MasterVolume"));
    EXPECT_FALSE(stored("Sounds/Custom/fold/volume"));
    EXPECT_EQ(row(page, "fold")->volumeSlider()->value(), 100);
    EXPECT_EQ(page->masterVolumeSlider()->value(), 100);
    EXPECT_TRUE(contains("post 76 0 0"));
    close(false);
    EXPECT_EQ(CSoundProviderBase::masterVolume(), 100);
    EXPECT_FALSE(stored("Sounds/MasterVolume"));
}

TEST_F(SoundOptions, PreviewsFollowTheRowAndTheProcessState)
{
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    CCustomSoundOptionsPanel* fold = row(page, "fold");
    ASSERT_FALSE(page->provider().soundFiles().empty());
    fold->trackBarValueChanged(fold->volumeSlider(), 1);
    fold->playButton()->fireClicked();
    ASSERT_EQ(m_played.size(), 1u);
    EXPECT_EQ(m_played[0].volume, 1);
    fold->enabledBox()->setCheckState(false, true);
    fold->buttonClicked(fold->playButton());
    EXPECT_EQ(m_played.size(), 1u);
    fold->enabledBox()->setCheckState(true, true);
    page->enabledBox()->setCheckState(false, true);
    fold->buttonClicked(fold->playButton());
    EXPECT_EQ(m_played.size(), 1u);
}

TEST_F(SoundOptions, AChosenFileShowsTheMarkedButtonAndResetKeepsThePath)
{
    kavtest::CRecordingFileDialog files;
    CSoundOptionsPanel* page = open();
    ASSERT_NE(page, nullptr);
    CCustomSoundOptionsPanel* check = row(page, "check");
    EXPECT_TRUE(visibleNow(WIN(check->browseButton())));
    EXPECT_FALSE(visibleNow(WIN(check->markedBrowseButton())));
    EXPECT_FALSE(WIN(check->resetButton())->isEnabled());

    check->browseButton()->fireClicked();
    settle();
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_FALSE(check->entry()->custom);

    files.answer = "/home/vega/sounds/knock.wav";
    check->browseButton()->fireClicked();
    settle();
    EXPECT_TRUE(check->entry()->custom);
    EXPECT_EQ(check->entry()->path, "/home/vega/sounds/knock.wav");
    EXPECT_TRUE(visibleNow(WIN(check->markedBrowseButton())));
    EXPECT_FALSE(visibleNow(WIN(check->browseButton())));
    EXPECT_EQ(Poker::scl::CTRL(check->markedBrowseButton())->toolTip(), "knock.wav");
    EXPECT_TRUE(WIN(check->resetButton())->isEnabled());

    check->resetButton()->fireClicked();
    settle();
    EXPECT_FALSE(check->entry()->custom);
    EXPECT_EQ(check->entry()->path, "/home/vega/sounds/knock.wav");
    EXPECT_TRUE(visibleNow(WIN(check->browseButton())));
}

// "Play sounds" is the Sound that the table and system pages show: a click shows on both, open or
// made after it, and OK stores that one value whichever page saves last; Cancel keeps the stored.
TEST_F(SoundOptions, PlaySoundsIsTheSoundTheTableAndSystemPagesShow)
{
    const auto tableSound = [this]
    {
        auto* page = dynamic_cast<Poker::forms::CTableSettingsPanel*>(
            m_dialog->page(COptionsDialog::kTabTableSettings));
        return page != nullptr ? page->box(Poker::forms::CTableSettingsPanel::kSound) : nullptr;
    };
    const auto systemSound = [this]
    {
        auto* page = dynamic_cast<Poker::forms::CSystemSettingsPanel*>(
            m_dialog->page(COptionsDialog::kTabSystemSettings));
        return page != nullptr ? page->soundBox() : nullptr;
    };
    for (bool accept : {true, false})
    {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        Poker::cc::CAppSettings().setBool("Sound", true);
        m_options.setSound(true);
        CSoundProviderBase::setMuted(false);
        // The sound page is made after the table page, the system page after the click.
        CSoundOptionsPanel* page = open();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(tableSound(), nullptr);
        ASSERT_TRUE(tableSound()->checkState());
        page->enabledBox()->setCheckState(false, true);
        EXPECT_FALSE(tableSound()->checkState()) << "the table page's Sound";
        m_dialog->selectTab(COptionsDialog::kTabSystemSettings);
        ASSERT_NE(systemSound(), nullptr);
        EXPECT_FALSE(systemSound()->checkState()) << "the system page made after the click";
        close(accept);
        EXPECT_EQ(Poker::cc::CAppSettings().getBool("Sound", !accept), !accept);
        EXPECT_EQ(m_options.values().sound, !accept);
        EXPECT_EQ(CSoundProviderBase::isMuted(), accept);
    }
}
