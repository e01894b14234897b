// The lobby sources over a running data model: its stores, the logged-in player's
// registrations and entries, and the mini configuration's values.
#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "lum/xml/cxmlparser.h"
#include "records/tournament/clevelsconfig.h"
#include "utils/lobbydatasources.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace test_lobbydatasources
{

using Poker::cdm::CClientDataModel;
using Poker::utils::CDataModelLobbySources;

TEST(DataModelLobbySources, ReadTheModelsStoresAndThePlayer)
{
    Poker::cdm::CDataModelSeams seams;
    // The seams go into the model's constructor, so the thread switch has to be off before the
    // model is built.
    seams.startThread = false;
    CClientDataModel model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), seams);
    const CDataModelLobbySources sources(model);
    EXPECT_EQ(sources.tablesStore(), model.tablesStore());
    EXPECT_EQ(sources.tournamentsStore(), model.tournamentsStore());

    // The registration is filed under player id 0 on purpose: a plain lookup by id 0 would find
    // it, yet the sources must answer no and count zero entries until a player id is set.
    model.tournamentsStore()->addRegistration(0, 12);
    EXPECT_FALSE(sources.isRegisteredInTournament(12)) << "nobody is logged in";
    EXPECT_EQ(sources.countMyTournamentEntries(12), 0u);

    model.account().setPlayerId(40);
    // Tournament 12 now belongs to player 40; 13 was never added and shows that the answer depends
    // on the tournament as well as the player.
    model.tournamentsStore()->addRegistration(40, 12);
    EXPECT_EQ(sources.playerId(), 40u);
    EXPECT_TRUE(sources.isRegisteredInTournament(12));
    EXPECT_FALSE(sources.isRegisteredInTournament(13));

    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(
        document,
        "<mini-config><custom-options/><rate-table/><spin-prize-table/><table-cash-table><table-cash-item "
        "name='Default' default-min-rate='4' default-max-rate='8'/></table-cash-table>"
        "<property-uint name='SynchronizedBreakInSeconds' value='300'/></mini-config>");
    // The break length comes from the loaded XML: the property value 300 must come back unchanged
    // through the sources, which were built before this load.
    model.miniConfig().load(lum::base::xml::CXmlElem::root(document));
    EXPECT_EQ(sources.synchronizedBreakInSeconds(), 300);
    EXPECT_EQ(sources.levelsConfig(), model.miniConfig().levelsConfig());
}

} // namespace test_lobbydatasources
