/*
 * Holds a player's notes on others in memory, turns each into XML text and hands it to a
 * caller-supplied upload function. Notes enter through load, which reads a local file, through
 * insert, or through setNote, which uploads at once. A note's dirty flag and its pending count are
 * separate: uploading raises the count but leaves the flag set until clearDirty or a fresh read.
 * For the notes of a local file to be sent, load must run before uploadAtLogin.
 */
#include "clientcore/appmanager/cplayernotes.h"

#include "lum/base/conversions.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/cxmlwriter.h"

#include <QFile>

#include <tinyxml.h>

#include <algorithm>

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace Poker::cc
{

const char* playerNoteOptionPrefix()
{
    return "player_note_";
}

CStringUtf8 playerNoteOptionKey(uint32_t playerId)
{
    return lum::base::formatPlaceholders(CStringUtf8("%1%2"), CStringUtf8(playerNoteOptionPrefix()),
                                         playerId);
}

CPlayerNote::CPlayerNote(uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& note,
                         const CStringUtf8& modified)
    : m_playerId(playerId), m_nick(nick), m_note(note), m_modified(modified)
{
}

void CPlayerNote::setText(const CStringUtf8& text)
{
    if (text == m_note)
        return;
    m_note = text;
    m_dirty = true;
}

void CPlayerNote::setModified(const CStringUtf8& time)
{
    if (time == m_modified)
        return;
    m_modified = time;
    m_dirty = true;
}

int32_t CPlayerNote::endSave()
{
    // The count stops at 0, so an answer without a matching beginSave cannot make it negative.
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    return m_pendingSaves;
}

void CPlayerNote::writeAttributes(lum::base::xml::CXmlWriter& writer) const
{
    writer.writeAttribute("id", CStringUtf8::fromUInt32(m_playerId));
    writer.writeAttribute("nick", m_nick);
    writer.writeAttribute("note", m_note);
    writer.writeAttribute("modified", m_modified);
}

CStringUtf8 CPlayerNote::toXmlText() const
{
    lum::base::xml::CXmlWriter writer;
    writer.setFormat(true, '\t', 1);
    writer.writeDeclaration();
    writer.writeStartElement("player-note");
    writeAttributes(writer);
    writer.writeEndElement();
    return writer.text();
}

void CPlayerNote::fromXml(const CXmlElem& element)
{
    m_playerId = element.attribute("id").asUInt();
    m_nick = element.attribute("nick").value();
    m_note = element.attribute("note").value();
    const lum::base::xml::CXmlAttribute modified = element.findAttribute("modified");
    m_modified = modified.isNull() ? CStringUtf8() : modified.value();
    m_dirty = false;
}

void CPlayerNote::fromXmlText(const CStringUtf8& text)
{
    // The reset comes before parsing, so text that fails to parse leaves a blank note instead of
    // the old content. The pending count is not reset, since earlier uploads may still be
    // unanswered.
    m_playerId = 0;
    m_nick.clear();
    m_note.clear();
    m_modified.clear();
    m_dirty = false;
    if (text.empty())
        return;
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document, text);
    fromXml(CXmlElem::root(document));
}

void CPlayerNotes::load(const CStringUtf8& path)
{
    clear();
    // The path stays empty until the last note is read. If an error leaves the load half done,
    // hasFile() is false and uploadAtLogin will not delete the file.
    m_filePath.clear();
    QFile file(QString::fromUtf8(path.c_str(), static_cast<int>(path.size())));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A missing or unreadable file parses as an empty document: a parse error.
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document,
                                      CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size())));
    const CXmlElem root = CXmlElem::root(document);
    if (root.isNull())
        throw lum::base::xml::EXmlNullNode();
    for (const TiXmlElement* e = root.element()->FirstChildElement(); e != nullptr;
         e = e->NextSiblingElement())
    {
        auto note = std::make_unique<CPlayerNote>();
        note->fromXml(CXmlElem(e));
        insert(std::move(note));
    }
    m_filePath = path;
}

CPlayerNote* CPlayerNotes::find(uint32_t playerId) const
{
    const auto it = m_notes.find(playerId);
    return it == m_notes.end() ? nullptr : it->second.get();
}

void CPlayerNotes::insert(std::unique_ptr<CPlayerNote> note)
{
    if (!note)
        return;
    const uint32_t id = note->playerId();
    // Replacing an entry destroys the former note, so pointers to it from find() or notes() become
    // invalid.
    m_notes[id] = std::move(note);
}

bool CPlayerNotes::remove(uint32_t playerId)
{
    return m_notes.erase(playerId) > 0;
}

bool CPlayerNotes::hasDirtyNotes() const
{
    return std::any_of(m_notes.begin(), m_notes.end(),
                       [](const auto& entry) { return entry.second->isDirty(); });
}

void CPlayerNotes::setOwnerPlayerId(int32_t playerId)
{
    if (playerId == m_ownerPlayerId)
        return;
    m_ownerPlayerId = playerId;
    // Notes read from a local file survive the change of owner, because uploadAtLogin sends them
    // right after this call.
    if (!hasFile())
        clear();
}

void CPlayerNotes::deleteFile()
{
    if (QFile::remove(QString::fromUtf8(m_filePath.c_str(), static_cast<int>(m_filePath.size()))))
        m_filePath.clear();
}

std::vector<CPlayerNote*> CPlayerNotes::notes() const
{
    std::vector<CPlayerNote*> list;
    list.reserve(m_notes.size());
    for (const auto& entry : m_notes)
        list.push_back(entry.second.get());
    // The hash map has no defined order; sorting gives uploads a repeatable one.
    std::sort(list.begin(), list.end(),
              [](const CPlayerNote* a, const CPlayerNote* b) { return a->playerId() < b->playerId(); });
    return list;
}

bool CPlayerNotes::setNote(uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& text,
                           const CStringUtf8& now, const Upload& upload)
{
    CPlayerNote* note = find(playerId);
    // An unchanged text also keeps its old modified time. A player without a note passes this test
    // even with an empty text and gets a new note.
    if (note != nullptr && note->text() == text)
        return false;
    if (note != nullptr)
    {
        note->setText(text);
        note->setModified(now);
    }
    else
    {
        auto created = std::make_unique<CPlayerNote>(playerId, nick, text);
        // The constructor leaves the note clean; a non-empty time set here marks it dirty, as an
        // edit does.
        created->setModified(now);
        note = created.get();
        insert(std::move(created));
    }
    upload(note->optionKey(), note->toXmlText());
    note->beginSave();
    return true;
}

void CPlayerNotes::uploadAtLogin(int32_t playerId, const Upload& upload)
{
    setOwnerPlayerId(playerId);
    if (hasFile() && isEmpty())
    {
        deleteFile();
        return;
    }
    // Notes read from the file are clean, so the dirty test alone would skip them.
    const bool all = hasFile();
    // The list holds plain pointers to the stored notes, so upload must not remove or replace
    // notes while this loop runs.
    for (CPlayerNote* note : notes())
    {
        if (!all && !note->isDirty())
            continue;
        upload(note->optionKey(), note->toXmlText());
        note->beginSave();
    }
}

} // namespace Poker::cc
