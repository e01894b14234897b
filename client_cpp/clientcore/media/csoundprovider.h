#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Poker::cc
{

// A skin's sound scheme (the "/sounds" element of its resource description), as the skins layer
// gives it.
class ISoundScheme
{
public:
    virtual ~ISoundScheme() = default;
    virtual bool hasSounds() const = 0;
    // The file of the "sound" element at the path ("/sounds/..."): the element's folder with
    // source overrides when the file is there, else without; none when the element is missing.
    // An element without the attribute "sound" throws lum::base::xml::EAttributeNotFound.
    virtual std::optional<lum::base::CStringUtf8> soundFile(const lum::base::CStringUtf8& path) const = 0;
};

// One media player of the pool.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    // Sets the local file and the volume (0..100) and starts; true when it is playing right away.
    virtual bool play(const lum::base::CStringUtf8& path, int volume) = 0;
    // Stopped with its media at its end or invalid: free to be reused or dropped.
    virtual bool isFinished() const = 0;
};

// Makes a player; null when there is nothing to play on (the sound then stays silent).
using SoundPlayerFactory = std::function<std::unique_ptr<ISoundPlayer>()>;

// Whether the system has an audio output (an audio server or device), asked once per run: without
// one, that is logged once and the media players are never made.
bool hasAudioOutput();
// A player over QMediaPlayer, or null without an audio output.
std::unique_ptr<ISoundPlayer> makeMediaSoundPlayer();

// The player's settings of one sound, under "Sounds/Custom/<name>/".
class CCustomSound
{
public:
    CCustomSound(int32_t soundId, const lum::base::CStringUtf8& name);

    void loadSettings();
    void saveSettings() const;

    int32_t soundId = 0;
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 path;
    int32_t volume = 100;
    bool enabled = true;
    // Never true with an empty path.
    bool custom = false;
};

// The sounds of one skin scheme with the player's settings, played through a small pool of media
// players, scaled by the process-wide master volume and silenced by the mute flag.
class CSoundProviderBase
{
public:
    using Entry = std::pair<lum::base::CStringUtf8, int32_t>; // path under "/sounds/", sound id

    explicit CSoundProviderBase(const ISoundScheme* scheme, SoundPlayerFactory factory = {});
    virtual ~CSoundProviderBase();
    CSoundProviderBase(const CSoundProviderBase&) = delete;
    CSoundProviderBase& operator=(const CSoundProviderBase&) = delete;

    void setScheme(const ISoundScheme* scheme) { m_scheme = scheme; }
    // Fills the files of the scheme's sounds; a sound missing from the scheme keeps its file.
    void loadSoundScheme();
    bool play(int32_t soundId);
    void rebuildCustomSounds();
    void resetSounds();
    // Every record reads its settings again (the option pages saved them).
    void reloadCustomSettings();
    CCustomSound* findCustomSound(int32_t soundId);
    const std::vector<CCustomSound>& customSounds() const { return m_customSounds; }
    const std::map<int32_t, lum::base::CStringUtf8>& soundFiles() const { return m_soundFiles; }
    size_t pooledPlayers() const { return m_players.size(); }

    // Master volume from "Sounds/MasterVolume" (100), muted when "Sound" is false.
    static void loadSoundSettings();
    static void saveMasterVolume();
    static void resetSoundSettings();
    static void setMasterVolume(int32_t value);
    static int32_t masterVolume();
    static void setMuted(bool muted);
    static bool isMuted();
    // "Sounds/Custom/<name>/<field>".
    static lum::base::CStringUtf8 customKey(const lum::base::CStringUtf8& name, const char* field);

protected:
    void addEntry(const char* path, int32_t soundId) { m_entries.emplace_back(path, soundId); }

private:
    std::vector<Entry> m_entries;
    const ISoundScheme* m_scheme;
    SoundPlayerFactory m_factory;
    std::map<int32_t, lum::base::CStringUtf8> m_soundFiles;
    std::vector<CCustomSound> m_customSounds;
    std::vector<std::unique_ptr<ISoundPlayer>> m_players;
};

// The application's provider: the client skin's error sound.
class CSoundProvider : public CSoundProviderBase
{
public:
    static constexpr int32_t kErrorSound = 1;

    explicit CSoundProvider(const ISoundScheme* clientScheme = nullptr, SoundPlayerFactory factory = {});
    static CSoundProvider& instance();
};

// A table window's provider (and the sound options page's): the table scheme's 26 sounds, from
// the table skin when it has "/sounds", else from the client skin.
class CTableSoundProvider : public CSoundProviderBase
{
public:
    CTableSoundProvider(const ISoundScheme* tableScheme, const ISoundScheme* clientScheme,
                        SoundPlayerFactory factory = {});
    // Plays the sound of an action: its code + 12.
    bool playActionSound(int32_t actionCode) { return play(actionCode + 12); }
};

} // namespace Poker::cc
