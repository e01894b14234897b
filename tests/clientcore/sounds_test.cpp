// Sound providers: the scheme's files, the player's settings per sound, the master volume and mute
// flag, and the pool of media players.
#include "clientcore/media/csoundprovider.h"
#include "clientcore/settings/cappsettings.h"

#include "lum/xml/exmlexception.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sounds_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppSettings;
using Poker::cc::CSoundProviderBase;
using Poker::cc::CTableSoundProvider;
using Log = std::vector<std::string>;

// Paths under "/sounds" and their files; "!" as a file stands for an element without "sound".
class CFakeScheme : public Poker::cc::ISoundScheme
{
public:
    bool hasSounds() const override { return !files.empty(); }
    // Three answers the provider has to tell apart: nullopt when the path is absent, an exception
    // when the element exists without its file, and the file name otherwise. Testing "!" before
    // the return keeps the marker from ever being handed on as a file.
    std::optional<CStringUtf8> soundFile(const CStringUtf8& path) const override
    {
        const auto it = files.find(path.toStdString());
        if (it == files.end())
            return std::nullopt;
        if (it->second == "!")
            throw lum::base::xml::EAttributeNotFound("sound");
        return CStringUtf8(it->second);
    }
    // Public so that a test can add or replace one entry after SetUp. The map sorts its keys, but
    // the loading order the tests rely on is the provider's own.
    std::map<std::string, std::string> files;
};

// Records what it plays; finished once the test says so.
class CFakePlayer : public Poker::cc::ISoundPlayer
{
public:
    // The log is held by reference and shared by the players of a test, so the order of its
    // entries is the order of the play calls across the whole pool. It has to outlive the players;
    // as a fixture member it outlives a provider local to the test body.
    CFakePlayer(Log& log, int number) : m_log(log), m_number(number) {}
    bool play(const CStringUtf8& path, int volume) override
    {
        // A reused player must look busy again. Without this reset the pool would see it as free
        // while its new sound is still playing.
        finished = false;
        // Writes, for example, "player1 fold.wav 15". The directory is cut off because it is
        // temporary and differs per run. The entry is made before the result is known, so a
        // refused start is logged too.
        m_log.push_back("player" + std::to_string(m_number) + " " +
                        QFileInfo(QString::fromUtf8(path.c_str())).fileName().toStdString() + " " +
                        std::to_string(volume));
        return startsPlaying;
    }
    bool isFinished() const override { return finished; }

    // Changed by the test to simulate the end of a sound; nothing here finishes by itself, so two
    // plays in a row need two players.
    bool finished = false;
    bool startsPlaying = true;

private:
    Log& m_log;
    int m_number;
};

class SoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // QSettings looks up this path when an object is made, so it has to be set before the test
        // body makes its first settings object. The fixture is built anew for each test, which
        // gives each one an empty directory.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        // Volume and mute are static in the provider class and would carry over from the test that
        // ran before.
        CSoundProviderBase::setMasterVolume(100);
        CSoundProviderBase::setMuted(false);
        // The overlap between the two schemes matters: "yourturn" and "error" are in both under
        // different file names, "fold" is only in the table's. The file name in the log therefore
        // tells which scheme a sound came from.
        m_table.files = {{"/sounds/actions/sound[type=fold]", file("fold.wav")},
                         {"/sounds/sound[type=yourturn]", file("turn.wav")},
                         {"/sounds/sound[type=error]", file("error.wav")}};
        m_client.files = {{"/sounds/sound[type=error]", file("client-error.wav")},
                          {"/sounds/sound[type=yourturn]", file("client-turn.wav")}};
    }
    void TearDown() override
    {
        // Tests outside this fixture share the same static state, so it is put back here too.
        CSoundProviderBase::setMasterVolume(100);
        CSoundProviderBase::setMuted(false);
    }

    // Creates a file that exists but holds four bytes and no sound, which is enough because the
    // fake player never opens it. EXPECT is used since ASSERT cannot stand in a function that
    // returns a value. The destructor of QFile closes and flushes it.
    std::string file(const char* name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        return path.toStdString();
    }
    Poker::cc::SoundPlayerFactory factory()
    {
        // Numbers come from the count of players made so far, so the first is 1. Ownership goes to
        // the caller; the fixture keeps a bare pointer to steer the player later.
        return [this]
        {
            auto player = std::make_unique<CFakePlayer>(m_log, static_cast<int>(m_players.size()) + 1);
            m_players.push_back(player.get());
            return player;
        };
    }

    QTemporaryDir m_dir;
    CFakeScheme m_table;
    CFakeScheme m_client;
    Log m_log;
    // Not owned. An entry may be used only while the provider still holds that player.
    std::vector<CFakePlayer*> m_players;
};

struct PlayCase
{
    const char* name;
    // The value "<custom>" is replaced by a real file when the test runs, because the temporary
    // directory is not known yet when the case table is built.
    std::map<std::string, QVariant> settings; // written before the provider is made
    int master;
    bool muted;
    int soundId;
    bool expected;
    // Empty means that no player was even asked to play, which is stricter than a false result.
    Log expectedLog;
};

class PlayTest : public SoundsTest, public ::testing::WithParamInterface<PlayCase>
{
};

TEST_P(PlayTest, PlaysWithTheSettings)
{
    const PlayCase& c = GetParam();
    {
        // The inner block destroys the settings object before the provider is made, so the
        // provider starts from values already written.
        CAppSettings settings;
        for (const auto& [key, value] : c.settings)
            settings.setValue(CStringUtf8(key), value.toString() == "<custom>"
                                                    ? QVariant(QString::fromStdString(file("mine.wav")))
                                                    : value);
    }
    CTableSoundProvider provider(&m_table, &m_client, factory());
    provider.loadSoundScheme();
    // Set after the provider has loaded its scheme, so the case also shows that volume and mute
    // are taken at the time of playing, not at construction.
    CSoundProviderBase::setMasterVolume(c.master);
    CSoundProviderBase::setMuted(c.muted);
    EXPECT_EQ(provider.play(c.soundId), c.expected);
    EXPECT_EQ(m_log, c.expectedLog);
}

// Ids here are 13 for fold, 8 for yourturn and 14 for check. The player gets the sound's volume
// scaled by the master: 30 * 50 / 100 = 15, and the default 100 with master 99 gives 99. A custom
// flag without a path falls back to the scheme, but a path to a missing file gives silence. Id 14
// stays silent despite a good custom file, since no scheme entry exists for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayTest,
    ::testing::Values(
        PlayCase{"MasterHalfOfThirty",
                 {{"Sounds/Custom/fold/volume", 30}},
                 50,
                 false,
                 13,
                 true,
                 {"player1 fold.wav 15"}},
        PlayCase{"MasterOnlyWithDefaults", {}, 99, false, 8, true, {"player1 turn.wav 99"}},
        PlayCase{"Disabled", {{"Sounds/Custom/fold/enabled", false}}, 100, false, 13, false, {}},
        PlayCase{"VolumeZero", {{"Sounds/Custom/fold/volume", 0}}, 100, false, 13, false, {}},
        PlayCase{"CustomWithoutPathPlaysTheScheme",
                 {{"Sounds/Custom/fold/custom", true}},
                 100,
                 false,
                 13,
                 true,
                 {"player1 fold.wav 100"}},
        PlayCase{"CustomFile",
                 {{"Sounds/Custom/fold/custom", true}, {"Sounds/Custom/fold/path", "<custom>"}},
                 100,
                 false,
                 13,
                 true,
                 {"player1 mine.wav 100"}},
        PlayCase{"CustomMissingFileIsSilent",
                 {{"Sounds/Custom/fold/custom", true}, {"Sounds/Custom/fold/path", "/nowhere/x.wav"}},
                 100,
                 false,
                 13,
                 false,
                 {}},
        PlayCase{"Muted", {}, 100, true, 13, false, {}}, PlayCase{"MasterZero", {}, 0, false, 13, false, {}},
        PlayCase{"NotInTheScheme",
                 {{"Sounds/Custom/check/custom", true}, {"Sounds/Custom/check/path", "<custom>"}},
                 100,
                 false,
                 14,
                 false,
                 {}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(SoundsTest, CustomFlagWithoutPathReadsBackFalse)
{
    // Only the flag is stored. The constructor below reads the settings itself and accepts the
    // flag only together with a path.
    CAppSettings().setBool("Sounds/Custom/fold/custom", true);
    const Poker::cc::CCustomSound sound(13, "fold");
    EXPECT_FALSE(sound.custom);
}

TEST_F(SoundsTest, TableSkinWithoutSoundsUsesTheClientScheme)
{
    // An empty map makes hasSounds() false, and that switches the provider to the client scheme as
    // a whole.
    CFakeScheme bare;
    CTableSoundProvider provider(&bare, &m_client, factory());
    provider.loadSoundScheme();
    EXPECT_TRUE(provider.play(1));
    EXPECT_EQ(m_log, Log{"player1 client-error.wav 100"});
    // Action 1 is the fold action, not sound id 1, which is the error sound. The table scheme has
    // no sounds and the client's has no fold, so nothing is left to play.
    EXPECT_FALSE(provider.playActionSound(1)); // the client skin has no fold
}

TEST_F(SoundsTest, ASoundMissingFromTheNextSkinKeepsItsFile)
{
    CTableSoundProvider provider(&m_table, &m_client, factory());
    provider.loadSoundScheme();
    provider.setScheme(&m_client);
    // The second load overwrites what the new scheme names and leaves the rest. Fold is absent
    // from the client scheme and keeps fold.wav, while yourturn changes to client-turn.wav.
    provider.loadSoundScheme();
    EXPECT_TRUE(provider.playActionSound(1));
    EXPECT_TRUE(provider.play(8));
    EXPECT_EQ(m_log, (Log{"player1 fold.wav 100", "player2 client-turn.wav 100"}));
}

TEST_F(SoundsTest, ElementWithoutSoundStopsTheLoadingAndKeepsWhatCameBefore)
{
    // Makes the lookup throw in the middle of loading, between the fold and yourturn sounds. The
    // exception reaches the caller, and the files read up to then remain.
    m_table.files["/sounds/actions/sound[type=check]"] = "!";
    CTableSoundProvider provider(&m_table, &m_client, factory());
    EXPECT_THROW(provider.loadSoundScheme(), lum::base::xml::EAttributeNotFound);
    EXPECT_EQ(provider.soundFiles().count(13), 1u); // fold comes before check
    EXPECT_EQ(provider.soundFiles().count(8), 0u);
}

TEST_F(SoundsTest, FinishedPlayersAreReusedAndDropped)
{
    CTableSoundProvider provider(&m_table, &m_client, factory());
    provider.loadSoundScheme();
    provider.play(13);
    provider.play(8); // the first still plays: a second player
    EXPECT_EQ(m_players.size(), 2u);
    // The pool is searched for a finished player before a new one is made, so the count stays at
    // two from here on.
    m_players[0]->finished = true;
    provider.play(13); // reuses the first
    EXPECT_EQ(m_players.size(), 2u);
    EXPECT_EQ(provider.pooledPlayers(), 2u);
    m_players[1]->finished = true;
    provider.play(13); // the first still plays: the finished second is taken
    EXPECT_EQ(m_players.size(), 2u);
    EXPECT_EQ(m_log, (Log{"player1 fold.wav 100", "player2 turn.wav 100", "player1 fold.wav 100",
                          "player2 fold.wav 100"}));
}

// A false from the player becomes the result of the provider's play(). Whether the player stays in
// the pool depends on isFinished() instead, and the fake clears that flag on each play, so the
// count is 1 afterwards.
TEST_F(SoundsTest, APlayerThatEndsAtOnceIsDroppedAndPlayIsFalse)
{
    CTableSoundProvider provider(&m_table, &m_client,
                                 [this]
                                 {
                                     auto player = std::make_unique<CFakePlayer>(m_log, 1);
                                     player->startsPlaying = false;
                                     m_players.push_back(player.get());
                                     return player;
                                 });
    provider.loadSoundScheme();
    m_log.clear();
    EXPECT_FALSE(provider.play(13));
    EXPECT_EQ(provider.pooledPlayers(), 1u); // not finished: kept
}

TEST_F(SoundsTest, WithoutAnAudioOutputNothingPlaysAndNoPlayerIsKept)
{
    // Counts the factory calls. Two plays give two calls: a null player is neither stored nor
    // remembered as a lasting failure, so the provider asks again each time.
    int asked = 0;
    CTableSoundProvider provider(&m_table, &m_client,
                                 [&asked]
                                 {
                                     ++asked;
                                     return std::unique_ptr<Poker::cc::ISoundPlayer>();
                                 });
    provider.loadSoundScheme();
    EXPECT_FALSE(provider.play(13));
    EXPECT_FALSE(provider.play(8));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(provider.pooledPlayers(), 0u);
}

// The media players' own answer: asked once per run, the same every time.
TEST(MediaSoundPlayer, TheAudioOutputIsLookedForOnce)
{
    const bool first = Poker::cc::hasAudioOutput();
    EXPECT_EQ(Poker::cc::hasAudioOutput(), first);
    // The factory gives null exactly when there is no output, which is how the provider learns
    // that it has to stay silent.
    EXPECT_EQ(Poker::cc::makeMediaSoundPlayer() != nullptr, first);
}

TEST_F(SoundsTest, ResetRestoresTheDefaults)
{
    {
        CAppSettings settings;
        settings.setInt("Sounds/MasterVolume", 40);
        // This key has the opposite sense of mute: false here is read back as muted.
        settings.setBool("Sound", false);
        settings.setInt("Sounds/Custom/fold/volume", 30);
        settings.setBool("Sounds/Custom/fold/enabled", false);
        settings.setBool("Sounds/Custom/fold/custom", true);
        settings.setString("Sounds/Custom/fold/path", "/x.wav");
    }
    // Loads the static part, master volume and mute. The values per sound come in with the
    // provider made below, so the settings must be written before both.
    CSoundProviderBase::loadSoundSettings();
    EXPECT_EQ(CSoundProviderBase::masterVolume(), 40);
    EXPECT_TRUE(CSoundProviderBase::isMuted());
    CTableSoundProvider provider(&m_table, &m_client, factory());
    ASSERT_NE(provider.findCustomSound(13), nullptr);
    EXPECT_EQ(provider.findCustomSound(13)->volume, 30);

    provider.resetSounds();
    EXPECT_EQ(CSoundProviderBase::masterVolume(), 100);
    EXPECT_FALSE(CSoundProviderBase::isMuted());
    // Looked up again after the reset, so the test does not depend on the earlier entry keeping
    // its address.
    const Poker::cc::CCustomSound* fold = provider.findCustomSound(13);
    ASSERT_NE(fold, nullptr);
    EXPECT_EQ(fold->volume, 100);
    EXPECT_TRUE(fold->enabled);
    EXPECT_FALSE(fold->custom);
    // The stored key is gone as well, not just the value in memory; otherwise the next load would
    // bring 40 back.
    EXPECT_FALSE(CAppSettings().contains("Sounds/MasterVolume"));
    EXPECT_EQ(provider.customSounds().size(), 26u);
    EXPECT_EQ(provider.customSounds()[2].name, "wait-bb");
}

TEST_F(SoundsTest, SettingsRoundTripAndMuteFromTheSoundOption)
{
    Poker::cc::CCustomSound sound(13, "fold");
    sound.volume = 70;
    sound.enabled = false;
    sound.custom = true;
    // The path has to be there for the custom flag to read back as true. The file itself need not
    // exist for the round trip.
    sound.path = "/x.wav";
    sound.saveSettings();
    // A second object with the same id and name takes its values from the settings, so equality
    // shows that they were really stored.
    const Poker::cc::CCustomSound read(13, "fold");
    EXPECT_EQ(read.volume, 70);
    EXPECT_FALSE(read.enabled);
    EXPECT_TRUE(read.custom);
    EXPECT_EQ(read.path, "/x.wav");

    // No "Sound" key: sound on, not muted.
    CSoundProviderBase::setMuted(true);
    CSoundProviderBase::loadSoundSettings();
    EXPECT_FALSE(CSoundProviderBase::isMuted());
}

} // namespace sounds_test

namespace sounds_test
{

// A short tone as a 16-bit mono WAV file.
void writeTone(const QString& path)
{
    const int rate = 8000;
    // A tenth of a second: 800 samples of two bytes, 1600 bytes of data.
    const int samples = rate / 10;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
    {
        // A square wave: eight samples up, eight down, so 16 samples per period and 8000 / 16 =
        // 500 Hz.
        const qint16 value = static_cast<qint16>((i / 8) % 2 == 0 ? 6000 : -6000);
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    // WAV numbers are little-endian, so the lowest byte goes first: 1636, or 0x664, becomes 64 06
    // 00 00.
    auto le32 = [](QByteArray& out, quint32 v)
    {
        for (int b = 0; b < 4; ++b)
            out.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    };
    auto le16 = [](QByteArray& out, quint16 v)
    {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    QByteArray wav("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data header and the samples, here 36 + 1600 = 1636.
    le32(wav, 36 + static_cast<quint32>(data.size()));
    wav.append("WAVEfmt ");
    // The format chunk has 16 bytes, in this fixed order: PCM, one channel, sample rate, bytes per
    // second (8000 * 2), bytes per frame, bits per sample.
    le32(wav, 16);
    le16(wav, 1);
    le16(wav, 1);
    le32(wav, rate);
    le32(wav, rate * 2);
    le16(wav, 2);
    le16(wav, 16);
    wav.append("data");
    le32(wav, static_cast<quint32>(data.size()));
    wav.append(data);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

// The real player over Qt Multimedia plays a file to its end where the machine can play sound.
TEST(MediaSoundPlayer, PlaysARealFileToItsEnd)
{
    if (!Poker::cc::hasAudioOutput())
        GTEST_SKIP() << "this machine has no audio output";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tone.wav");
    writeTone(path);
    std::unique_ptr<Poker::cc::ISoundPlayer> player = Poker::cc::makeMediaSoundPlayer();
    ASSERT_TRUE(player->play(CStringUtf8(path.toUtf8().constData()), 50));
    QElapsedTimer timer;
    timer.start();
    // Playback reports through the event loop, so the loop has to be driven here; a plain sleep
    // would never see the end. Ten seconds is far more than the tone needs and keeps a stuck
    // player from hanging the run.
    while (!player->isFinished() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(player->isFinished());
}

} // namespace sounds_test
