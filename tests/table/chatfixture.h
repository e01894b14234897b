/*
 * Sets up the surroundings of a chat test in order of dependence: model and options first, then
 * the host window, the rich edit inside it, the table's record, and the helper holding the drawn
 * game state. A test makes its chat records with message(), reseats the client with drawPlayers(),
 * and reads the view back as text, bold runs or image names. takeLog() empties a process-wide
 * buffer, so each call separates one step's log lines from the next.
 */
#pragma once
// What the chat views' tests share: the recording data model with its stores, clock, chat
// list and sent lines installed; the player's options; a host dialog of the client skin with
// a real rich edit in it (its five chat colours and the card images); a table of players
// Bob, Alice and Carol at the cash table with the client at seat 0.

#include "hostwindow.h"
#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tablefixtures.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cskinls.h"
#include "table/cgamedatahelper.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

#include "lum/logging/cloggingmanager.h"

#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chattest
{

using lum::base::CStringUtf8;

inline std::string str(const CStringUtf8& text)
{
    return text.toStdString();
}

// The log lines written since the last call.
inline std::string takeLog()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

// Skin texts of the tests' own.
class CTestSkinTexts : public Poker::gui::CSkinLS
{
public:
    explicit CTestSkinTexts(const std::vector<CStringUtf8>& lines) { m_bundle.loadLines(lines); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_bundle; }

private:
    // Mutable because the const accessor hands out a non-const reference.
    mutable Poker::CLocalizedStringBundle m_bundle;
};

// A card image of the chat: the suit's glyph, or a red card back.
inline Poker::scl::CImage chatCardImage(const char* name)
{
    QPixmap pixmap(14, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const std::string n(name);
    if (n == "back")
    {
        // The outline covers x from 2 to 12 of the 14 pixels, which leaves the back centred with 2
        // free on each side.
        p.setPen(QColor(0xF2, 0xF4, 0xF7));
        p.setBrush(QColor(0xC8, 0x36, 0x3D));
        p.drawRoundedRect(QRectF(2.5, 0.5, 9, 15), 2, 2);
    }
    else
    {
        // A name that is none of the other three falls through to the spade, so a misspelt one
        // shows up as that glyph.
        const QChar glyph = n == "clubs"      ? QChar(0x2663)
                            : n == "diamonds" ? QChar(0x2666)
                            : n == "hearts"   ? QChar(0x2665)
                                              : QChar(0x2660);
        p.setPen(n == "hearts" || n == "diamonds" ? QColor(0xE0, 0x3A, 0x48) : QColor(0xF2, 0xF4, 0xF7));
        p.setFont(QFont("DejaVu Sans", 10));
        p.drawText(pixmap.rect(), Qt::AlignCenter, QString(glyph));
    }
    // The painter is still in scope here, so it has to be ended by hand before the pixmap is
    // passed on.
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Adds no handlers of its own; the rich edit is just given an events object to point to.
struct CNoRichEvents : Poker::scl::IRichEditEvents
{
};

class ChatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        m_model.install();
        m_model.m_gameOptions = &m_options;
        Poker::gui::CGameDataHelperBase::setOptionsSource(&m_options);
        // Has to exist before makeView, which creates the view as a child of this window.
        m_host = std::make_unique<kavtest::CHostWindow>(0, &m_session, &m_pump);
        m_view = makeView(10, 10, 460, 220);
        // Hold'em with blinds 5/10 and six seats; the helper and drawPlayers both read this
        // record, so it comes before them.
        m_table =
            m_fixtures.addCashTable(Poker::testsupport::CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
        m_helper = std::make_unique<Poker::gui::CGameDataHelper>(m_table, 0, false);
        drawPlayers(0);
        // Drops what the setup logged, so a test's first takeLog() returns its own lines.
        takeLog();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the view goes before the window it sits in, and the static options
        // pointer is cleared while m_options is still alive.
        m_helper.reset();
        m_view.reset();
        m_host.reset();
        Poker::gui::CGameDataHelperBase::setOptionsSource(nullptr);
        m_model.uninstall();
    }

    // The caller owns the view, which points to m_events and lives in the host's window, so a
    // second view should also be gone before TearDown resets the host.
    std::unique_ptr<Poker::scl::CWidgetRichEdit> makeView(int x, int y, int w, int h)
    {
        auto view = std::make_unique<Poker::scl::CWidgetRichEdit>(&m_events);
        Poker::scl::CPosition pos(x, y, w, h);
        pos.fixedWidth = pos.fixedHeight = true;
        view->create(
            &m_host->window(), pos, "",
            Poker::scl::CFont("DejaVu Sans", 10, false, false, false, 0, Poker::scl::CColor(0xFF202020)), 0,
            70);
        // Player, dealer, action, author, admin.
        for (uint32_t colour : {0xFF202020u, 0xFF7A4A00u, 0xFF606060u, 0xFF1F5FA8u, 0xFF2020C0u})
            view->addTextColor(Poker::scl::CColor(colour));
        for (const char* name : {"clubs", "diamonds", "hearts", "spades", "back"})
            view->addImage(name, chatCardImage(name));
        return view;
    }

    // Seats 0..2 hold Bob, Alice and Carol; the client sits at the given seat (255: none).
    void drawPlayers(uint64_t clientSeat)
    {
        // Six seats, of which the last three keep their default content.
        Poker::CClientGameState state(6);
        state.m_gameType = 'H';
        state.m_potType = 'U';
        state.m_tableId = m_table.m_tableId;
        state.m_gameId = 9001;
        const char* names[] = {"Bob", "Alice", "Carol"};
        for (size_t i = 0; i < 3; ++i)
        {
            // Ids follow the seats: Bob 500, Alice 501, Carol 502. They stay put when the client
            // moves, so drawPlayers(1) makes Alice's seat the client's.
            state.m_seats[i].m_playerId = uint32_t(Poker::testsupport::CTableFixtures::kClientPlayerId + i);
            state.m_seats[i].m_nick = names[i];
            state.m_seats[i].m_cash = 1000;
        }
        state.m_clientIdx = clientSeat;
        // The helper gets a heap copy because the local state ends with this function.
        m_helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }

    static Poker::CChatMessageInfo message(uint32_t authorId, const char* author, const char* text,
                                           const char* colour = "")
    {
        Poker::CChatMessageInfo m;
        m.m_authorId = authorId;
        m.m_author = author;
        m.m_message = text;
        // A fixed time keeps texts that show it the same on each run.
        m.m_creationTime = "2026-01-01 09:30:00";
        m.m_mColor = colour;
        return m;
    }

    Poker::gui::IPokerDialog* dialog() const { return &m_host->dialog(); }
    QTextDocument* document() const { return m_view->browser()->document(); }
    std::string viewText() const { return str(m_view->textWithImageNames()); }

    // The document's runs in order: bold text, and the names of images.
    std::vector<std::string> boldRuns() const { return runs(true, false); }
    std::vector<std::string> images() const { return runs(false, true); }
    // Walks blocks and then their fragments, so the result is in document order. A bold "Bob: "
    // comes back as "Bob:", and bold runs of nothing but spaces are left out. With both flags set,
    // images and bold text are mixed in that order.
    std::vector<std::string> runs(bool bold, bool image) const
    {
        std::vector<std::string> out;
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
            {
                const QTextCharFormat format = it.fragment().charFormat();
                if (image && format.isImageFormat())
                    out.push_back(format.toImageFormat().name().toStdString());
                else if (bold && !format.isImageFormat() && format.fontWeight() > QFont::Normal &&
                         !it.fragment().text().trimmed().isEmpty())
                    out.push_back(it.fragment().text().trimmed().toStdString());
            }
        return out;
    }

    static void setSetting(const char* key, const QVariant& value)
    {
        Poker::cc::CAppSettings().setValue(key, value);
    }

    // Declared first, so the environment points into the temporary folder before the other members
    // are built and until they are destroyed. The order below matters too: the model takes the
    // clock, the fixtures take the model, the options take their model and the pump takes the
    // session.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CTestCurrencies m_currencies;
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    CNoRichEvents m_events;
    // Held by pointer because these can only be built in SetUp, once the model is installed, and
    // must go in TearDown before it is uninstalled.
    std::unique_ptr<kavtest::CHostWindow> m_host;
    std::unique_ptr<Poker::scl::CWidgetRichEdit> m_view;
    Poker::CTableInfoPermanent m_table;
    std::unique_ptr<Poker::gui::CGameDataHelper> m_helper;
};

} // namespace chattest
