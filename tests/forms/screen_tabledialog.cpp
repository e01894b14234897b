// The poker table window in a real window under Xvfb: "table-6max.png" (an empty 6-max cash
// table), "table-9max-tournament.png" and "table-6max-de.png" (German).
#include "tabledialogfixture.h"
#include "windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"

namespace tabletest
{

class TableDialogScreen : public TableDialogTest
{
protected:
    void shoot(const Poker::CTableInfoPermanent& table, const char* name)
    {
        Poker::forms::CTableDialog* window = m_host.open(table);
        ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        EXPECT_FALSE(formstest::saveWindowShot(window, name).isEmpty());
    }
};

TEST_F(TableDialogScreen, AnEmptySixSeatCashTable)
{
    shoot(m_host.cashTable(6), "table-6max");
}

TEST_F(TableDialogScreen, ANineSeatTournamentTable)
{
    shoot(m_host.tournamentTable(7, 9), "table-9max-tournament");
}

TEST_F(TableDialogScreen, TheSixSeatTableInGerman)
{
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    shoot(m_host.cashTable(6), "table-6max-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace tabletest
