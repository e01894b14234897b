#include "clientcore/media/csoundprovider.h"

#include "clientcore/settings/cappsettings.h"
#include "scl/base/cqtmessagelog.h"
#include "scl/base/sclqstring.h"

#include "lum/logging/clogger.h"

#include <QAudioDeviceInfo>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_soundLogger("CC.Sound");

int32_t s_masterVolume = 100;
bool s_muted = false;

// The text between the first "=" and the next "]", or empty.
CStringUtf8 typeName(const CStringUtf8& path)
{
    const std::string p = path.toStdString();
    const size_t eq = p.find('=');
    if (eq == std::string::npos)
        return CStringUtf8();
    const size_t end = p.find(']', eq);
    return CStringUtf8(p.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1));
}

class CMediaSoundPlayer : public ISoundPlayer
{
public:
    CMediaSoundPlayer() : m_player(new QMediaPlayer(nullptr)) {}
    ~CMediaSoundPlayer() override
    {
        if (m_player->state() != QMediaPlayer::StoppedState)
            m_player->stop();
        m_player->deleteLater();
    }
    bool play(const CStringUtf8& path, int volume) override
    {
        m_player->setMedia(QUrl::fromLocalFile(Poker::scl::toQString(path)));
        m_player->setVolume(volume);
        m_player->play();
        return m_player->state() == QMediaPlayer::PlayingState;
    }
    bool isFinished() const override
    {
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return m_player->state() == QMediaPlayer::StoppedState &&
               (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia);
    }

private:
    QMediaPlayer* m_player;
};

} // namespace

bool hasAudioOutput()
{
    static const bool found = []
    {
        bool output = false;
        QString reason;
        {
            // The audio back end reports a missing audio server as a warning of its own: here it is
            // the answer, logged once below with what it said.
            const Poker::scl::CQtMessageCapture capture;
            output = !QAudioDeviceInfo::defaultOutputDevice().isNull();
            reason = capture.text();
        }
        if (!output)
            LUM_LOG_INFO(
                s_soundLogger,
                "No audio output" +
                    (reason.isEmpty() ? CStringUtf8() : " (" + Poker::scl::fromQString(reason) + ")") +
                    ": the sounds stay silent");
        return output;
    }();
    return found;
}

std::unique_ptr<ISoundPlayer> makeMediaSoundPlayer()
{
    if (!hasAudioOutput())
        return nullptr;
    return std::make_unique<CMediaSoundPlayer>();
}

CCustomSound::CCustomSound(int32_t id, const CStringUtf8& soundName) : soundId(id), name(soundName)
{
    loadSettings();
}

void CCustomSound::loadSettings()
{
    CAppSettings settings;
    volume = settings.getInt(CSoundProviderBase::customKey(name, "volume"), 100);
    enabled = settings.getBool(CSoundProviderBase::customKey(name, "enabled"), true);
    custom = settings.getBool(CSoundProviderBase::customKey(name, "custom"), false);
    path = settings.getString(CSoundProviderBase::customKey(name, "path"));
    if (custom && path.empty())
        custom = false;
}

void CCustomSound::saveSettings() const
{
    CAppSettings settings;
    settings.setInt(CSoundProviderBase::customKey(name, "volume"), volume);
    settings.setBool(CSoundProviderBase::customKey(name, "enabled"), enabled);
    settings.setBool(CSoundProviderBase::customKey(name, "custom"), custom);
    settings.setString(CSoundProviderBase::customKey(name, "path"), path);
}

CSoundProviderBase::CSoundProviderBase(const ISoundScheme* scheme, SoundPlayerFactory factory)
    : m_scheme(scheme), m_factory(factory ? std::move(factory) : SoundPlayerFactory(makeMediaSoundPlayer))
{
}

CSoundProviderBase::~CSoundProviderBase() = default;

CStringUtf8 CSoundProviderBase::customKey(const CStringUtf8& name, const char* field)
{
    return "Sounds/Custom/" + name + "/" + field;
}

void CSoundProviderBase::loadSoundScheme()
{
    if (m_scheme == nullptr)
        return;
    for (const Entry& entry : m_entries)
    {
        const std::optional<CStringUtf8> file = m_scheme->soundFile("/sounds/" + entry.first);
        if (file)
            m_soundFiles[entry.second] = *file;
    }
}

void CSoundProviderBase::rebuildCustomSounds()
{
    m_customSounds.clear();
    for (const Entry& entry : m_entries)
    {
        const CStringUtf8 name = typeName(entry.first);
        if (!name.empty())
            m_customSounds.emplace_back(entry.second, name);
    }
}

void CSoundProviderBase::resetSounds()
{
    resetSoundSettings();
    rebuildCustomSounds();
}

void CSoundProviderBase::reloadCustomSettings()
{
    for (CCustomSound& sound : m_customSounds)
        sound.loadSettings();
}

CCustomSound* CSoundProviderBase::findCustomSound(int32_t soundId)
{
    for (CCustomSound& sound : m_customSounds)
        if (sound.soundId == soundId)
            return &sound;
    return nullptr;
}

bool CSoundProviderBase::play(int32_t soundId)
{
    if (s_muted || s_masterVolume <= 0)
        return false;
    const auto file = m_soundFiles.find(soundId);
    if (file == m_soundFiles.end())
        return false;
    CStringUtf8 path = file->second;
    int32_t volume = 100;
    if (const CCustomSound* custom = findCustomSound(soundId))
    {
        if (!custom->enabled || custom->volume <= 0)
            return false;
        if (custom->custom && !custom->path.empty())
            path = custom->path;
        volume = custom->volume;
    }
    if (path.empty() || !QFileInfo(Poker::scl::toQString(path)).isFile())
        return false;

    ISoundPlayer* player = nullptr;
    for (const auto& pooled : m_players)
        if (pooled->isFinished())
        {
            player = pooled.get();
            break;
        }
    if (player == nullptr)
    {
        std::unique_ptr<ISoundPlayer> made = m_factory();
        if (!made)
            return false;
        m_players.push_back(std::move(made));
        player = m_players.back().get();
    }
    const bool playing = player->play(path, static_cast<int>(volume * (s_masterVolume / 100.0)));
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [](const std::unique_ptr<ISoundPlayer>& p) { return p->isFinished(); }),
                    m_players.end());
    return playing;
}

void CSoundProviderBase::loadSoundSettings()
{
    CAppSettings settings;
    s_masterVolume = settings.getInt("Sounds/MasterVolume", 100);
    // "Sound" is the option "sound on": muted is its negation (on when absent).
    s_muted = !settings.getBool("Sound", true);
}

void CSoundProviderBase::saveMasterVolume()
{
    CAppSettings().setInt("Sounds/MasterVolume", s_masterVolume);
}

void CSoundProviderBase::resetSoundSettings()
{
    s_masterVolume = 100;
    s_muted = false;
    CAppSettings().remove("Sounds");
}

void CSoundProviderBase::setMasterVolume(int32_t value)
{
    s_masterVolume = value;
}

int32_t CSoundProviderBase::masterVolume()
{
    return s_masterVolume;
}

void CSoundProviderBase::setMuted(bool muted)
{
    s_muted = muted;
}

bool CSoundProviderBase::isMuted()
{
    return s_muted;
}

CSoundProvider::CSoundProvider(const ISoundScheme* clientScheme, SoundPlayerFactory factory)
    : CSoundProviderBase(clientScheme, std::move(factory))
{
    addEntry("sound[type=error]", kErrorSound);
    rebuildCustomSounds();
}

CSoundProvider& CSoundProvider::instance()
{
    static CSoundProvider provider;
    return provider;
}

namespace
{
struct CTableEntry
{
    const char* path;
    int32_t id;
};

const CTableEntry kTableEntries[] = {
    {"actions/sound[type=smallblind]", 18},
    {"actions/sound[type=bigblind]", 19},
    {"actions/sound[type=wait-bb]", 26},
    {"actions/sound[type=fold]", 13},
    {"actions/sound[type=check]", 14},
    {"actions/sound[type=call]", 15},
    {"actions/sound[type=bet]", 20},
    {"actions/sound[type=raise]", 21},
    {"actions/sound[type=show]", 22},
    {"actions/sound[type=muck]", 23},
    {"actions/sound[type=hide]", 28},
    {"actions/sound[type=ante]", 16},
    {"actions/sound[type=bringin]", 17},
    {"actions/sound[type=fold-show]", 29},
    {"actions/sound[type=pass]", 41},
    {"sound[type=yourturn]", 8},
    {"sound[type=movecard]", 2},
    {"sound[type=movemoney]", 3},
    {"sound[type=away]", 4},
    {"sound[type=error]", 1},
    {"sound[type=congratulation]", 5},
    {"sound[type=tablewarning1]", 6},
    {"sound[type=tablewarning2]", 7},
    {"sound[type=pot-to-player]", 9},
    {"sound[type=change-active]", 10},
    {"sound[type=gamechange]", 11},
};
} // namespace

CTableSoundProvider::CTableSoundProvider(const ISoundScheme* tableScheme, const ISoundScheme* clientScheme,
                                         SoundPlayerFactory factory)
    : CSoundProviderBase(tableScheme != nullptr && tableScheme->hasSounds() ? tableScheme : clientScheme,
                         std::move(factory))
{
    for (const CTableEntry& entry : kTableEntries)
        addEntry(entry.path, entry.id);
    rebuildCustomSounds();
}

} // namespace Poker::cc
