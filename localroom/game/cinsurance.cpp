/*
 * Reads the insurance odds out of the mini configuration and works out which hand is ahead and
 * which cards turn the result round. The table is filled by load and afterwards only looked up by
 * odds, whose outs argument is the kind of count insuranceOuts yields. insuranceOuts tries each
 * unseen card through handAhead, which ranks both hands with the shared evaluator.
 */
#include "cinsurance.h"

#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

namespace localroom
{

namespace
{

// The game-type keys of the configuration's converter that the room deals with insurance.
int gameTypeOfKey(const std::string& key)
{
    if (key == "gt.holdem")
        return 'H';
    if (key == "gt.omaha")
        return 'O';
    if (key == "gt.omaha-5")
        return 'X';
    return 0;
}

Poker::CCombination best(int gameType, const std::vector<int>& pocket, const std::vector<int>& board)
{
    const Poker::CGameParameters params(gameType, 'P');
    // An unfinished board has fewer cards than the game may use, so the limit is cut down to the
    // cards that lie there.
    Poker::CHandEvaluator evaluator(gameType, pocket, board, params.m_maxPocketCardsUsed,
                                    std::min<std::uint64_t>(params.m_maxBoardCardsUsed, board.size()));
    return evaluator.bestHighCombination();
}

} // namespace

void CInsuranceOddsTable::load(const std::string& miniConfigXml)
{
    // The old odds go first, so a text without the expected elements leaves the table empty.
    m_odds.clear();
    TiXmlDocument document;
    document.Parse(miniConfigXml.c_str());
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* table = root == nullptr ? nullptr : root->FirstChildElement("insurance-odds");
    for (const TiXmlElement* odds = table == nullptr ? nullptr : table->FirstChildElement("odds");
         odds != nullptr; odds = odds->NextSiblingElement("odds"))
    {
        const char* key = odds->Attribute("game-type");
        const int gameType = key == nullptr ? 0 : gameTypeOfKey(key);
        if (gameType == 0)
            continue;
        for (const TiXmlElement* item = odds->FirstChildElement("item"); item != nullptr;
             item = item->NextSiblingElement("item"))
        {
            const char* outs = item->Attribute("outs");
            const char* value = item->Attribute("odds");
            if (outs == nullptr || value == nullptr)
                continue;
            char* end = nullptr;
            const unsigned long n = std::strtoul(outs, &end, 10);
            // The whole text must be a number from 1 to 52: "8" passes, "8x", "" and "0" do not.
            if (end == outs || *end != '\0' || n == 0 || n > 52)
                continue;
            const double x = std::strtod(value, &end);
            // Written as !(x > 0.0) so that a NaN is refused too.
            if (end == value || *end != '\0' || !(x > 0.0) || x > 1000.0)
                continue;
            // A later item for the same outs replaces the earlier one.
            m_odds[gameType][static_cast<std::uint32_t>(n)] = x;
        }
    }
}

double CInsuranceOddsTable::odds(int gameType, std::size_t outs) const
{
    const auto table = m_odds.find(gameType);
    if (table == m_odds.end() || outs == 0)
        return -1.0;
    // With items for 1, 4 and 8 outs, 6 outs finds 8 here, and the step back below gives the item
    // for 4. If the first item is already above the count, there is nothing to step back to.
    auto it = table->second.upper_bound(static_cast<std::uint32_t>(std::min<std::size_t>(outs, 52)));
    if (it == table->second.begin())
        return -1.0;
    return std::prev(it)->second;
}

int handAhead(int gameType, const std::vector<int>& first, const std::vector<int>& second,
              const std::vector<int>& board)
{
    const int c = Poker::CCombination::compare(best(gameType, first, board), best(gameType, second, board));
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

std::vector<int> insuranceOuts(int gameType, const std::vector<int>& favourite, const std::vector<int>& other,
                               const std::vector<int>& board)
{
    const Poker::CGameParameters params(gameType, 'P');
    std::vector<int> outs;
    std::vector<int> next = board;
    // One spare place at the end of the board takes each candidate card in turn.
    next.push_back(-1);
    for (int card = 0; card < 52; ++card)
    {
        const auto seen = [card](const std::vector<int>& cards)
        { return std::find(cards.begin(), cards.end(), card) != cards.end(); };
        if (seen(favourite) || seen(other) || seen(board))
            continue;
        if (params.shortDeckKind() == 1 && Poker::cardRank(card) < 4) // the short deck starts at six
            continue;
        next.back() = card;
        // A card that only ties the favourite is not an out.
        if (handAhead(gameType, other, favourite, next) > 0)
            outs.push_back(card);
    }
    return outs;
}

} // namespace localroom
