// libFuzzer harness over the card and combination parsers, the card-set record and the
// evaluator (fast walk against the reference walk on arbitrary cards, unknown cards included).
#include "evalhelpers.h"
#include "logic/cardsset.h"
#include "logic/cardutils.h"
#include "logic/chandevaluator.h"
#include "logic/combinationtexts.h"
#include "lum/base/eexception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace Poker;

namespace
{

// Aborts so that libFuzzer reports the input and saves it. Unlike assert, it still works when
// NDEBUG is defined.
void check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

// Feeds one text to each parser in turn. A text may be refused with ELogicError where that is
// caught; another exception type escapes and counts as a crash.
void fuzzTexts(const std::string& bytes)
{
    lum::base::CStringUtf8 text;
    try
    {
        // c_str() carries no length, so the text ends at the first zero byte of the input.
        text = lum::base::CStringUtf8(bytes.c_str());
    }
    catch (const lum::base::EException&)
    {
        return;
    }
    CCardsSet set;
    cardsSetFromDbString(text, set);
    const lum::base::CStringUtf8 stored = cardsSetToDbString(set);
    (void)cardsSetAsStringNoNLS(set);
    CCardsSet back;
    cardsSetFromDbString(stored, back);
    // Compares the sets and not the texts, because arbitrary input need not be in the form that
    // cardsSetToDbString writes.
    check(back == set);
    try
    {
        cardsSetFromString(text, set);
        (void)set.toString();
    }
    catch (const lum::base::ELogicError&)
    {
    }
    std::vector<int> ints;
    intsFromString(text, ints);
    std::vector<unsigned> indexes;
    indexesFromString(text, indexes);
    try
    {
        const CCombination c = combinationFromText(text);
        (void)combinationName(c);
        (void)displayCards(c);
        (void)combinationStringId(c);
        check(CCombination::compare(c, c) == 0);
    }
    catch (const lum::base::ELogicError&)
    {
    }
}

void fuzzRecord(const std::string& bytes)
{
    // Starts with two cards so that read meets a set that is already filled. After a refused
    // record the set is not looked at again.
    CCardsSet set({1, 2});
    std::istringstream in(bytes);
    try
    {
        set.read(in);
    }
    catch (const lum::base::ELogicError&)
    {
        return;
    }
    std::ostringstream out;
    set.write(out);
    // The record takes exactly one byte per entry of the set.
    check(out.str().size() == set.size());
    (void)set.toString();
    (void)set.groupCards(0);
    (void)set.cardsOutsideHands();
}

// The first four bytes choose the game type, the two usage limits and the pocket size; each later
// byte is a card. A fourth byte of 12 gives a pocket of 2, so six more bytes make two pocket and
// four board cards.
void fuzzEvaluator(const uint8_t* data, size_t size)
{
    static const char types[] = "HOPXG23Y4STRD1BECNFUILMJ6KQ";
    if (size < 4)
    {
        return;
    }
    // The array ends with a terminating zero, which sizeof counts and the subtraction keeps out of
    // the choice.
    const int gameType = types[data[0] % (sizeof(types) - 1)];
    const uint64_t maxPocket = data[1] % 8;
    const uint64_t maxBoard = data[2] % 6;
    const size_t pocketCount = data[3] % 10;
    std::vector<int> pocket;
    std::vector<int> board;
    // At most 14 cards are taken, which bounds the number of hands to try per input. Duplicates
    // are not filtered out, and codes 52 to 55 lie beyond the deck, so both walks must agree on
    // such cards too.
    for (size_t i = 4; i < size && pocket.size() + board.size() < 14; ++i)
    {
        const int code = static_cast<int>(data[i] % 57) - 1; // -1 .. 55
        (pocket.size() < pocketCount ? pocket : board).push_back(code);
    }
    CHandEvaluator fast(gameType, pocket, board, maxPocket, maxBoard, 0);
    evaltest::CReferenceWalk reference(gameType, pocket, board, maxPocket, maxBoard, 0);
    check(fast.bestHighCombination() == reference.bestHigh());
    check(fast.bestLowCombination() == reference.bestLow());
    // The static forms take no lower card and must match the walks built with 0. Empty vectors
    // reach them as a size of 0, whatever data() returns.
    check(CHandEvaluator::bestHighOf(gameType, pocket.data(), pocket.size(), board.data(), board.size(),
                                     maxPocket, maxBoard) == reference.bestHigh());
    check(CHandEvaluator::bestLowOf(gameType, pocket.data(), pocket.size(), board.data(), board.size(),
                                    maxPocket, maxBoard) == reference.bestLow());
}

} // namespace

// The first byte picks the target by its remainder: 0, 3 and 6 go to the texts, 1 to the record, 2
// to the evaluator. The size test must precede that read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // Built with an explicit length, so zero bytes survive for the record target.
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
        fuzzTexts(bytes);
        break;
    case 1:
        fuzzRecord(bytes);
        break;
    default:
        fuzzEvaluator(data + 1, size - 1);
        break;
    }
    return 0;
}
