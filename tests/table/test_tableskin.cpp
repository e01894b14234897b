// The base table skin as written: every seat count of every table kind has its seats, each with
// a player description, the seats' plates neither overlap nor leave the scene and the client
// sits at the bottom middle, every picture the descriptions name exists where the loader looks
// for it, the seat places and the pictures come out of their generators byte for byte, and every
// English text has its German twin.
#include "tableskin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

using namespace tableskin;

namespace
{

// A file that can't be opened gives an empty array, the same as an empty file; the generator and
// text tests therefore assert that they got bytes before they go on.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parses res.xml anew for each test, so no test sees another's tree.
class TableSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test walks a
        // half-read document.
        ASSERT_TRUE(m_doc.LoadFile((skinDir() + "/res.xml").toStdString().c_str())) << m_doc.ErrorDesc();
    }
    // The element pointers the tests work with point into this tree, so it has to outlive them; as
    // a member it lasts for the whole test.
    TiXmlDocument m_doc;
};

// Runs a program to its end and gives its exit code, or -1 when it could not be started or
// crashed. The errors text is filled once the program has finished; when the wait fails it stays
// as the caller passed it.
int runProgram(const QString& program, const QStringList& arguments, QString* errors = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets a Qt program draw without a display, as on a build machine.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // In an address-sanitizer build a leak report would turn a good run's exit code into a
    // failure; the callers compare that code with 0.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // The test runner's time-out ends a hang.
    if (!process.waitForFinished(-1))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    // The exit code means something after a normal exit alone, so a crash is mapped to -1.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Lists the files below a folder at any depth by their path relative to it, so that the lists of
// two different roots can be compared directly.
QStringList filesBelow(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    // The directory iterator promises no order; without the sort two equal folders could give
    // unequal lists.
    names.sort();
    return names;
}

} // namespace

TEST_F(TableSkin, EverySeatCountHasItsSeatsEachWithAPlayerDescription)
{
    for (const CKind& kind : kinds())
    {
        // The descriptions are keyed by player id, which is what a seat's playerId is looked up in
        // below.
        const auto described = players(m_doc, kind);
        ASSERT_TRUE(described.count(1)) << kind.element;
        for (int n = kind.from; n <= kind.to; ++n)
        {
            SCOPED_TRACE(std::string(kind.element) + " " + std::to_string(n));
            const CTableSet set = tableSet(m_doc, kind, n);
            ASSERT_TRUE(set.found);
            ASSERT_EQ(set.ids.size(), static_cast<size_t>(n));
            // A set drops duplicates, so equal sizes mean that no seat id is listed twice.
            EXPECT_EQ(std::set<int>(set.ids.begin(), set.ids.end()).size(), set.ids.size());
            // The client has to sit on one of the listed seats; the plate test looks for that seat
            // by its id and needs to find it.
            EXPECT_NE(std::find(set.ids.begin(), set.ids.end(), set.clientSeatId), set.ids.end());
            EXPECT_EQ(set.rapidClientSeatId, set.clientSeatId);
            EXPECT_FALSE(set.chairs.empty());
            for (const CSeat& seat : set.seats)
            {
                // An id of -1 marks a seat that the table lists but for which no layout was found.
                EXPECT_NE(seat.id, -1) << "a seat without its layout";
                EXPECT_TRUE(seat.hasDownCardAngle) << seat.id;
                // A seat refers to its player description by id; this catches a reference to a
                // description that isn't there.
                EXPECT_TRUE(described.count(seat.playerId)) << seat.id << " names player " << seat.playerId;
            }
        }
    }
    // The second player description builds on the first and serves one seat of nine.
    const auto poker = players(m_doc, kinds()[0]);
    // Must be fatal: at(2) on the next line would throw without the entry.
    ASSERT_TRUE(poker.count(2));
    EXPECT_EQ(number(poker.at(2), "templateId"), 1);
    int second = 0;
    // Each comparison adds 0 or 1, so this counts the seats of the nine-seat table that use
    // description 2.
    for (const CSeat& seat : tableSet(m_doc, kinds()[0], 9).seats)
        second += seat.playerId == 2;
    EXPECT_EQ(second, 1);
}

TEST_F(TableSkin, PlatesNeitherOverlapNorLeaveTheSceneAndTheClientSitsAtTheBottomMiddle)
{
    const QRect scene(0, 0, kSceneW, kSceneH);
    for (const CKind& kind : kinds())
        for (int n = kind.from; n <= kind.to; ++n)
        {
            SCOPED_TRACE(std::string(kind.element) + " " + std::to_string(n));
            const CTableSet set = tableSet(m_doc, kind, n);
            ASSERT_EQ(set.seats.size(), static_cast<size_t>(n));
            // Points into set.seats, so the set must stay unchanged and alive until the last use
            // at the end of this round.
            const CSeat* client = nullptr;
            for (size_t i = 0; i < set.seats.size(); ++i)
            {
                const CSeat& seat = set.seats[i];
                if (seat.id == set.clientSeatId)
                    client = &seat;
                for (const char* place : {"pos", "infoimg", "avatar", "cards", "showncards", "chips",
                                          "chips-ante", "dealerbutton"})
                {
                    // The emptiness check has to come along with the overlap checks: a null
                    // rectangle intersects nothing, so a missing place would otherwise pass them
                    // unnoticed.
                    const QRect r = seat.at(place);
                    EXPECT_FALSE(r.isEmpty()) << seat.id << " " << place;
                    EXPECT_TRUE(scene.contains(r)) << seat.id << " " << place;
                }
                EXPECT_TRUE(seat.at("infoimg").contains(seat.at("avatar"))) << seat.id;
                // Starting at i + 1 compares each pair once and no seat with itself: nine seats
                // make 36 pairs.
                for (size_t j = i + 1; j < set.seats.size(); ++j)
                    EXPECT_FALSE(seat.at("infoimg").intersects(set.seats[j].at("infoimg")))
                        << seat.id << " and " << set.seats[j].id;
            }
            // Fatal, because the checks below read through the pointer.
            ASSERT_NE(client, nullptr);
            // Bottom middle: centred and lower than every other plate; its own places in the scene,
            // clear of the other plates.
            const QRect plate = client->at("infoimg");
            // QRect's right edge is left + width - 1, so the centre of an even-width box falls one
            // short of the middle. In a scene 1000 wide, a plate 100 wide runs from 450 to 549 and
            // its centre is 499, which is 1000 / 2 - 1.
            EXPECT_EQ(plate.center().x(), kSceneW / 2 - 1);
            for (const CSeat& seat : set.seats)
            {
                // The same object is meant, not an equal one: client points at an element of this
                // very vector, so comparing addresses is enough.
                if (&seat == client)
                    continue;
                // Strictly lower: another plate whose top is level with the client's fails too.
                EXPECT_GT(plate.top(), seat.at("infoimg").top()) << seat.id;
            }
            for (const char* place :
                 {"owninfoimg", "ownavatar", "ownshowncards", "ownchips", "ownchips-ante"})
            {
                // The client's own places are checked apart from the eight above because they
                // replace those for the client's seat and may be of another size.
                EXPECT_TRUE(scene.contains(client->at(place))) << place;
                for (const CSeat& seat : set.seats)
                {
                    if (&seat == client)
                        continue;
                    EXPECT_FALSE(client->at(place).intersects(seat.at("infoimg"))) << place << " " << seat.id;
                }
            }
        }
}

namespace
{

// A window control's box: its anchor (x, y) on the left, centre or right edge and the top, middle
// or bottom edge as "align" and "valign" say.
QRect controlBox(const TiXmlElement* control)
{
    // A control without "pos" leaves both words empty below, so its box isn't shifted.
    const TiXmlElement* pos = child(control, "pos");
    QRect r = rectOf(pos);
    const std::string align = pos && pos->Attribute("align") ? pos->Attribute("align") : "";
    const std::string valign = pos && pos->Attribute("valign") ? pos->Attribute("valign") : "";
    // The x in "pos" is the anchor, not always the left edge. With x = 100 and a width of 25 the
    // box starts at 100 by default, at 75 for "right" and at 87 for "center", since (25 + 1) / 2 =
    // 13 rounds the half up.
    if (align == "right")
        r.moveLeft(r.left() - r.width());
    else if (align == "center")
        r.moveLeft(r.left() - (r.width() + 1) / 2);
    // The same rule holds for y: with y = 40 and a height of 10 the box starts at 30 for "bottom"
    // and at 35 for "middle".
    if (valign == "bottom")
        r.moveTop(r.top() - r.height());
    else if (valign == "middle")
        r.moveTop(r.top() - (r.height() + 1) / 2);
    return r;
}

} // namespace

// The poker window's hand and table-id labels lie in the scene, apart from each other and from the
// window's other controls, and clear of every seat of every seat count: plates, avatars, cards,
// chips, buttons, marks, pop-ups, the action balloons and the bounty pills above the plates.
TEST_F(TableSkin, TheHandAndTableLabelsStayClearOfEverySeat)
{
    // The tests pick a kind by its place in kinds(): 0 is poker, 1 Chinese and 2 rummy. Changing
    // that order would point them at another window.
    const CKind& poker = kinds()[0];
    const TiXmlElement* window = tableElement(m_doc, poker);
    std::vector<std::pair<std::string, QRect>> labels;
    for (const char* name : {"lblcurhand", "lblcurhandval", "lblprevhand", "lblprevhandval", "lblcurtableid"})
    {
        const QRect box = controlBox(child(window, name));
        // Without this a label missing from the layout would pass, because an empty box covers
        // nothing.
        ASSERT_FALSE(box.isEmpty()) << name;
        EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
        // The label is compared with those already collected and added afterwards, so each pair is
        // checked once and none against itself.
        for (const auto& [other, at] : labels)
            EXPECT_FALSE(box.intersects(at)) << name << " and " << other;
        labels.emplace_back(name, box);
    }
    // Nor do they cover the window's other controls.
    for (const TiXmlElement* control = window->FirstChildElement(); control;
         control = control->NextSiblingElement())
    {
        const TiXmlElement* pos = child(control, "pos");
        // The labels are children of the same window; left in, each would be found to cover
        // itself.
        const bool label = std::any_of(labels.begin(), labels.end(),
                                       [control](const auto& l) { return l.first == control->ValueStr(); });
        // A control without "pos" has no box to compare, and one marked "abs" is left out of this
        // check as well.
        if (!pos || pos->Attribute("abs") || label)
            continue;
        for (const auto& [name, box] : labels)
            EXPECT_FALSE(box.intersects(controlBox(control))) << name << " covers " << control->ValueStr();
    }
    // The first balloon of player description 1 stands in for all seats here; its box is placed
    // anew at each seat's plate below.
    const TiXmlElement* balloon = child(child(players(m_doc, poker).at(1), "infoballoons"), "balloon");
    ASSERT_NE(balloon, nullptr);
    const QRect balloonBox = rectOf(balloon);
    const QRect bountyBox = rectOf(child(child(players(m_doc, poker).at(1), "bounty-bg"), "pos"));
    // An empty pill would turn the bounty comparison below into one that can't fail.
    ASSERT_FALSE(bountyBox.isEmpty());
    for (int n = poker.from; n <= poker.to; ++n)
        for (const CSeat& seat : tableSet(m_doc, poker, n).seats)
        {
            // A copy of the seat's places, so that the balloon and the pill can be added and go
            // through the same loop.
            std::vector<std::pair<std::string, QRect>> places(seat.places.begin(), seat.places.end());
            // Balloon and pill are given relative to the plate's top left corner. A balloon at
            // (10, 50) on a plate at (300, 400) lies at (310, 450) in the scene.
            places.emplace_back("balloon", balloonBox.translated(seat.at("infoimg").topLeft()));
            places.emplace_back("bounty", bountyBox.translated(seat.at("infoimg").topLeft()));
            for (const auto& [place, at] : places)
            {
                // Chat pop-ups and combination bars are drawn over whatever lies there.
                if (place.rfind("chat-msg", 0) == 0 || place.find("combination") != std::string::npos)
                    continue;
                for (const auto& [name, box] : labels)
                    EXPECT_FALSE(box.intersects(at)) << name << " covers " << place << " of seat " << seat.id
                                                     << " in the " << n << "-seat layout";
            }
        }
}

// The table's message (a lost game server, a pause, waiting for players) lies clear of every
// seat's plate, avatar and cards, the client's own among them, at every seat count, and of the
// board and the pot line; its English and German texts, wrapped in its width, fit its height.
// ("Verbindung zum Spielserver verloren…" stood over the player's folded cards.)
TEST_F(TableSkin, TheTableMessageStaysClearOfEveryPlateAndCardAndHoldsItsText)
{
    const CKind& poker = kinds()[0];
    const TiXmlElement* message = child(tableElement(m_doc, poker), "pause-info");
    ASSERT_NE(message, nullptr);
    const QRect box = controlBox(message);
    const TiXmlElement* graphics = description(m_doc, poker);
    // The union is the box around both parts, so the gap between the label and its value counts as
    // covered too.
    const QRect potLine =
        controlBox(child(graphics, "pot-label")).united(controlBox(child(graphics, "pot-value")));
    std::vector<std::pair<std::string, QRect>> middle{{"board", controlBox(child(graphics, "cards"))},
                                                      {"pot line", potLine}};
    for (const auto& [name, at] : middle)
    {
        // Checked before the overlap, which an empty place would pass.
        ASSERT_FALSE(at.isEmpty()) << name;
        // The box is grown by 2 on each side, which asks for at least two free pixels. If the
        // message ends at pixel 100, a neighbour that starts at 103 passes and one that starts at
        // 102 fails.
        EXPECT_FALSE(box.adjusted(-2, -2, 2, 2).intersects(at)) << "the message covers the " << name;
    }
    for (int n = poker.from; n <= poker.to; ++n)
    {
        const CTableSet set = tableSet(m_doc, poker, n);
        for (const CSeat& seat : set.seats)
        {
            std::vector<const char*> places{"pos", "infoimg", "avatar", "cards", "showncards"};
            // The own places matter where the client sits, so they are asked for at that seat
            // alone.
            if (seat.id == set.clientSeatId)
                places.insert(places.end(), {"owninfoimg", "ownavatar", "ownshowncards", "ownhiddencards"});
            for (const char* place : places)
                EXPECT_FALSE(box.adjusted(-2, -2, 2, 2).intersects(seat.at(place)))
                    << "the message covers " << place << " of seat " << seat.id << " in the " << n
                    << "-seat layout";
        }
    }
    const TiXmlElement* fontNode = child(message, "font");
    ASSERT_NE(fontNode, nullptr);
    QFont font(QString::fromUtf8(fontNode->Attribute("face")));
    // The layout gives the size in points and the font wants pixels at 96 per inch: 12 points make
    // 16 pixels. The fraction is cut off, so 10 points make 13.
    font.setPixelSize(int(std::atof(fontNode->Attribute("size")) * 96.0 / 72.0));
    // Bold needs the exact word "true"; a missing attribute or any other value leaves the font
    // normal.
    font.setBold(fontNode->Attribute("bold") != nullptr &&
                 std::string(fontNode->Attribute("bold")) == "true");
    const QByteArray strings = readAll(skinDir() + "/strings.txt");
    // The ":=" is part of each key, which keeps the English search from stopping at the ".de"
    // line.
    for (const char* key : {"dlg.table.disconnected:=", "dlg.table.disconnected.de:="})
    {
        // The line break in front ties the match to the start of a line, so a longer key that ends
        // in the same words isn't taken. It also means that the key can't be on the file's first
        // line.
        const int at = strings.indexOf(QByteArray("\n") + key);
        ASSERT_GE(at, 0) << key;
        // Steps over the line break (the 1) and the key; the text starts right after ":=" and runs
        // up to the next line break.
        const int from = at + 1 + int(std::strlen(key));
        const QString text = QString::fromUtf8(strings.mid(from, strings.indexOf('\n', from) - from));
        // Measures the wrapped text in the box's width with far more height than needed, so the
        // result tells the height the text asks for and isn't cut by the box's own.
        const QRect needs = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 1000),
                                                            Qt::AlignHCenter | Qt::TextWordWrap, text);
        // Wrapping breaks between words, so one word longer than the line can still stick out
        // sideways.
        EXPECT_LE(needs.width(), box.width()) << text.toStdString();
        EXPECT_LE(needs.height(), box.height()) << text.toStdString();
    }
}

// The rummy window's controls, its own and the common ones (the top bar, the hand labels, the chat
// with its tabs), lie in the scene apart from each other and clear of every seat of two to six
// players: plates, avatars, cards, buttons, marks and pop-ups.
TEST_F(TableSkin, TheRummyWindowsControlsStayClearOfEachOtherAndOfEverySeat)
{
    // Uses the third kind; its seat range comes from the kind itself, so the loop below follows a
    // change of the player counts.
    const CKind& rummy = kinds()[2];
    const TiXmlElement* window = tableElement(m_doc, rummy);
    std::vector<std::pair<std::string, QRect>> controls;
    // The names are listed by hand, unlike the poker test, which walks the window: a new rummy
    // control is checked once its name is added here. The 32 names make 496 pairs.
    for (const char* name :
         {"btnleave",        "btngoto",       "btnmenu",        "btnaccount",          "btnrummyresult",
          "btnrummyscore",   "lblcurhand",    "lblcurhandval",  "lblprevhand",         "lblprevhandval",
          "btn_table_skins", "chk-sound",     "btn-table-info", "st_connection_state", "lblcurtableid",
          "btntabchat",      "btntabnotes",   "btntabstat",     "btntabinfo",          "chkdealerchat",
          "chatwindow",      "btnexpandchat", "chatedit",       "btn_emoticons",       "btnrummysort",
          "btnrummygroup",   "btn-standup",   "chksitout",      "btnaction1",          "btnaction2",
          "btnaction3",      "lbl-connection"})
    {
        const QRect box = controlBox(child(window, name));
        // Stops at the first name the window doesn't have, so a renamed control can't drop out of
        // the comparison silently.
        ASSERT_FALSE(box.isEmpty()) << name;
        EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
        for (const auto& [other, at] : controls)
            EXPECT_FALSE(box.intersects(at)) << name << " and " << other;
        controls.emplace_back(name, box);
    }
    for (int n = rummy.from; n <= rummy.to; ++n)
        for (const CSeat& seat : tableSet(m_doc, rummy, n).seats)
            for (const auto& [place, at] : seat.places)
            {
                // rfind with start 0 is a prefix test, while "combination" may stand anywhere in
                // the name. These places are skipped for the reason given in the poker label test.
                if (place.rfind("chat-msg", 0) == 0 || place.find("combination") != std::string::npos)
                    continue;
                for (const auto& [name, box] : controls)
                    EXPECT_FALSE(box.intersects(at)) << name << " covers " << place << " of seat " << seat.id
                                                     << " in the " << n << "-seat layout";
            }
}

// The seat controls a player presses between turns ("Stand up", "Sit out") never lie where an
// action button, a rebuy button or the bet controls come up with the turn, in every table window;
// nor do they cover a seat.
TEST_F(TableSkin, TheSeatControlsStayClearOfTheActionControlsAndOfEverySeat)
{
    for (const CKind& kind : kinds())
    {
        const TiXmlElement* window = tableElement(m_doc, kind);
        std::vector<std::pair<std::string, QRect>> seatControls;
        // A window may have one of the two controls and not the other, so a missing one is passed
        // over; the assertion after the loop demands at least one.
        for (const char* name : {"btn-standup", "btn-sit-out"})
            if (const TiXmlElement* control = child(window, name))
            {
                const QRect box = controlBox(control);
                // QRect counts a null rectangle as contained in nothing, so a control without any
                // size fails here as well.
                EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
                seatControls.emplace_back(name, box);
            }
        ASSERT_FALSE(seatControls.empty()) << kind.element;
        for (const TiXmlElement* control = window->FirstChildElement(); control;
             control = control->NextSiblingElement())
        {
            const std::string name = control->ValueStr();
            // The prefixes take in whole families, such as "btnaction1" to "btnaction3"; the other
            // names are matched in full. They have to be spelt as the elements in res.xml are,
            // since a name that doesn't match drops its control from the check.
            const bool action = name.rfind("btnaction", 0) == 0 || name.rfind("btn_rebuy_addon", 0) == 0 ||
                                name.rfind("btn_change_cash", 0) == 0 || name == "cash_edit" ||
                                name == "cashslider" || name == "btn-rebuy-threashold" ||
                                name == "btn-rabbit-hunting";
            if (!action || child(control, "pos") == nullptr)
                continue;
            // Both boxes go through controlBox, so a right-aligned or centred button is compared
            // where it's drawn and not at its anchor.
            for (const auto& [seatName, box] : seatControls)
                EXPECT_FALSE(box.intersects(controlBox(control)))
                    << kind.element << ": " << seatName << " lies under " << name;
        }
        // Runs over the seat range of the kind at hand, with that kind's own seats, so the poker
        // window isn't measured against rummy seats.
        for (int n = kind.from; n <= kind.to; ++n)
            for (const CSeat& seat : tableSet(m_doc, kind, n).seats)
                for (const auto& [place, at] : seat.places)
                {
                    if (place.rfind("chat-msg", 0) == 0 || place.find("combination") != std::string::npos)
                        continue;
                    for (const auto& [name, box] : seatControls)
                        EXPECT_FALSE(box.intersects(at))
                            << kind.element << ": " << name << " covers " << place << " of seat " << seat.id
                            << " in the " << n << "-seat layout";
                }
    }
}

// A tournament table's level lines ("Level:", "Blinds:", "Next:") lie in the scene, clear of the
// window's other controls (the sit-out and rebuy boxes among them) and of every seat of the seat
// counts tournaments play at.
TEST_F(TableSkin, TheLevelLinesStayClearOfTheSeatOptionsAndEverySeat)
{
    const CKind& poker = kinds()[0];
    const TiXmlElement* window = tableElement(m_doc, poker);
    // Serves twice: as the list of lines to collect and, further down, as the list of controls to
    // leave out of the comparison.
    const char* const names[] = {"level_title",      "level",     "cur_blind_title", "cur_blind",
                                 "next_blind_title", "next_blind"};
    std::vector<std::pair<std::string, QRect>> lines;
    for (const char* name : names)
    {
        const QRect box = controlBox(child(window, name));
        ASSERT_FALSE(box.isEmpty()) << name;
        EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
        // Titles and values are held apart from each other as well, not just the three rows.
        for (const auto& [other, at] : lines)
            EXPECT_FALSE(box.intersects(at)) << name << " and " << other;
        lines.emplace_back(name, box);
    }
    // Walks the window itself rather than a list of names, so a control added later is compared
    // without a change here.
    for (const TiXmlElement* control = window->FirstChildElement(); control;
         control = control->NextSiblingElement())
    {
        const TiXmlElement* pos = child(control, "pos");
        // ValueStr() is a std::string, so this compares the characters with the name and not two
        // pointers.
        const bool line = std::any_of(std::begin(names), std::end(names),
                                      [control](const char* n) { return control->ValueStr() == n; });
        if (!pos || pos->Attribute("abs") || line)
            continue;
        for (const auto& [name, box] : lines)
            EXPECT_FALSE(box.intersects(controlBox(control))) << name << " covers " << control->ValueStr();
    }
    for (int n = poker.from; n <= poker.to; ++n)
    {
        for (const CSeat& seat : tableSet(m_doc, poker, n).seats)
            for (const auto& [place, at] : seat.places)
            {
                if (place.rfind("chat-msg", 0) == 0 || place.find("combination") != std::string::npos)
                    continue;
                // The message carries the place's position and size, so a failure tells how far a
                // line has to move.
                for (const auto& [name, box] : lines)
                    EXPECT_FALSE(box.intersects(at)) << name << " covers " << place << " of seat " << seat.id
                                                     << " in the " << n << "-seat layout at " << at.x() << ","
                                                     << at.y() << " " << at.width() << "x" << at.height();
            }
    }
}

// What a player saw covered at the table: a seat's action balloon lies on its own plate, clear of
// the seat's texts left on show (the money, the action text below it), of every bet and card place
// of the table and of the caption texts; the two badges lie in the scene clear of every seat, every
// control of the window and the pop-up panels (the bet panel with its Cancel, the menu with its
// Lobby button); the chat's table and lobby tabs sit with the chat.
TEST_F(TableSkin, BalloonsBadgesAndChatTabsCoverNothing)
{
    const CKind& poker = kinds()[0];
    const TiXmlElement* window = tableElement(m_doc, poker);
    const TiXmlElement* d = description(m_doc, poker);
    const TiXmlElement* player = players(m_doc, poker).at(1);
    // Two balloon boxes are needed: the first is relative to the plate "infoimg", the second to
    // the client's "owninfoimg". Each has to be moved by its own plate before it can be compared
    // with anything in the scene.
    const QRect balloon = rectOf(child(child(player, "infoballoons"), "balloon"));
    const QRect ownBalloon = rectOf(child(child(player, "owninfoballoons"), "balloon"));
    ASSERT_FALSE(balloon.isEmpty());
    ASSERT_FALSE(ownBalloon.isEmpty());
    // Reads the text's "pos" as it stands, without the alignment shift of controlBox. For a
    // player's texts the result is relative to the plate, like the balloons; for the table
    // description's captions it's used as a place in the scene.
    const auto textBox = [](const TiXmlElement* owner, const char* name)
    { return rectOf(child(child(owner, name), "pos")); };
    // A bubble takes the plate's action line, clear of the name and the stack above it.
    for (const char* name : {"nicktext", "moneytext"})
        EXPECT_FALSE(balloon.intersects(textBox(player, name))) << name;
    for (const char* name : {"ownnicktext", "ownmoneytext"})
        EXPECT_FALSE(ownBalloon.intersects(textBox(player, name))) << name;
    // The one pair that must overlap: the balloon takes the place of the action text, so a balloon
    // moved off that line is as wrong as one that covers the name.
    EXPECT_TRUE(balloon.intersects(textBox(player, "actiontext")));
    EXPECT_TRUE(ownBalloon.intersects(textBox(player, "ownactiontext")));
    // These boxes are compared with the badges and the moved balloons, both in scene coordinates,
    // and so need no shift.
    std::vector<std::pair<std::string, QRect>> captions;
    for (const char* name : {"table-info", "table-stakes", "table-name", "table-game-type"})
        captions.emplace_back(name, textBox(d, name));

    std::vector<std::pair<std::string, QRect>> badges;
    for (const char* name : {"banner_one", "banner_two"})
    {
        const QRect box = controlBox(child(window, name));
        // Fatal, since an empty badge would pass all the comparisons below.
        ASSERT_FALSE(box.isEmpty()) << name;
        EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
        badges.emplace_back(name, box);
    }
    for (const auto& [name, box] : badges)
    {
        for (const auto& [caption, at] : captions)
            EXPECT_FALSE(box.intersects(at)) << name << " covers " << caption;
        for (const TiXmlElement* control = window->FirstChildElement(); control;
             control = control->NextSiblingElement())
        {
            const TiXmlElement* pos = child(control, "pos");
            // Skips the badge itself but not the other one, so this loop also keeps the two badges
            // apart.
            if (!pos || pos->Attribute("abs") || control->ValueStr() == name)
                continue;
            EXPECT_FALSE(box.intersects(controlBox(control))) << name << " covers " << control->ValueStr();
        }
        // These panels are children of the document's root and not of the poker window, so the
        // walk over the window's controls doesn't reach them.
        for (const char* panel : {"stake_controls", "popupmenu", "table_exit_panel"})
            EXPECT_FALSE(box.intersects(rectOf(child(child(m_doc.RootElement(), panel), "pos"))))
                << name << " covers " << panel;
    }

    for (int n = poker.from; n <= poker.to; ++n)
    {
        const CTableSet set = tableSet(m_doc, poker, n);
        for (const CSeat& seat : set.seats)
        {
            // The client's seat is drawn with its own plate and its own balloon; both choices
            // below have to follow this flag together, or the balloon would be moved by the wrong
            // plate.
            const bool client = seat.id == set.clientSeatId;
            const QRect plate = seat.at(client ? "owninfoimg" : "infoimg");
            // Brings the balloon into the scene. An own balloon at (20, 60) on an own plate at
            // (400, 500) lies at (420, 560).
            const QRect bubble = (client ? ownBalloon : balloon).translated(plate.topLeft());
            EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(bubble)) << seat.id;
            for (const auto& [caption, at] : captions)
                EXPECT_FALSE(bubble.intersects(at))
                    << "the balloon of seat " << seat.id << " covers " << caption << " at " << n << " seats";
            // The seat itself is part of this loop on purpose: its balloon has to stay clear of
            // its own cards and chips too.
            for (const CSeat& other : set.seats)
            {
                const bool otherClient = other.id == set.clientSeatId;
                for (const char* place : {"chips", "chips-ante", "cards", "showncards", "dealerbutton"})
                {
                    // For the client the names get the prefix, so "chips" becomes "ownchips" and
                    // "dealerbutton" becomes "owndealerbutton".
                    const std::string name = otherClient ? std::string("own") + place : place;
                    EXPECT_FALSE(bubble.intersects(other.at(name)))
                        << "the balloon of seat " << seat.id << " covers " << name << " of seat " << other.id
                        << " at " << n << " seats";
                }
                // Plates are the exception to the check of the seat against itself, because a
                // balloon lies on its own plate.
                if (&other != &seat)
                {
                    EXPECT_FALSE(bubble.intersects(other.at(otherClient ? "owninfoimg" : "infoimg")))
                        << "the balloon of seat " << seat.id << " covers seat " << other.id << " at " << n
                        << " seats";
                }
            }
            for (const auto& [name, box] : badges)
            {
                EXPECT_FALSE(box.intersects(bubble)) << name << " covers the balloon of seat " << seat.id;
                // Goes through every place the seat has, own ones included, whether or not the
                // client sits there. The badges thus have to keep clear of more than the balloons
                // do.
                for (const auto& [place, at] : seat.places)
                    if (place.rfind("chat-msg", 0) != 0 && place.find("combination") == std::string::npos)
                    {
                        EXPECT_FALSE(box.intersects(at)) << name << " covers " << place << " of seat "
                                                         << seat.id << " at " << n << " seats";
                    }
            }
        }
    }

    // The insurance offer of an all-in player covers no seat of the tables up to six seats (the
    // client's own places where the client sits), nor the board.
    const QRect insurance = rectOf(child(child(m_doc.RootElement(), "insurance_mini_panel"), "pos"));
    // Checked first, because a missing panel would pass the comparisons that follow.
    ASSERT_FALSE(insurance.isEmpty());
    EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(insurance));
    EXPECT_FALSE(insurance.intersects(rectOf(child(child(d, "cards"), "pos"))));
    // The range is fixed here and not taken from the kind: at more than six seats the offer may
    // cover a seat.
    for (int n = 2; n <= 6; ++n)
    {
        const CTableSet set = tableSet(m_doc, poker, n);
        for (const CSeat& seat : set.seats)
            for (const auto& [place, at] : seat.places)
            {
                // Names such as "ownavatar" belong to the client's seat. A place counts when this
                // flag agrees with the seat: own places for the client, the plain ones for the
                // others.
                const bool own = place.rfind("own", 0) == 0;
                if (place.rfind("chat-msg", 0) == 0 || place.find("combination") != std::string::npos ||
                    own != (seat.id == set.clientSeatId))
                    continue;
                EXPECT_FALSE(insurance.intersects(at)) << "the insurance offer covers " << place
                                                       << " of seat " << seat.id << " at " << n << " seats";
            }
    }

    // The chat's table and lobby tabs lie next to each other just above the chat's own tabs.
    const QRect chatTabs = controlBox(child(window, "btntabchat"));
    for (const char* name : {"btnexpandtablechat", "btnexpandlobbychat"})
    {
        const QRect box = controlBox(child(window, name));
        // QRect's bottom is the last row inside the box, so a tab that touches the chat tabs gives
        // a difference of 1. With the next check the allowed range is 1 to 8, that is, 0 to 7 free
        // rows.
        EXPECT_LE(chatTabs.top() - box.bottom(), 8) << name;
        EXPECT_LT(box.bottom(), chatTabs.top()) << name;
        // Starts left of the chat tab's right edge, so the tab can't drift off to the side of the
        // chat.
        EXPECT_LT(box.left(), chatTabs.right()) << name;
    }
}

// The top right buttons (replay, table and tournament information) lie clear of every plate.
// The Chinese window's two badges lie clear of the grid of the cards still to come, of the table's
// caption lines and of every seat's places at each seat count.
TEST_F(TableSkin, TheChineseBadgesStayClearOfTheCardsToComeTheCaptionsAndEverySeat)
{
    const CKind& chinese = kinds()[1];
    const TiXmlElement* window = tableElement(m_doc, chinese);
    const TiXmlElement* d = description(m_doc, chinese);
    std::vector<std::pair<std::string, QRect>> fixed;
    // Captions and rake texts don't depend on the seat count, so they are collected once and
    // compared outside the seat loop.
    for (const char* name : {"table-info", "table-stakes", "table-name", "table-game-type",
                             "table-restriction", "rake-label-chinese", "rake-value-chinese"})
        fixed.emplace_back(name, rectOf(child(child(d, name), "pos")));
    const TiXmlElement* leaved = child(child(d, "cards"), "chinese-leaved-cards");
    // Fatal, as both boxes of the cards to come are read from this element.
    ASSERT_NE(leaved, nullptr);
    // This box gives the size of the grid, while its place comes from the table set of the seat
    // count below.
    const QRect grid = rectOf(child(leaved, "pos"));
    const QRect ground = rectOf(child(child(leaved, "background"), "pos"));
    for (const char* name : {"banner_one", "banner_two"})
    {
        const QRect box = controlBox(child(window, name));
        ASSERT_FALSE(box.isEmpty()) << name;
        EXPECT_TRUE(QRect(0, 0, kSceneW, kSceneH).contains(box)) << name;
        for (const auto& [what, at] : fixed)
            EXPECT_FALSE(box.intersects(at)) << name << " covers " << what;
        for (int n = chinese.from; n <= chinese.to; ++n)
        {
            // Picks the table set whose "seats" attribute equals n; the attribute is text, hence
            // the conversion.
            const TiXmlElement* set = child(child(d, "tables"), chinese.tableSet, "seats", std::to_string(n));
            ASSERT_NE(set, nullptr) << n;
            // A seat count may leave the grid out; then there is nothing to keep clear of.
            if (const TiXmlElement* at = child(set, "leaved-cards"))
            {
                const QPoint origin(number(at, "x"), number(at, "y"));
                // The | of two rectangles is the box around both, so the background counts where
                // it reaches beyond the cards. The background is relative to the grid's origin and
                // is moved there first.
                const QRect cards = QRect(origin, grid.size()) | ground.translated(origin);
                EXPECT_FALSE(box.intersects(cards))
                    << name << " covers the cards to come at " << n << " seats";
            }
            // Unlike the poker tests this one skips no place: chat pop-ups and combination bars
            // have to stay clear of the badges too.
            for (const CSeat& seat : tableSet(m_doc, chinese, n).seats)
                for (const auto& [place, at] : seat.places)
                    EXPECT_FALSE(box.intersects(at))
                        << name << " covers " << place << " of seat " << seat.id << " at " << n << " seats";
        }
    }
}

TEST_F(TableSkin, TheTopRightButtonsStayClearOfEveryPlate)
{
    const CKind& poker = kinds()[0];
    const TiXmlElement* window = tableElement(m_doc, poker);
    for (const char* name : {"btnreplay", "btn-table-info", "btn-tournament-info"})
    {
        const QRect box = controlBox(child(window, name));
        ASSERT_FALSE(box.isEmpty()) << name;
        for (int n = poker.from; n <= poker.to; ++n)
        {
            const CTableSet set = tableSet(m_doc, poker, n);
            // One plate a seat: the client's own plate where the client sits, the common one
            // elsewhere.
            for (const CSeat& seat : set.seats)
                EXPECT_FALSE(box.intersects(seat.at(seat.id == set.clientSeatId ? "owninfoimg" : "infoimg")))
                    << name << " covers seat " << seat.id << " at " << n << " seats";
        }
    }
}

TEST_F(TableSkin, EveryBalloonPictureHasAPositionInEveryPlayerAndTheChipStripFourteenColumns)
{
    for (const CKind& kind : kinds())
    {
        SCOPED_TRACE(kind.element);
        const TiXmlElement* d = description(m_doc, kind);
        std::set<std::string> pictured;
        for (const TiXmlElement* b = child(child(d, "infoballoons"), "balloon"); b;
             b = b->NextSiblingElement("balloon"))
        {
            // Fatal, because the next line builds a std::string from the attribute, which must not
            // be null.
            ASSERT_TRUE(b->Attribute("type") && b->Attribute("src"));
            pictured.insert(b->Attribute("type"));
        }
        // The types are held in a set, so a type pictured twice counts once. A new balloon type
        // means raising this number and giving it a position in the player descriptions.
        EXPECT_EQ(pictured.size(), 37u);
        const auto described = players(m_doc, kind);
        for (const auto& [id, player] : described)
        {
            // A player without balloons of its own takes its template's.
            const TiXmlElement* from = player;
            // Goes one step to the template and no further, so a template has to hold its balloons
            // itself. at() throws when the template id names no description.
            if (!child(player, "infoballoons") && player->Attribute("templateId"))
                from = described.at(number(player, "templateId"));
            for (const char* list : {"infoballoons", "owninfoballoons"})
            {
                // Filled anew for each list, so a type that is missing among the own balloons
                // isn't hidden by the common ones.
                std::set<std::string> placed;
                for (const TiXmlElement* b = child(child(from, list), "balloon"); b;
                     b = b->NextSiblingElement("balloon"))
                {
                    placed.insert(b->Attribute("type"));
                    EXPECT_GT(number(b, "w"), 0);
                }
                // Equality works both ways: a picture without a position fails, and so does a
                // position without a picture.
                EXPECT_EQ(placed, pictured) << "player " << id << " " << list;
            }
        }
        // A description may hold several "chips" elements; each has its own strip and its own pot
        // places.
        for (const TiXmlElement* chips = child(d, "chips"); chips; chips = chips->NextSiblingElement("chips"))
        {
            const TiXmlElement* imgm = child(chips, "imgm");
            ASSERT_NE(imgm, nullptr);
            EXPECT_EQ(number(imgm, "cols"), 14);
            EXPECT_EQ(number(imgm, "rows"), 1);
            const QImage strip(skinDir() + "/img/" + child(imgm, "img")->Attribute("src"));
            // The cells are square, so the width is 14 times the height: a strip 20 high must be
            // 280 wide. An unreadable picture would have the size 0 x 0, for which this holds as
            // well.
            EXPECT_EQ(strip.width(), 14 * strip.height());
            const TiXmlElement* pots = child(chips, "pots");
            int count = 0;
            // Without "pots" the loop doesn't run and the count stays 0, which the check below
            // reports instead of a crash.
            for (const TiXmlElement* p = pots ? pots->FirstChildElement() : nullptr; p;
                 p = p->NextSiblingElement())
                ++count;
            EXPECT_EQ(count, 9) << "the main pot and eight side pots";
        }
    }
}

namespace
{

// The src of an element with the relative folders of the enclosing "rpath"s, innermost first,
// up to the first absolute one.
QString resolved(const TiXmlElement* element, const QString& src)
{
    // The folders are put in front by plain joining, so each "rpath" has to end in a slash.
    // "a.png" inside "img/" inside "/table/" becomes "img/a.png", then "/table/img/a.png", and the
    // leading slash ends the climb.
    QString out = src;
    // Starts at the parent, so an "rpath" inside the element itself has no effect on it. The
    // document node isn't an element and ends the walk at the top.
    for (const TiXmlNode* at = element->Parent(); at && at->ToElement() && !out.startsWith('/');
         at = at->Parent())
        if (const TiXmlElement* rpath = at->FirstChildElement("rpath"))
            if (rpath->Attribute("src"))
                out = QString::fromUtf8(rpath->Attribute("src")) + out;
    return out;
}

// Tells whether the element lies in a given section directly below "tablegraphics". The check on
// the parent matters for names used twice: a seat's "cards" place is not the "cards" section with
// the pictures.
bool under(const TiXmlElement* element, const char* name)
{
    for (const TiXmlNode* at = element; at && at->ToElement(); at = at->Parent())
        if (at->ValueStr() == name && at->Parent() && at->Parent()->ValueStr() == "tablegraphics")
            return true;
    return false;
}

// Where the loader finds the file an element names: the table background and felt skins' folders
// for "table_bg" and "felt", the cards folder for faces and backs, else the table skin.
QString fileOf(const TiXmlElement* e, const QString& src)
{
    const QString path = resolved(e, src);
    // A leading slash means the top of the skin's folder and not of the disk, so the folder goes
    // in front either way. cleanPath gives one spelling to a file named in two ways, which
    // removing the duplicates relies on.
    const auto join = [](const QString& folder, const QString& name)
    { return QDir::cleanPath(folder + (name.startsWith('/') ? "" : "/") + name); };
    // Comes before the section checks, so a picture inside "bg-theme" is looked for among the
    // backgrounds whatever section it's in.
    for (const TiXmlNode* at = e; at && at->ToElement(); at = at->Parent())
        if (at->ValueStr() == "bg-theme")
            return join(contentDir() + "/table_backgrounds/base", path);
    if (under(e, "table_bg"))
        return join(contentDir() + "/table_backgrounds/base", path);
    if (under(e, "felt"))
        return join(skinDir() + "/Felt/base", path);
    if (under(e, "cards"))
    {
        // An "img" says nothing about its use, so the name of the element around it decides.
        const std::string name = e->ValueStr() == "img" ? e->Parent()->ValueStr() : e->ValueStr();
        // These three stand in the cards section, but their pictures belong to the table skin, so
        // they must be sorted out before the choice between face and back.
        if (name == "finish-slot" || name == "opened-deck" || name == "new-group-slot")
            return join(skinDir(), path);
        // A missing type reads as an empty string, which doesn't start with 'S', so such a card
        // counts as a face.
        const bool back = name == "minicard" || name == "card_back_img" ||
                          (name == "card" && QString::fromUtf8(e->Attribute("type")).startsWith('S'));
        return join(contentDir() + (back ? "/cards/back/base" : "/cards/face/base"), path);
    }
    return join(skinDir(), path);
}

// Collects the files of the element, of all that lies below it and of the siblings that follow it.
// Because of those siblings, walks from several table windows can name the same file again.
void namedFiles(const TiXmlElement* element, QStringList& out)
{
    for (const TiXmlElement* e = element; e; e = e->NextSiblingElement())
    {
        // The src of an "rpath" is a folder and an empty src names nothing; both would fail the
        // check that each path is a file.
        if (e->ValueStr() != "rpath" && e->Attribute("src") && *e->Attribute("src"))
            out << fileOf(e, QString::fromUtf8(e->Attribute("src")));
        namedFiles(e->FirstChildElement(), out);
    }
}

} // namespace

TEST_F(TableSkin, EveryFileTheDescriptionsNameExistsWhereTheLoaderLooksWithItsTwin)
{
    QStringList files;
    for (const CKind& kind : kinds())
        namedFiles(tableElement(m_doc, kind), files);
    // Keeps a picture shared by several windows from being loaded and reported more than once.
    files.removeDuplicates();
    // Backgrounds, balloons, players, cards: well over a hundred pictures.
    EXPECT_GT(files.size(), 150);
    for (const QString& file : files)
    {
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        if (!file.endsWith(".png"))
            continue;
        const QString twin = file.left(file.size() - 4) + "@2x.png";
        EXPECT_EQ(QImage(twin).size(), QImage(file).size() * 2) << twin.toStdString();
    }
    // The backgrounds take the scene's size; the card matrices hold 14 x 4 cells.
    for (const char* name :
         {"background", "background-tournament", "background-final-tournament", "background-spin-and-go"})
        EXPECT_EQ(QImage(skinDir() + "/img/" + name + ".png").size(), QSize(kSceneW, kSceneH)) << name;
    // A cell is 32 x 44 here and 64 x 92 in the own set, which makes the pictures 448 x 176 and
    // 896 x 368.
    EXPECT_EQ(QImage(contentDir() + "/cards/face/base/second-set.png").size(), QSize(14 * 32, 4 * 44));
    EXPECT_EQ(QImage(contentDir() + "/cards/face/base/own-second-set.png").size(), QSize(14 * 64, 4 * 92));
    // The felt is the felt skin's own picture.
    EXPECT_EQ(readAll(skinDir() + "/Felt/base/felt.png"),
              readAll(contentDir() + "/skins/felt/base/felt.png"));
}

TEST(TableSkinGenerators, RegeneratingTheSeatPlacesGivesTheCommittedBytes)
{
    // The folder and what is written to it go when the test ends, so the generator works on a copy
    // and the source tree stays as it is.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source =
        QString::fromUtf8(KAV_TEST_SOURCE_DIR) + "/client_cpp/content/skins/table/base/res.xml";
    const QByteArray committed = readAll(source);
    ASSERT_FALSE(committed.isEmpty());
    // QFile::copy doesn't create folders, so the path has to exist first.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/content/skins/table/base"));
    const QString copy = dir.path() + "/content/skins/table/base/res.xml";
    ASSERT_TRUE(QFile::copy(source, copy));
    // The copy takes over the source's permissions; from a read-only source it couldn't be opened
    // for writing below.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // Stale places are replaced: blank the first seat block and regenerate.
    QByteArray stale = committed;
    const int from = stale.indexOf("<!-- seatgen: begin poker -->");
    const int to = stale.indexOf("<!-- seatgen: end poker -->");
    // A search that finds nothing gives -1, so a missing end marker fails here, before the length
    // below could go negative.
    ASSERT_GT(to, from);
    // Cuts from the begin marker up to, but not including, the end marker and writes the begin
    // marker back. Both stay in the file, and the generator needs them to find its place.
    stale.replace(from, to - from, "<!-- seatgen: begin poker -->\n      ");
    {
        // The inner block closes the file, which writes it out before the generator reads it.
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stale);
    }
    QString errors;
    ASSERT_EQ(runProgram(QString::fromUtf8(KAV_SEATGEN), {dir.path() + "/content"}, &errors), 0)
        << errors.toStdString();
    // Compared as a plain condition, so that a difference doesn't print the whole file twice.
    EXPECT_TRUE(readAll(copy) == committed) << "the committed seat places are not the generator's";
    // It writes that one file and nothing beside it.
    EXPECT_EQ(filesBelow(dir.path()), QStringList({"content/skins/table/base/res.xml"}));
    // Without its blocks it refuses and leaves the file alone.
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<skin/>\n");
    }
    // After the refusal the file has to hold the same bytes as before: failing isn't enough if it
    // had been emptied first.
    EXPECT_NE(runProgram(QString::fromUtf8(KAV_SEATGEN), {dir.path() + "/content"}), 0);
    EXPECT_EQ(readAll(copy), QByteArray("<skin/>\n"));
}

TEST(TableSkinGenerators, RedrawingThePicturesGivesIdenticalBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = QString::fromUtf8(KAV_TEST_SOURCE_DIR) + "/client_cpp/content";
    QString errors;
    // Reads from the source tree and writes to the temporary folder, so a wrong picture can't
    // overwrite the one it's compared with.
    ASSERT_EQ(runProgram(QString::fromUtf8(KAV_SKINGEN), {source, dir.path() + "/content"}, &errors), 0)
        << errors.toStdString();
    int compared = 0;
    for (const QString folder : {"skins/table/base", "cards/face/base"})
    {
        const QStringList made = filesBelow(dir.path() + "/content/" + folder);
        // Compares the two file lists first: a picture that is no longer drawn, or one that was
        // added by hand, fails here, though the loop below would not come across it.
        EXPECT_EQ(made, filesBelow(contentDir() + "/" + folder)) << folder.toStdString();
        for (const QString& name : made)
        {
            ++compared;
            EXPECT_TRUE(readAll(dir.path() + "/content/" + folder + "/" + name) ==
                        readAll(contentDir() + "/" + folder + "/" + name))
                << name.toStdString();
        }
    }
    // Shows that the loop had work to do; with two empty folders all the checks above would pass.
    EXPECT_GT(compared, 300);
}

TEST(TableSkinTexts, EveryEnglishKeyHasItsGermanTwinAndTheTableTextsAreThere)
{
    const QByteArray bytes = readAll(skinDir() + "/strings.txt");
    ASSERT_FALSE(bytes.isEmpty());
    // A set, because each key is looked up again by its twin's name.
    std::set<std::string> keys;
    // Lines without ":=" are passed over. The key ends at the first ":=", so the text after it may
    // hold another.
    for (const QByteArray& line : bytes.split('\n'))
        if (line.contains(":="))
            keys.insert(line.left(line.indexOf(":=")).toStdString());
    for (const std::string& key : keys)
    {
        // The size test comes first for a reason: for a key shorter than three characters size() -
        // 3 would wrap round to a huge position and compare would throw.
        const bool german = key.size() > 3 && key.compare(key.size() - 3, 3, ".de") == 0;
        if (german)
            EXPECT_TRUE(keys.count(key.substr(0, key.size() - 3))) << "German without English: " << key;
        else
            EXPECT_TRUE(keys.count(key + ".de")) << "no German twin: " << key;
    }
    // English keys are enough here, since the loop above has already asked for the German twin of
    // each.
    for (const char* id :
         {"pot-label", "rake-label", "insurance-label", "rummy.finish-slot", "rummy.new-group",
          "empty-seat-text", "empty-seat-info-text", "disconnected-seat-text", "absent-seat-text",
          "nick-tooltip", "stack-tooltip", "points-tooltip", "main-pot-winner", "side-pot-winner",
          "rake-info", "run-it-twice-info"})
        EXPECT_TRUE(keys.count(std::string("dlg.table.tablegraphics.") + id)) << id;
    for (const char* id : {"p2p-result-left", "p2p-result-left-suffix", "p2p-result-right",
                           "total-result-left", "total-result-right", "win-text", "lose-text"})
        EXPECT_TRUE(keys.count(std::string("dlg.table.chinese-") + id)) << id;
}
