// Name tables and number words of the hand-history writer. The words are fixed English, as
// hand-history trackers read them.
#include "cdm/chandhistorywriter.h"

#include <mutex>

namespace Poker::cdm
{

namespace
{

using Item = Poker::CValueTextItem;

struct CNameTables
{
    std::vector<Item> m_moneyTypes;
    std::vector<Item> m_playerActions;
    std::vector<Item> m_gameTypes;
    std::vector<Item> m_potTypes;
};

const CNameTables& nameTables()
{
    static std::once_flag once;
    static CNameTables tables;
    std::call_once(
        once,
        []
        {
            tables.m_moneyTypes = {
                {'_', "mt.unknown", "Unknown", "%1"},        {'P', "mt.play-money", "Play Money", "%1"},
                {'R', "mt.real-money", "Real Money", "$%1"}, {'A', "mt.custom1", "CGP", "%1"},
                {'B', "mt.custom2", "Custom Money 2", "%1"}, {'E', "mt.custom5", "PPP", "%1"},
                {'T', "mt.tour", "Tournament Money", "%1"},
            };
            tables.m_playerActions = {
                {0, "pa.none", "None", "%1"},
                {1, "pa.fold", "Fold", "%1"},
                {2, "pa.check", "Check", "%1"},
                {3, "pa.call", "Call", "%1"},
                {4, "pa.ante", "Ante", "%1"},
                {5, "pa.bring-in", "Bring-In", "%1"},
                {6, "pa.small-blind", "Small Blind", "%1"},
                {7, "pa.big-blind", "Big Blind", "%1"},
                {8, "pa.bet", "Bet", "%1"},
                {9, "pa.raise", "Raise", "%1"},
                {10, "pa.show-cards", "Show Cards", "%1"},
                {11, "pa.muck", "Muck", "%1"},
                {12, "pa.wait", "Wait", "%1"},
                {13, "pa.sit-out", "Sit Out", "%1"},
                {14, "pa.wait-bb", "Wait for BB", "%1"},
                {15, "pa.time", "Time", "%1"},
                {16, "pa.hide-winning", "Hide Winning", "%1"},
                {17, "pa.fold-show", "Fold&Show", "%1"},
                {18, "pa.draw-cards", "Discard Cards", "%1"},
                {19, "pa.stand-pat", "Stand Pat", "%1"},
                {29, "pa.pass", "Pass", "%1"},
            };
            tables.m_gameTypes = {
                {'H', "gt.holdem", "Hold'em", "%1"},
                {'O', "gt.omaha", "Omaha", "%1"},
                {'P', "gt.omaha-hl", "Omaha H/L", "%1"},
                {'X', "gt.omaha-5", "Omaha 5 Cards", "%1"},
                {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L", "%1"},
                {'2', "gt.omaha-6", "Omaha 6 Cards", "%1"},
                {'3', "gt.omaha-6-hl", "Omaha 6 Cards H/L", "%1"},
                {'Y', "gt.courchevel", "Courchevel", "%1"},
                {'4', "gt.drawmaha", "Drawmaha", "%1"},
                {'S', "gt.stud", "Stud", "%1"},
                {'T', "gt.stud-hl", "Stud H/L", "%1"},
                {'R', "gt.razz", "Razz", "%1"},
                {'D', "gt.27td", "2-7 Triple Draw", "%1"},
                {'1', "gt.27sd", "2-7 Single Draw", "%1"},
                {'B', "gt.badugi", "Badugi", "%1"},
                {'E', "gt.badeucy", "Badeucy", "%1"},
                {'C', "gt.badacey", "Badacey", "%1"},
                {'J', "gt.pineapple-holdem", "Pineapple Hold'em", "%1"},
                {'6', "gt.sixplus-holdem", "Short Deck Hold'em", "%1"},
                {'#', "gt.mixed", "Mixed", "%1"},
            };
            tables.m_potTypes = {
                {'F', "pt.fixed", "Fixed Limit", "%1"},
                {'P', "pt.pot-limit", "Pot Limit", "%1"},
                {'U', "pt.unlimited", "No Limit", "%1"},
            };
        });
    return tables;
}

// A code the table lacks reads "unknown".
lum::base::CStringUtf8 textOf(const Poker::CValueTextConverter& table, int32_t code)
{
    if (!table.hasValue(code))
        return "unknown";
    return table.findByValue(code).text;
}

} // namespace

void CHandHistoryWriter::initNameTables()
{
    const CNameTables& tables = nameTables();
    m_moneyTypes.setItems(tables.m_moneyTypes);
    m_playerActions.setItems(tables.m_playerActions);
    m_gameTypes.setItems(tables.m_gameTypes);
    m_potTypes.setItems(tables.m_potTypes);
}

CHandHistoryWriter::CText CHandHistoryWriter::moneyTypeText(int32_t code) const
{
    return textOf(m_moneyTypes, code);
}

CHandHistoryWriter::CText CHandHistoryWriter::playerActionText(int32_t code) const
{
    return textOf(m_playerActions, code);
}

CHandHistoryWriter::CText CHandHistoryWriter::gameTypeText(int32_t code) const
{
    return textOf(m_gameTypes, code);
}

CHandHistoryWriter::CText CHandHistoryWriter::potTypeText(int32_t code) const
{
    return textOf(m_potTypes, code);
}

CHandHistoryWriter::CText CHandHistoryWriter::rankText(int rank)
{
    static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
    return rank >= 0 && rank <= 12 ? CText(kRanks[rank]) : CText();
}

CHandHistoryWriter::CText CHandHistoryWriter::suitText(int suit)
{
    static const char* const kSuits[] = {"c", "d", "h", "s"};
    return suit >= 0 && suit <= 3 ? CText(kSuits[suit]) : CText();
}

CHandHistoryWriter::CText CHandHistoryWriter::cardText(int card)
{
    if (card == -1)
        return "##";
    CText text = rankText(card / 4);
    text += suitText(card & 3);
    return text;
}

CHandHistoryWriter::CText CHandHistoryWriter::cardsText(const std::vector<int>& cards)
{
    CText text = "[";
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
            text += " ";
        text += cardText(cards[i]);
    }
    text += "]";
    return text;
}

CHandHistoryWriter::CText CHandHistoryWriter::romanNumeral(int32_t number)
{
    if (number == 0)
        return CText();
    if (number < 1 || number > 3999)
        return CText::fromInt32(number);
    static const struct
    {
        int value;
        const char* symbol;
    } kSymbols[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    CText text;
    int rest = number;
    for (const auto& symbol : kSymbols)
    {
        while (rest >= symbol.value)
        {
            text += symbol.symbol;
            rest -= symbol.value;
        }
    }
    return text;
}

CHandHistoryWriter::CText CHandHistoryWriter::ordinal(int32_t number)
{
    CText text = CText::fromInt32(number);
    const int64_t tens = static_cast<int64_t>(number) / 10;
    const int64_t units = static_cast<int64_t>(number) % 10;
    const int64_t lastTwo = (tens % 10 + 10) % 10;
    if (lastTwo == 1)
        text += "th";
    else if (units == 1 || units == -1)
        text += "st";
    else if (units == 2 || units == -2)
        text += "nd";
    else if (units == 3 || units == -3)
        text += "rd";
    else
        text += "th";
    return text;
}

} // namespace Poker::cdm
