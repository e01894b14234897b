#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lum::base::xml
{
class CXmlElem;
class CXmlWriter;
} // namespace lum::base::xml

namespace Poker::cc
{

// "player_note_".
const char* playerNoteOptionPrefix();
// "player_note_" + the player id in decimal.
lum::base::CStringUtf8 playerNoteOptionKey(uint32_t playerId);

// One note on a player, kept on the server as the option playerNoteOptionKey(id) holding
// toXmlText().
class CPlayerNote
{
public:
    CPlayerNote() = default;
    CPlayerNote(uint32_t playerId, const lum::base::CStringUtf8& nick,
                const lum::base::CStringUtf8& note = {}, const lum::base::CStringUtf8& modified = {});

    uint32_t playerId() const { return m_playerId; }
    const lum::base::CStringUtf8& nick() const { return m_nick; }
    const lum::base::CStringUtf8& text() const { return m_note; }
    const lum::base::CStringUtf8& modified() const { return m_modified; }
    bool isDirty() const { return m_dirty; }
    int32_t pendingSaves() const { return m_pendingSaves; }

    // Each sets dirty when the value changes.
    void setText(const lum::base::CStringUtf8& text);
    void setModified(const lum::base::CStringUtf8& time);
    void clearDirty() { m_dirty = false; }
    // Uploads not yet answered: the new count.
    int32_t beginSave() { return ++m_pendingSaves; }
    int32_t endSave();

    lum::base::CStringUtf8 optionKey() const { return playerNoteOptionKey(m_playerId); }
    // The declaration line, "\n" and one empty "player-note" element (id, nick, note, modified).
    lum::base::CStringUtf8 toXmlText() const;
    void writeAttributes(lum::base::xml::CXmlWriter& writer) const;
    // "id", "nick" and "note" required (lum::base::EAttributeNotFound), "modified" optional; clears
    // dirty.
    void fromXml(const lum::base::xml::CXmlElem& element);
    // Resets the note; an empty text leaves it so, any other text is parsed and checked.
    void fromXmlText(const lum::base::CStringUtf8& text);

private:
    uint32_t m_playerId = 0;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_note;
    lum::base::CStringUtf8 m_modified;
    bool m_dirty = false;
    int32_t m_pendingSaves = 0;
};

// The notes of the logged-in player, one per noted player, and the path of the older local notes
// file while it has not been deleted.
class CPlayerNotes
{
public:
    // Reads the legacy file; keeps its path only when every note was read. Errors propagate (the
    // notes read before the error stay).
    void load(const lum::base::CStringUtf8& path);
    CPlayerNote* find(uint32_t playerId) const;
    // Takes the note, replacing one held for the same player; null is ignored.
    void insert(std::unique_ptr<CPlayerNote> note);
    bool remove(uint32_t playerId);
    // The notes go; the path and the owner stay.
    void clear() { m_notes.clear(); }

    bool hasFile() const { return !m_filePath.empty(); }
    const lum::base::CStringUtf8& filePath() const { return m_filePath; }
    bool hasDirtyNotes() const;
    bool isEmpty() const { return m_notes.empty(); }
    int32_t ownerPlayerId() const { return m_ownerPlayerId; }
    // A new owner without a legacy file drops the notes (they came from the previous player's
    // options).
    void setOwnerPlayerId(int32_t playerId);
    // Removes the legacy file; the path is emptied only when that worked.
    void deleteFile();
    // Ascending by player id.
    std::vector<CPlayerNote*> notes() const;

    // Sends one note upload ("CustomOptionsQuery" 'I': the note's option key and XML text).
    using Upload =
        std::function<void(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value)>;
    // The player's change of a note: false when the text is the same; otherwise the note (new ones
    // with the nick) gets the text and the time now, is uploaded and its upload counted.
    bool setNote(uint32_t playerId, const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& text,
                 const lum::base::CStringUtf8& now, const Upload& upload);
    // At login: the owner becomes the player; an empty legacy file is deleted, otherwise every
    // note of the legacy file, or each dirty note, is uploaded.
    void uploadAtLogin(int32_t playerId, const Upload& upload);

private:
    lum::base::CStringUtf8 m_filePath;
    std::unordered_map<uint32_t, std::unique_ptr<CPlayerNote>> m_notes;
    int32_t m_ownerPlayerId = 0;
};

} // namespace Poker::cc
