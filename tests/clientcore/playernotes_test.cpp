// Player notes: the XML text of a note, the older local file, uploads and their answers, the owner
// switch at login.
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappserveroptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "records/player/cplayeroptioninfo.h"

#include "lum/base/eexception.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playernotes_test
{

using lum::base::CStringUtf8;
using Poker::CPlayerOptionInfo;
using Poker::cc::CPlayerNote;
using Poker::cc::CPlayerNotes;
using Log = std::vector<std::string>;

// The exact bytes of a stored note: a line end after the declaration, this order of attributes,
// and the "<" of the text escaped.
const char* const kAnnXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<player-note id=\"7\" nick=\"Ann\" note=\"a&lt;b\" modified=\"2020-01-02 03:04:05\"/>";

TEST(PlayerNote, XmlTextIsExact)
{
    const CPlayerNote note(7, "Ann", "a<b", "2020-01-02 03:04:05");
    EXPECT_EQ(note.toXmlText(), kAnnXml);
    EXPECT_EQ(note.optionKey(), "player_note_7");
    // The key can be built from an id alone and must match what a note with that id gives.
    EXPECT_EQ(Poker::cc::playerNoteOptionKey(1234), "player_note_1234");
}

// The note that reads starts with other values in its fields, so a field that the reading left out
// would show.
TEST(PlayerNote, RoundTripKeepsEveryFieldAndClearsDirty)
{
    // The id is the largest 32-bit unsigned number and would not fit a signed one. The texts hold
    // a non-ASCII letter and characters that need escaping. The tab matters because an XML parser
    // turns a plain tab in an attribute into a space.
    CPlayerNote original(4294967295u, "Bö \"x\"", "line & <more>\tend", "2021-01-01 00:00:00");
    CPlayerNote read(1, "old", "old");
    read.setText("changed");
    ASSERT_TRUE(read.isDirty());
    read.fromXmlText(original.toXmlText());
    EXPECT_EQ(read.playerId(), original.playerId());
    EXPECT_EQ(read.nick(), original.nick());
    EXPECT_EQ(read.text(), original.text());
    EXPECT_EQ(read.modified(), original.modified());
    EXPECT_FALSE(read.isDirty());
    // An empty text is not an error: it resets the note to id 0 with no text.
    read.fromXmlText("");
    EXPECT_EQ(read.playerId(), 0u);
    EXPECT_EQ(read.text(), "");
}

// Setting an equal value leaves the note clean, which later decides whether it is uploaded.
TEST(PlayerNote, SetterMarksDirtyOnlyOnChangeAndSavesCount)
{
    CPlayerNote note(7, "Ann", "x", "t");
    note.setText("x");
    note.setModified("t");
    EXPECT_FALSE(note.isDirty());
    note.setText("y");
    EXPECT_TRUE(note.isDirty());
    // The count of pending saves stops at 0, so an answer without an upload cannot make it
    // negative. Both calls return the count after the change: 1, 2, then 1 again.
    EXPECT_EQ(note.endSave(), 0);
    EXPECT_EQ(note.beginSave(), 1);
    EXPECT_EQ(note.beginSave(), 2);
    EXPECT_EQ(note.endSave(), 1);
}

// Gives each test an empty store, a folder of its own for the older file and the settings, and a
// log of uploads.
class PlayerNotesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    // Writes the older file under one fixed name, so a second call in a test replaces the first
    // content. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    CStringUtf8 writeLegacy(const std::string& body)
    {
        const QString path = m_dir.filePath("PlayerNotes.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body.c_str());
        return CStringUtf8(path.toUtf8().constData());
    }
    // Logs the key and the size of the value in place of an upload. The function holds a pointer
    // to the fixture and must not outlive it.
    CPlayerNotes::Upload recorder()
    {
        return [this](const CStringUtf8& key, const CStringUtf8& value)
        { m_log.push_back("send " + key.toStdString() + " " + std::to_string(value.size())); };
    }
    // Lists the notes in the store's own order as id, nick, text and time, each entry followed by
    // a space. A missing time shows as nothing after the last colon.
    std::string ids() const
    {
        std::string s;
        for (const CPlayerNote* n : m_notes.notes())
            s += std::to_string(n->playerId()) + ":" + n->nick().toStdString() + ":" +
                 n->text().toStdString() + ":" + n->modified().toStdString() + " ";
        return s;
    }

    QTemporaryDir m_dir;
    CPlayerNotes m_notes;
    Log m_log;
};

struct LegacyCase
{
    const char* name;
    const char* body;
    const char* error; // the exception's type, or null
    const char* notes; // what the store holds afterwards
    bool pathKept;
};

// The base fixture is already a googletest class, so the parameter is added through the interface
// and not through TestWithParam.
class LegacyFileTest : public PlayerNotesTest, public ::testing::WithParamInterface<LegacyCase>
{
};

TEST_P(LegacyFileTest, Loads)
{
    const LegacyCase& c = GetParam();
    const CStringUtf8 path = writeLegacy(c.body);
    // This note must be gone in each case, the failing ones included, because load clears the
    // store before it reads.
    m_notes.insert(std::make_unique<CPlayerNote>(99, "Zed", "gone"));
    std::string error;
    // Handlers are tried from top to bottom. The general XML exception comes last, so that it
    // cannot take one that a more specific handler names.
    try
    {
        m_notes.load(path);
    }
    catch (const lum::base::xml::EAttributeNotFound&)
    {
        error = "EAttributeNotFound";
    }
    catch (const lum::base::xml::EXmlNullNode&)
    {
        error = "EXmlNullNode";
    }
    catch (const lum::base::EConversionException&)
    {
        error = "EConversionException";
    }
    catch (const lum::base::xml::EXmlException&)
    {
        error = "EXmlException";
    }
    // A null error means that load must return normally. It is turned into an empty text first,
    // since a null pointer cannot be compared as a string.
    EXPECT_EQ(error, c.error ? c.error : "");
    EXPECT_EQ(ids(), c.notes);
    // The path is kept only after a complete load, and this is what later lets the login upload
    // the notes and delete the file.
    EXPECT_EQ(m_notes.hasFile(), c.pathKept);
    EXPECT_FALSE(m_notes.hasDirtyNotes());
}

// Element names do not matter and comments are skipped. The second note with id 7 replaces the
// first, so "c" wins over "a" and the time is empty. A failing entry stops the load: note 7 before
// it stays in the store, and note 9 after it is not read.
INSTANTIATE_TEST_SUITE_P(
    Files, LegacyFileTest,
    ::testing::Values(
        LegacyCase{"TwoNotesLaterWins",
                   "<notes><n id=\"7\" nick=\"Ann\" note=\"a\" modified=\"2020-01-02 03:04:05\"/><!-- c -->"
                   "<x id=\"9\" nick=\"Bo\" note=\"b\"/><n id=\"7\" nick=\"Ann\" note=\"c\"/></notes>",
                   nullptr, "7:Ann:c: 9:Bo:b: ", true},
        LegacyCase{"EmptyRoot", "<notes/>", nullptr, "", true},
        LegacyCase{
            "NoNickStopsTheLoad",
            "<notes><n id=\"7\" nick=\"Ann\" note=\"a\"/><n id=\"8\" note=\"b\"/><n id=\"9\" nick=\"C\" "
            "note=\"c\"/></notes>",
            "EAttributeNotFound", "7:Ann:a: ", false},
        LegacyCase{"BadId", "<notes><n id=\"x7\" nick=\"Ann\" note=\"a\"/></notes>", "EConversionException",
                   "", false},
        LegacyCase{"NotXml", "<notes><n", "EXmlException", "", false},
        LegacyCase{"NoRoot", "<?xml version=\"1.0\"?>", "EXmlNullNode", "", false}),
    [](const ::testing::TestParamInfo<LegacyCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerNotesTest, MissingFileIsAnErrorAndKeepsNoPath)
{
    EXPECT_THROW(m_notes.load(CStringUtf8(m_dir.filePath("none.xml").toUtf8().constData())),
                 lum::base::xml::EXmlException);
    EXPECT_FALSE(m_notes.hasFile());
}

// With no notes to send there is no answer to wait for, so the login itself deletes the file and
// forgets its path.
TEST_F(PlayerNotesTest, EmptyLegacyFileIsDeletedAtLoginAndNothingUploaded)
{
    const CStringUtf8 path = writeLegacy("<notes/>");
    m_notes.load(path);
    m_notes.uploadAtLogin(4821, recorder());
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(m_notes.hasFile());
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(path.c_str())));
}

// Loaded notes are clean, yet they are all uploaded, because the server may not hold them while
// the older file exists.
TEST_F(PlayerNotesTest, LegacyNotesAreAllUploadedForTheNewOwner)
{
    m_notes.load(writeLegacy(
        "<notes><n id=\"9\" nick=\"Bo\" note=\"b\"/><n id=\"7\" nick=\"Ann\" note=\"a\"/></notes>"));
    m_notes.uploadAtLogin(4821, recorder());
    // The uploads go by rising id although the file lists 9 before 7.
    EXPECT_EQ(m_log,
              (Log{"send player_note_7 " + std::to_string(CPlayerNote(7, "Ann", "a").toXmlText().size()),
                   "send player_note_9 " + std::to_string(CPlayerNote(9, "Bo", "b").toXmlText().size())}));
    EXPECT_EQ(m_notes.find(7)->pendingSaves(), 1);
    // The file has to outlast the upload, since it must not be lost before the server has accepted
    // the notes.
    EXPECT_TRUE(m_notes.hasFile());
}

// A change to another owner drops the notes, so that one player's notes do not pass to the next.
// Setting the owner to 0 here keeps them.
TEST_F(PlayerNotesTest, OwnerSwitch)
{
    m_notes.insert(std::make_unique<CPlayerNote>(7, "Ann", "a"));
    m_notes.setOwnerPlayerId(0);
    EXPECT_EQ(m_notes.notes().size(), 1u);
    m_notes.setOwnerPlayerId(4821);
    EXPECT_TRUE(m_notes.isEmpty());

    // With a legacy file the notes stay for the new owner.
    m_notes.load(writeLegacy("<notes><n id=\"7\" nick=\"Ann\" note=\"a\"/></notes>"));
    m_notes.setOwnerPlayerId(5);
    EXPECT_EQ(m_notes.notes().size(), 1u);
    EXPECT_EQ(m_notes.ownerPlayerId(), 5);
}

TEST_F(PlayerNotesTest, OnlyDirtyNotesAreUploadedWithoutALegacyFile)
{
    m_notes.insert(std::make_unique<CPlayerNote>(7, "Ann", "a"));
    auto dirty = std::make_unique<CPlayerNote>(8, "Bo", "b");
    // The constructor leaves a note clean, so the text has to be changed afterwards to make this
    // one dirty.
    dirty->setText("c");
    m_notes.insert(std::move(dirty));
    m_notes.uploadAtLogin(0, recorder());
    ASSERT_EQ(m_log.size(), 1u);
    // Searching backwards from position 0 finds the prefix only at the very start, so this checks
    // how the line begins and ignores the size.
    EXPECT_EQ(m_log[0].rfind("send player_note_8 ", 0), 0u);
}

TEST_F(PlayerNotesTest, SetNoteSendsOnlyChanges)
{
    EXPECT_TRUE(m_notes.setNote(7, "Ann", "a<b", "2020-01-02 03:04:05", recorder()));
    // The pointer is used again after later calls, so setNote must change the stored note in place
    // and not replace it.
    const CPlayerNote* note = m_notes.find(7);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->toXmlText(), kAnnXml);
    // The note stays dirty until the server answers. Sending it is not enough.
    EXPECT_TRUE(note->isDirty());
    EXPECT_EQ(note->pendingSaves(), 1);

    // The text alone decides. With the same text, another nick and a newer time are ignored,
    // nothing is sent and the result is false.
    EXPECT_FALSE(m_notes.setNote(7, "Other", "a<b", "2030-01-01 00:00:00", recorder()));
    EXPECT_EQ(note->modified(), "2020-01-02 03:04:05");
    EXPECT_EQ(m_log.size(), 1u);

    // A changed text keeps the nick of the note's creation.
    EXPECT_TRUE(m_notes.setNote(7, "Other", "new", "2030-01-01 00:00:00", recorder()));
    EXPECT_EQ(note->nick(), "Ann");
    EXPECT_EQ(note->modified(), "2030-01-01 00:00:00");
    EXPECT_EQ(note->pendingSaves(), 2);
}

// The answers to uploads, through the manager's handling of write answers.
class NotesModel : public Poker::cc::IGameOptionsModel
{
public:
    bool isAuthorized() override { return true; }
    uint32_t playerId() override { return 4821; }
    bool configBool(const char*) override { return false; }
    uint32_t playerLevelFlags() override { return 0; }
    void sendCustomOption(const CStringUtf8&, const CStringUtf8&) override {}
    void removeCustomOption(const CStringUtf8&) override {}
};

// Connects the store to the manager that handles write answers, so a test plays the server by
// calling answer().
class NoteAnswersTest : public PlayerNotesTest
{
protected:
    // Builds the answer from the note as it is now, not as it was when uploaded. The result 0
    // means accepted, any other value refused.
    void answer(const CPlayerNote& sent, int result)
    {
        m_server.applyWriteAnswer({CPlayerOptionInfo(sent.optionKey(), sent.toXmlText())}, result);
    }
    // Members are created in this order, and the server options take the others by reference, so
    // they have to come last.
    NotesModel m_model;
    Poker::cc::CAppGameOptions m_options{m_model};
    Poker::cc::CFavoriteSeats m_seats;
    Poker::cc::CAppServerOptions m_server{m_options, m_notes, m_seats, m_model};
};

// With two uploads under way the first answer lowers the count from 2 to 1 but leaves the note
// dirty. It becomes clean when the count reaches 0.
TEST_F(NoteAnswersTest, TwoUploadsAnsweredInOrder)
{
    m_notes.setNote(7, "Ann", "a", "2020-01-02 03:04:05", recorder());
    m_notes.setNote(7, "Ann", "b", "2020-01-02 03:04:06", recorder());
    const CPlayerNote* note = m_notes.find(7);
    ASSERT_EQ(note->pendingSaves(), 2);
    answer(*note, 0);
    EXPECT_EQ(note->pendingSaves(), 1);
    EXPECT_TRUE(note->isDirty());
    answer(*note, 0);
    EXPECT_EQ(note->pendingSaves(), 0);
    EXPECT_FALSE(note->isDirty());
}

TEST_F(NoteAnswersTest, RefusedUploadStaysDirtyAndKeepsTheFile)
{
    const CStringUtf8 path = writeLegacy("<notes><n id=\"7\" nick=\"Ann\" note=\"a\"/></notes>");
    m_notes.load(path);
    m_notes.find(7)->setText("b");
    m_notes.uploadAtLogin(4821, recorder());
    // A refusal must lose nothing: the note stays dirty and the older file stays on disk, so both
    // are there for the next login.
    answer(*m_notes.find(7), 5);
    EXPECT_TRUE(m_notes.find(7)->isDirty());
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(path.c_str())));

    // The next login uploads it again; an accepted answer deletes the file.
    m_notes.uploadAtLogin(4821, recorder());
    answer(*m_notes.find(7), 0);
    EXPECT_FALSE(m_notes.find(7)->isDirty());
    EXPECT_FALSE(m_notes.hasFile());
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(path.c_str())));
}

// The key is right and the result is 0, but the value cannot be parsed. The answer is then ignored
// without an exception, and the pending count stays at 1.
TEST_F(NoteAnswersTest, UnreadableSentNoteIsSkipped)
{
    m_notes.setNote(7, "Ann", "a", "t", recorder());
    m_server.applyWriteAnswer({CPlayerOptionInfo("player_note_7", "<broken")}, 0);
    EXPECT_EQ(m_notes.find(7)->pendingSaves(), 1);
}

} // namespace playernotes_test
