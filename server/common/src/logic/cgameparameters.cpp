/*
 * Turns a one-character game type, a pot type and the stakes into a full rule set: bets, blinds,
 * card counts, open cards and round names. The constructors go through construct(), which turns an
 * ELogicError into an invalid object with an error text, while initBy() called directly lets it
 * through. Later queries on draws, players and card order depend on the stored game type and the
 * counts set there.
 */
#include "logic/cgameparameters.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "records/base/recordtext.h"

#include <cstdio>
#include <cstring>

namespace Poker
{

namespace
{

bool isOneOf(int32_t code, const char* codes)
{
    // The range test comes before strchr() for two reasons: code 0 would match the string's
    // terminator, and a larger value would be cut by the cast, so that 0x148 would pass for 'H'.
    return code > 0 && code < 0x80 && std::strchr(codes, static_cast<char>(code)) != nullptr;
}

lum::base::logging::CLogger& logger()
{
    static lum::base::logging::CLogger instance("Poker.Common.Logic.CGameParameters");
    return instance;
}

// Logs a caught error and writes it to standard error.
void reportError(const lum::base::CStringUtf8& text)
{
    LUM_LOG_ERROR(logger(), text);
    std::fprintf(stderr, "%s\n", text.c_str());
}

constexpr const char* kBlindsFamily = "12346BCDEGHJKOPQXY";
// Overlaps the blinds family rather than forming a separate one: each of these codes is also
// listed in kBlindsFamily.
const char* const kDrawTypes = "14BCDEKQ";
constexpr const char* kStudFamily = "RST";
constexpr const char* kChineseFamily = "FILMNU";
constexpr const char* kRummyFamily = "AVW";

// The known game type codes as bits of 0..127, for a check without walking the lists.
struct SValidTypes
{
    uint64_t bits[2] = {0, 0};
    constexpr SValidTypes()
    {
        for (const char* codes : {kBlindsFamily, kStudFamily, kChineseFamily, kRummyFamily, "#"})
        {
            for (const char* c = codes; *c != 0; ++c)
            {
                // Bit 6 of the code picks the word and the low six bits the place in it: 'H' is
                // 72, so word 1, bit 8. A code added to one of the family lists becomes valid
                // without further changes.
                bits[*c >> 6] |= uint64_t{1} << (*c & 63);
            }
        }
    }
};
constexpr SValidTypes kValidTypes;

} // namespace

CGameParameters::CGameParameters(int32_t gameType)
{
    // With these defaults the fixed-limit branch of initBy() gives bets of 100 and 200 and blinds
    // of 50 and 100.
    construct(gameType, 'F', 100, 200, 0);
}

CGameParameters::CGameParameters(int32_t gameType, int32_t potType)
{
    construct(gameType, potType, 100, 200, 0);
}

CGameParameters::CGameParameters(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                                 int64_t ante)
{
    construct(gameType, potType, smallBlind, bigBlind, ante);
}

void CGameParameters::construct(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                                int64_t ante)
{
    try
    {
        initBy(gameType, potType, smallBlind, bigBlind, ante);
    }
    catch (const lum::base::ELogicError& e)
    {
        // Needed for refused blinds, since initBy() throws for those before it touches m_valid.
        m_valid = false;
        m_lastError = "Exception caught in CGameParameters::initBy(): ";
        m_lastError += e.message();
        reportError(m_lastError);
    }
}

bool CGameParameters::isValidGameType(int32_t gameType)
{
    // The range check keeps the word index at 0 or 1 and must come before the table access.
    return gameType > 0 && gameType < 0x80 && (kValidTypes.bits[gameType >> 6] >> (gameType & 63) & 1u) != 0;
}

bool CGameParameters::isChineseFamilyGame(int32_t gameType)
{
    return isOneOf(gameType, kChineseFamily);
}

bool CGameParameters::isHoldemGameType(int32_t gameType)
{
    return gameType == 'H' || gameType == '6';
}

bool CGameParameters::isBlindsFamilyGame(int32_t gameType)
{
    return isOneOf(gameType, kBlindsFamily);
}

bool CGameParameters::isDrawGameType(int32_t gameType)
{
    return isOneOf(gameType, kDrawTypes);
}

bool CGameParameters::isStudFamilyGame(int32_t gameType)
{
    return isOneOf(gameType, kStudFamily);
}

bool CGameParameters::isRummyFamilyGame(int32_t gameType)
{
    return isOneOf(gameType, kRummyFamily);
}

// Zeroes the derived rules so that nothing of an earlier game type survives a second initBy().
// Game type, pot type, validity and error text are left to the caller.
void CGameParameters::resetRules()
{
    m_minPlayers = 0;
    m_smallBet = m_bigBet = m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
    m_boardCards = m_flopCards = m_preflopBoardCards = m_maxBoardCardsUsed = 0;
    m_handCards = m_initialCards = m_discardCards = 0;
    m_topRowCards = m_middleRowCards = m_bottomRowCards = 0;
    m_maxPocketCardsUsed = 0;
    m_openCards.clear();
    m_hasButton = false;
    m_roundNames.clear();
    m_showdownRound = 0;
}

void CGameParameters::initBy(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                             int64_t ante)
{
    // Both stake checks come before resetRules(), so refused blinds leave an initialised object
    // with its former rules. An unknown type is found later, when the old rules are already gone.
    if (smallBlind < 0)
    {
        throw lum::base::ELogicError("Not positive small blind");
    }
    if (smallBlind > bigBlind)
    {
        throw lum::base::ELogicError("Small blind is greater than big blind");
    }

    resetRules();
    m_gameType = gameType;
    m_potType = potType;
    if (!isValidGameType(gameType))
    {
        m_valid = false;
        lum::base::CStringUtf8 message("Unknown game type: ");
        appendCodeChar(message, gameType);
        throw lum::base::ELogicError(message);
    }
    m_valid = true;
    m_lastError.clear();

    m_minPlayers = 2;

    // Stakes by pot type.
    if (potType == 'F')
    {
        // Under 'F' the big blind argument is taken as the big bet. With 100 and 200 the bets are
        // 100 and 200 and the blinds 50 and 100. Halving can reach 0, so small bet and blinds are
        // raised to at least 1.
        m_smallBet = bigBlind / 2;
        m_bigBet = bigBlind;
        m_smallBlind = smallBlind / 2;
        m_bigBlind = bigBlind / 2;
        if (m_smallBet == 0)
        {
            m_smallBet = 1;
        }
        if (m_smallBlind == 0)
        {
            m_smallBlind = 1;
        }
        if (m_bigBlind == 0)
        {
            m_bigBlind = 1;
        }
    }
    else if (potType == 'O' || potType == 'T' || potType == 'W')
    {
        // These pot types take both bets from the small blind argument; the blinds stay at the 0
        // set by resetRules().
        m_smallBet = m_bigBet = smallBlind;
    }
    else
    {
        m_smallBlind = smallBlind;
        m_bigBlind = bigBlind;
        m_smallBet = m_bigBet = bigBlind;
    }
    // Read only after the stakes are set, because the default antes and the bring-in below are
    // fractions of the small bet.
    const int64_t s = m_smallBet;

    if (isBlindsFamilyGame(gameType))
    {
        m_ante = ante < 0 ? 0 : ante;
        m_bringIn = 0;
    }

    if (isStudFamilyGame(gameType))
    {
        m_smallBlind = m_bigBlind = 0;
        // A small bet of 100 gives an ante of 20 and a bring-in of 50 when no ante is passed. For
        // a small bet of 3, 3 / 5 is 0 and the ante is raised to 1.
        m_ante = ante > 0 ? ante : s / 5;
        if (m_ante == 0)
        {
            m_ante = 1;
        }
        m_bringIn = (s == 0 || s == 1) ? 1 : s / 2;
    }
    else if (isChineseFamilyGame(gameType))
    {
        m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
    }
    else if (isRummyFamilyGame(gameType))
    {
        m_bigBlind = m_smallBet = m_bigBet = smallBlind;
        m_ante = m_bringIn = 0;
    }
    else if (gameType == '1')
    {
        // Type '1' belongs to the blinds family, so this replaces the ante set above: without a
        // positive argument it is a quarter of the small bet, at least 1.
        m_ante = ante > 0 ? ante : s / 4;
        if (m_ante == 0)
        {
            m_ante = 1;
        }
    }

    // Card counts: board, flop, preflop board, max board used, hand, initial,
    // discard, whether there are rows, max pocket used.
    struct CardCounts
    {
        uint64_t board, flop, preflopBoard, maxBoardUsed, hand, initial, discard;
        bool rows;
        uint64_t maxPocketUsed;
    };
    // Starts zeroed, so '#', which has no case of its own, ends with no cards. The lists below
    // fill the fields by position, so reordering the struct would silently change the rules.
    CardCounts counts{};
    switch (gameType)
    {
    case 'H':
    case '6':
        counts = {5, 3, 0, 5, 2, 2, 0, false, 2};
        break;
    case 'J':
        // Three cards are dealt and one is discarded, which leaves the two of the hand.
        counts = {5, 3, 0, 5, 2, 3, 1, false, 2};
        break;
    case 'O':
    case 'P':
        counts = {5, 3, 0, 3, 4, 4, 0, false, 2};
        break;
    case '2':
    case '3':
        counts = {5, 3, 0, 3, 6, 6, 0, false, 2};
        break;
    case '4':
    case 'G':
    case 'X':
        counts = {5, 3, 0, 3, 5, 5, 0, false, 2};
        break;
    case 'Y':
        counts = {5, 3, 1, 3, 5, 5, 0, false, 2};
        break;
    case '1':
    case 'C':
    case 'D':
    case 'E':
    case 'K':
    case 'Q':
        counts = {0, 0, 0, 0, 5, 5, 0, false, 5};
        break;
    case 'B':
        counts = {0, 0, 0, 0, 4, 4, 0, false, 4};
        break;
    case 'R':
    case 'S':
    case 'T':
        counts = {0, 0, 0, 1, 7, 3, 0, false, 7};
        break;
    case 'A':
    case 'V':
    case 'W':
        counts = {0, 0, 0, 0, 13, 13, 0, false, 13};
        break;
    case 'F':
    case 'U':
    case 'N':
        // The 13 cards fill rows of 3, 5 and 5. Five are dealt at first, except for 'N', which
        // gets all 13 at once.
        counts = {0, 0, 0, 0, 13, 5, 0, true, 5};
        if (gameType == 'N')
        {
            counts.initial = 13;
        }
        break;
    case 'I':
    case 'L':
    case 'M':
        counts = {0, 0, 0, 0, 13, 5, 1, true, 5};
        break;
    default: // '#'
        break;
    }
    m_boardCards = counts.board;
    m_flopCards = counts.flop;
    m_preflopBoardCards = counts.preflopBoard;
    m_maxBoardCardsUsed = counts.maxBoardUsed;
    m_handCards = counts.hand;
    m_initialCards = counts.initial;
    m_discardCards = counts.discard;
    m_maxPocketCardsUsed = counts.maxPocketUsed;
    if (counts.rows)
    {
        m_topRowCards = 3;
        m_middleRowCards = 5;
        m_bottomRowCards = 5;
    }

    switch (gameType)
    {
    case 'R':
    case 'S':
    case 'T':
        // One flag per card in dealing order: two closed, four open, the last closed.
        m_openCards = {false, false, true, true, true, true, false};
        break;
    case 'F':
    case 'U':
        m_openCards.assign(13, true);
        break;
    case 'I':
    case 'L':
    case 'M':
    {
        const size_t flags = gameType == 'I' ? 14 : gameType == 'L' ? 15 : 17;
        m_openCards.assign(flags, false);
        for (size_t i = 0; i < 5; ++i)
        {
            m_openCards[i] = true;
        }
        break;
    }
    default:
        // Sized by the larger count because either may win: 'J' is dealt 3 cards for a hand of 2.
        // All of them stay closed.
        m_openCards.assign(static_cast<size_t>(counts.initial > counts.hand ? counts.initial : counts.hand),
                           false);
        break;
    }

    // Returns before the round setup, so '#' has no button, rounds or blinds but still counts as
    // valid.
    if (gameType == '#')
    {
        m_smallBlind = m_bigBlind = m_ante = m_bringIn = 0;
        m_showdownRound = 0;
        m_roundNames.clear();
        return;
    }

    // Round names.
    m_roundNames.clear();
    auto names = [this](std::initializer_list<const char*> list)
    {
        for (const char* name : list)
        {
            m_roundNames.emplace_back(name);
        }
    };
    m_hasButton = true;
    if (isOneOf(gameType, "236GHJOPXY"))
    {
        // m_showdownRound is the index of the show-down entry in this list, 5 here, so the two
        // must change together.
        names({"round-name.blinds", "round-name.bring-in", "round-name.flop", "round-name.turn",
               "round-name.river", "round-name.show-down", "round-name.finished"});
        m_showdownRound = 5;
    }
    else if (isOneOf(gameType, "BCDE"))
    {
        // The draws sit at indexes 2, 4 and 6; isDrawRound() and drawsLeft() have these numbers
        // built in and depend on this order.
        names({"round-name.blinds", "round-name.bring-in", "round-name.draw1", "round-name.flop",
               "round-name.draw2", "round-name.turn", "round-name.draw3", "round-name.river",
               "round-name.show-down", "round-name.finished"});
        m_showdownRound = 8;
    }
    else if (gameType == '4')
    {
        names({"round-name.blinds", "round-name.bring-in", "round-name.flop", "round-name.draw1",
               "round-name.turn", "round-name.river", "round-name.show-down", "round-name.finished"});
        m_showdownRound = 6;
    }
    else if (gameType == '1')
    {
        names({"round-name.blinds", "round-name.bring-in", "round-name.draw1", "round-name.show-down",
               "round-name.finished"});
        m_showdownRound = 4;
    }
    else if (gameType == 'K' || gameType == 'Q')
    {
        names({"round-name.bring-in", "round-name.draw1", "round-name.river", "round-name.show-down",
               "round-name.finished"});
        m_showdownRound = 4;
    }
    else if (isStudFamilyGame(gameType))
    {
        m_hasButton = false;
        names({"round-name.ante", "round-name.bring-in", "round-name.fourth-street",
               "round-name.fifth-street", "round-name.sixth-street", "round-name.seventh-street",
               "round-name.show-down", "round-name.finished"});
        m_showdownRound = 6;
    }
    else if (isChineseFamilyGame(gameType))
    {
        const size_t turns = gameType == 'N' ? 1 : gameType == 'U' ? 3 : gameType == 'F' ? 9 : 5;
        // The turn entries fill indexes 0 to turns - 1, so the show-down lands exactly on index
        // turns.
        for (size_t i = 0; i < turns; ++i)
        {
            m_roundNames.emplace_back("round-name.turn");
        }
        names({"round-name.show-down", "round-name.finished"});
        m_showdownRound = turns;
    }
    // Rummy: no round names, no show-down round.
}

void CGameParameters::initByMixedGame(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                                      int64_t ante, bool mixHasFixedLimit, bool isTournamentTable)
{
    if (isTournamentTable)
    {
        if (potType == 'P' || potType == 'U')
        {
            smallBlind /= 2;
            bigBlind /= 2;
        }
        else if (potType == 'F')
        {
            smallBlind *= 2;
            bigBlind *= 2;
        }
    }
    else if (mixHasFixedLimit && isBlindsFamilyGame(gameType) && (potType == 'P' || potType == 'U'))
    {
        smallBlind /= 4;
        bigBlind /= 4;
    }
    initBy(gameType, potType, smallBlind, bigBlind, ante);
}

uint64_t CGameParameters::maxPlayers() const
{
    if (isOneOf(m_gameType, "1ABCDEKQVW"))
    {
        return 6;
    }
    if (isOneOf(m_gameType, "234GXRST"))
    {
        return 8;
    }
    if (isOneOf(m_gameType, "6HJOPY"))
    {
        // As many hands as the deck allows once the board is set aside: 'H' gives (52 - 5) / 2 =
        // 23 and 'O' 47 / 4 = 11. The test avoids dividing by zero.
        return m_initialCards == 0 || m_boardCards > 52 ? 0 : (52 - m_boardCards) / m_initialCards;
    }
    if (isOneOf(m_gameType, "FNU"))
    {
        return 4;
    }
    if (isOneOf(m_gameType, "ILM"))
    {
        return 3;
    }
    return 0;
}

uint32_t CGameParameters::drawRoundsCount() const
{
    if (isOneOf(m_gameType, "BCDE"))
    {
        return 3;
    }
    if (isOneOf(m_gameType, "14KQ"))
    {
        return 1;
    }
    return 0;
}

uint64_t CGameParameters::maxDrawCards() const
{
    if (isOneOf(m_gameType, "14BCDQ"))
    {
        return m_handCards;
    }
    switch (m_gameType)
    {
    case 'E':
        return 5;
    case 'J':
        return 1;
    case 'K':
        return 4;
    default:
        return 0;
    }
}

uint32_t CGameParameters::drawsLeft(int round) const
{
    if (isOneOf(m_gameType, "BCDE"))
    {
        // The draw of the current round still counts, so round 2 has 3 left and round 3 has 2.
        return round <= 2 ? 3 : round <= 4 ? 2 : round <= 6 ? 1 : 0;
    }
    if (isOneOf(m_gameType, "1KQ"))
    {
        return round <= 2 ? 1 : 0;
    }
    if (m_gameType == '4')
    {
        return round <= 3 ? 1 : 0;
    }
    return 0;
}

bool CGameParameters::isDrawRound(int round) const
{
    if (isOneOf(m_gameType, "1BCDEKQ"))
    {
        return round == 2 || round == 4 || round == 6;
    }
    if (m_gameType == '4')
    {
        return round == 3;
    }
    return false;
}

bool CGameParameters::canDraw(int round, uint64_t cardCount) const
{
    // True as long as a draw lies ahead, even in a round before it; isDrawRound() tells whether
    // the round itself is one.
    return cardCount != 0 && drawsLeft(round) != 0;
}

int CGameParameters::flopRound() const
{
    // Round index 2 holds the flop only for blinds games with at least three board cards; others
    // get -1.
    return isBlindsFamilyGame(m_gameType) && m_boardCards > 2 ? 2 : -1;
}

// Splits the two-part types into the game played in each half; a type with a single game is
// returned as it is for either part.
int32_t CGameParameters::partGameType(int part) const
{
    if (m_gameType == 'C')
    {
        return part == 0 ? 'B' : 'R';
    }
    if (m_gameType == 'E')
    {
        return part == 0 ? 'B' : 'D';
    }
    return m_gameType;
}

bool CGameParameters::isDeuceToSevenLow(bool secondPart) const
{
    if (m_gameType == '1' || m_gameType == 'D')
    {
        return true;
    }
    return m_gameType == 'E' && secondPart;
}

bool CGameParameters::isLowEvaluation(bool lowPart) const
{
    // These types are low throughout, while those in the second list are low only in their low
    // half.
    if (isOneOf(m_gameType, "BCR"))
    {
        return true;
    }
    return isOneOf(m_gameType, "3GPT") && lowPart;
}

int CGameParameters::compareCards(int a, int b) const
{
    if (a == b)
    {
        return 0;
    }
    // Unknown cards (-1) never act as a card: they order below every known one.
    if (a < 0 || b < 0)
    {
        return a < b ? -1 : 1;
    }
    const bool aceLow = isOneOf(m_gameType, "BCR");
    // A code is rank times four plus suit, so 51 is rank 12, an ace, in suit 3. In the low types
    // the ace becomes -1 and orders below the deuce's 0.
    auto rank = [aceLow](int code)
    {
        const int r = code >> 2;
        return aceLow && r == 12 ? -1 : r;
    };
    const int rankA = rank(a);
    const int rankB = rank(b);
    if (rankA != rankB)
    {
        return rankA - rankB;
    }
    static const int kTurkishSuitOrder[4] = {0, 1, 3, 2};
    const int suitA = a & 3;
    const int suitB = b & 3;
    // Type 'K' ranks suit 2 above suit 3; the other types use the plain suit number.
    if (m_gameType == 'K')
    {
        return kTurkishSuitOrder[suitA] - kTurkishSuitOrder[suitB];
    }
    return suitA - suitB;
}

int CGameParameters::shortDeckKind() const
{
    if (m_gameType == '6' || m_gameType == 'K')
    {
        return 1;
    }
    return m_gameType == 'Q' ? 2 : 0;
}

} // namespace Poker
