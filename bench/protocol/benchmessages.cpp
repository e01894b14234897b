/*
 * Builds the protocols and sample messages that the benchmarks work on. Two protocol objects live
 * as function statics and are filled on first use: one holds two made-up message types, the other
 * the real catalogue. The fill functions then set fields on messages created from them, so a
 * message must come from the protocol that defines its type. Values derive from loop indices,
 * which makes the content repeat from run to run.
 */
#include "benchmessages.h"

#include "catalogue/catalogue.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmessagedefinition.h"
#include "serializer/cvecholder.h"

#include <string>
#include <vector>

namespace kavbench
{

using lum::base::CStringUtf8;

CProtocol& catalogueProtocol()
{
    static CProtocol protocol;
    // The comma expression turns the registration into the initializer of a static, so it runs
    // exactly once, after protocol has been constructed.
    static const bool registered = (Poker::catalogue::registerCatalogue(protocol), true);
    (void)registered;
    return protocol;
}

CProtocol& benchProtocol()
{
    static CProtocol protocol;
    static bool defined = false;
    if (!defined)
    {
        using namespace Poker;
        std::vector<CFieldDefinition> large;
        // The field definitions are given plain character pointers. Both arrays are static and
        // each string is set once, so those pointers stay valid for the rest of the program.
        static const char* names[60];
        static std::string nameStore[60];
        for (int i = 0; i < 60; ++i)
        {
            nameStore[i] = "field" + std::to_string(i);
            names[i] = nameStore[i].c_str();
            // Each group of six gives two unsigned, two funds, one string and one char-coded
            // field: 20, 20, 10 and 10 over the 60. fillLarge recognises these by their holder
            // types, so a new kind here needs a branch there.
            switch (i % 6)
            {
            case 0:
            case 1:
                large.push_back(uintField(names[i]));
                break;
            case 2:
            case 3:
                large.push_back(fundsField(names[i]));
                break;
            case 4:
                large.push_back(stringField(names[i]));
                break;
            default:
                large.push_back(intAsCharField(names[i]));
            }
        }
        protocol.addMessageTypes({
            {kSmall,
             "Login",
             {stringField("login"), passwordField("password"), stringField("oldAuth"), stringField("tfaAuth"),
              intAsCharField("tfaType")}},
            {kLarge, "Large", large},
        });
        defined = true;
    }
    return protocol;
}

void fillSmall(Poker::CMessage& m)
{
    m.set("login", "player_one");
    m.set("password", "secret-pass1");
    m.set("oldAuth", "8f2a91c4");
    m.set("tfaAuth", "");
    m.set<int>("tfaType", 1);
}

std::unique_ptr<Poker::CMessage> realisticTablesList(int count)
{
    auto m = catalogueProtocol().createMessage(nullptr, catalogueProtocol().messageType("TablesList")->id());
    m->set<unsigned int>("srcMsgId", 17);
    // Relies on the field at index 1 of TablesList being the vector of table records.
    auto* tables = dynamic_cast<Poker::CVecHolderBase<Poker::CTableInfo>*>(&m->fieldAt(1));
    static const char* const kinds[] = {"Deep Stack Hold'em", "Pot Limit Omaha Hi/Lo", "Turbo Heads-Up Arena",
                                        "Six-Max Rush Table"};
    for (int i = 0; i < count; ++i)
    {
        Poker::CTableInfo t;
        t.m_tableId = 100000u + static_cast<std::uint32_t>(i);
        // Indices 9, 19, 29 and so on are odd, so this never skips a table that would get
        // activities below, where i is a multiple of 4.
        if (i % 10 == 9)
        {
            t.m_changeState = Poker::CTableInfo::kUnchanged;
            tables->append(t);
            continue;
        }
        // Index 1 of kinds is the Omaha name, so the game and pot types test the same remainder to
        // agree with it.
        t.m_gameType = i % 4 == 1 ? 'P' : 'H';
        t.m_name = CStringUtf8((std::string(kinds[i % 4]) + " #" + std::to_string(i)).c_str());
        // For i = 7 the blinds are 200 and 400, and the buy-in limits 16000 and 40000.
        t.m_smallBlind = 25 * (i % 40 + 1);
        t.m_bigBlind = 2 * t.m_smallBlind;
        t.m_potType = i % 4 == 1 ? 'P' : 'N';
        t.m_moneyType = i % 3 == 0 ? 'R' : 'P';
        t.m_seats = 2 + static_cast<std::uint64_t>(i % 9);
        t.m_flags = static_cast<std::uint32_t>(i) * 0x101u;
        t.m_minBuyinAmount = 40 * t.m_bigBlind;
        t.m_maxBuyinAmount = 100 * t.m_bigBlind;
        t.m_plrs = static_cast<std::uint64_t>(i % 9);
        t.m_minCash = 1000 + i;
        t.m_maxCash = 250000 + i;
        t.m_avgCash = 50000;
        t.m_avgPot = 3000 + i;
        t.m_hhr = 60 + static_cast<std::uint32_t>(i % 40);
        t.m_gameServerId = 1 + static_cast<std::uint32_t>(i % 7);
        if (i % 4 == 0)
            t.m_gactivities = {1, 7, static_cast<std::uint32_t>(i)};
        tables->append(t);
    }
    return m;
}

} // namespace kavbench
