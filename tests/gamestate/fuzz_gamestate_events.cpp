// Feeds arbitrary bytes to the game-state and event readers and applies the events read, in both
// halves, to a clone of a state: every input must end in a state or a clean exception, never in a
// crash, a hang or undefined behaviour.
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

namespace
{

using namespace Poker;

// A hand in progress on six seats: cards, bets, a board, pots, timers.
CClientGameState builtState(int variant)
{
    CClientGameState state(6);
    for (uint32_t i = 0; i < 6; ++i)
    {
        auto& seat = state.m_seats[i];
        seat.m_playerId = 100 + i;
        seat.m_cash = 1000;
        seat.m_bet = 10 * i;
        seat.m_ante = i;
        seat.m_cards.setCards({static_cast<int>(i), static_cast<int>(i + 8), -1});
        if (i % 2 == 1)
        {
            seat.m_cards.setChineseHandSize(0, 1);
            seat.m_cards.setChineseHandSize(1, variant);
        }
    }
    state.m_desk.m_board = {1, 2, 3};
    state.m_desk.m_pot = 500;
    state.m_desk.m_rake = 5;
    state.m_pots = {300, 200};
    state.m_activeIdx = 2;
    state.m_secPerMove = 20;
    state.m_secRemains = static_cast<uint32_t>(variant);
    state.m_flags = static_cast<uint32_t>(variant);
    return state;
}

std::unique_ptr<CClientGameStateBase> readState(std::istream& in, bool rummy)
{
    std::unique_ptr<CClientGameStateBase> state;
    if (rummy)
    {
        state = std::make_unique<CRummyClientGameState>();
    }
    else
    {
        state = std::make_unique<CClientGameState>();
    }
    state->read(in);
    return state;
}

void run(const uint8_t* data, size_t size)
{
    const uint8_t mode = data[0];
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::unique_ptr<CClientGameStateBase> previous;
    std::unique_ptr<CClientGameStateBase> target;
    if ((mode & 1) != 0)
    {
        const bool rummy = (mode & 2) != 0;
        previous = readState(in, rummy);
        target = readState(in, rummy);
    }
    else
    {
        previous = builtState(mode >> 4).clone();
        target = builtState(mode >> 5).clone();
    }
    const bool removeRakeFromPot = (mode & 4) != 0;
    const auto state = previous->clone();
    for (int events = 0; events < 64 && in.peek() != std::char_traits<char>::eof(); ++events)
    {
        CAnimationEvent event;
        event.read(in);
        // Events made by the client itself carry args: a count byte, then one byte per value.
        for (int count = in.get() & 7; count > 0 && in; --count)
        {
            const int value = in.get();
            event.m_args.push_back(value < 0             ? 0
                                   : (value & 0x80) != 0 ? ~uint64_t{0} - (value & 0x7F)
                                                         : value);
        }
        state->applyAnimationEventPre(event, *target, removeRakeFromPot);
        state->applyAnimationEvent(event, *target);
        (void)event.toString();
    }
    std::ostringstream out;
    state->write(out);
    (void)state->toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    try
    {
        run(data, size);
    }
    catch (const std::exception&)
    {
        // A clean refusal.
    }
    return 0;
}
