/*
 * Shows the tournament information panel with texts a test chooses and reads back what its labels
 * show. add() picks one of two base panels by the subsystem under test and gives the panel to the
 * host that FormsTest provides. The panel's stringBundle() leads to the fixture's own bundle,
 * which SetUp() fills from the kit's file and useTexts() fills again with overrides. text() and
 * visible() then find labels by node name.
 */
#pragma once
// The tournament information panel of the tests: the kit's texts under the test's own
// texts, one record in the tournaments store, and readers of the labels.

#include "formsfixture.h"

#include "forms/tournamentlobby/ctournamentcommoninfopanelimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QFile>
#include <QTextStream>

namespace formstest
{

// The base panel is a parameter so that one override of stringBundle() serves both subsystems.
template <typename T> class CTextsInfoPanel : public Poker::forms::CTournamentCommonInfoPanelImpl<T>
{
public:
    CTextsInfoPanel(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, uint32_t id,
                    Poker::CLocalizedStringBundle& texts)
        : Poker::forms::CTournamentCommonInfoPanelImpl<T>(session, pump, id, lum::base::CStringUtf8()),
          m_texts(texts)
    {
        // The T:: is needed: the member belongs to a base that depends on the template parameter,
        // where an unqualified name is not looked up.
        T::m_deleteOnClose = false;
    }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_texts; }

private:
    // Held by reference, so the bundle has to outlive the panel.
    Poker::CLocalizedStringBundle& m_texts;
};

class InfoPanelTest : public FormsTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as a fatal failure in useTexts() returns only from that function.
        FormsTest::SetUp();
        useTexts({});
    }
    // The kit's client texts with these lines ("id:=text") taking their place.
    void useTexts(const std::vector<lum::base::CStringUtf8>& overrides)
    {
        // The overrides stand ahead of the file's lines, so for an id found in both, the earlier
        // line is the one that has to count in loadLines().
        std::vector<lum::base::CStringUtf8> lines = overrides;
        QFile file(KAV_CONTENT_DIR "/skins/client/base/strings.txt");
        // If the file cannot be opened the function returns here and the bundle keeps what it had.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd())
            lines.push_back(utf8(in.readLine()));
        texts.loadLines(lines);
    }
    // Gives null when the host does not take the panel, so a test should check the result before
    // it reads labels.
    Poker::forms::ITournamentCommonInfoPanel* add(uint32_t id)
    {
        Poker::forms::ITournamentCommonInfoPanel* panel = nullptr;
        if (subsystem() == 1)
            panel = new CTextsInfoPanel<Poker::gui::CQuickPokerPanel>(&session, &pump, id, texts);
        else
            panel = new CTextsInfoPanel<Poker::gui::CWidgetPokerPanel>(&session, &pump, id, texts);
        // The panel already exists at this point; the function given to the host only hands over
        // its window.
        return host->addPanel([panel] { return panel->infoPanel(); }) ? panel : nullptr;
    }
    Poker::gui::IPokerDialog& skin(Poker::forms::ITournamentCommonInfoPanel* panel)
    {
        // The window has to be an IPokerDialog as well, since the result of the cast is
        // dereferenced directly.
        return *dynamic_cast<Poker::gui::IPokerDialog*>(panel->infoPanel());
    }
    // The text as the label shows it ("&&" is one '&', not a mnemonic mark).
    static std::string text(Poker::forms::ITournamentCommonInfoPanel* panel, const char* node)
    {
        lum::base::CStringUtf8 value;
        Poker::scl::WIN(panel->label(node))->getText(value);
        std::string shown = str(value);
        // The search goes on one past the '&' that was kept, so that it is not paired again:
        // "A&&&&B" becomes "A&&&B", then "A&&B", and stops there with two shown marks.
        for (size_t at = shown.find("&&"); at != std::string::npos; at = shown.find("&&", at + 1))
            shown.erase(at, 1);
        return shown;
    }
    static bool visible(Poker::forms::ITournamentCommonInfoPanel* panel, const char* node)
    {
        Poker::scl::IWindow* window = Poker::scl::WIN(panel->label(node));
        // A label without a window counts as not visible, and isHidden() is not asked of it.
        return window->isWindow() && !window->isHidden();
    }
    // A scheduled hold'em tournament with no times set.
    static Poker::CTournamentInfoEx tournament(uint32_t id, int32_t state)
    {
        Poker::CTournamentInfoEx u;
        u.m_id = id;
        u.m_name = "Sunday Special";
        u.m_state = state;
        u.m_tournamentType = 'S';
        u.m_gameType = 'H';
        u.m_potType = 'U';
        u.m_moneyType = 'R';
        u.m_buyIn = 10000;
        u.m_fee = 1000;
        u.m_start = lum::base::emptyDateTime();
        u.m_regDate = lum::base::emptyDateTime();
        u.m_le = lum::base::emptyDateTime();
        u.m_seatTime = 0;
        u.m_startFunds = 5000;
        return u;
    }

    Poker::CLocalizedStringBundle texts;
};

} // namespace formstest
