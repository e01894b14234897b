// libFuzzer harness over the game-state reads: any bytes either fail with an exception and
// leave the state as it was, or read into a state that writes exactly size() bytes which
// read again without error.
#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientseat.h"

#include "lum/base/eexception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace Poker;

namespace
{

void check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

std::string wireOf(const ISerializable& record)
{
    std::ostringstream out;
    record.write(out);
    return out.str();
}

// Reads the bytes into a copy of start.
template <class T> void fuzzRead(const std::string& bytes, const T& start)
{
    T value = start;
    std::istringstream in(bytes);
    try
    {
        value.read(in);
    }
    catch (const std::exception&)
    {
        check(value == start);
        return;
    }
    std::string written;
    try
    {
        written = wireOf(value);
    }
    catch (const lum::base::EException&)
    {
        return; // a text the writer refuses (e.g. not UTF-8) may be read but not sent back
    }
    check(written.size() == value.size());
    T again = start;
    std::istringstream in2(written);
    again.read(in2);
    (void)value.toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CClientGameState seated(3);
    seated.m_seats[1].m_playerId = 5;
    seated.m_seats[1].m_stateFlags = CBaseSeat::kChanged;
    fuzzRead(bytes, CClientGameState());
    fuzzRead(bytes, seated);
    fuzzRead(bytes, CClientSeat());
    return 0;
}
