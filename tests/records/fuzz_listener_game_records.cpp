// libFuzzer harness: arbitrary bytes read as each listener, game-done, history and account
// record. A read either fails with a lum exception or gives a record whose size matches its
// bytes, which reads back to the same bytes and prints.

#include "wirehelpers.h"

#include "records/game/cgamedonecallback.h"
#include "records/game/cgameinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/game/cparticipationinfo.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccouponinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/player/cconnectedplayerinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/room/clistenerinfo.h"
#include "records/tournament/cbuyinandentryfeereturn.h"

#include "lum/base/eexception.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Factory = std::function<std::unique_ptr<Poker::ISerializable>()>;

// Hides the concrete type R behind a call that makes a fresh default record, so the harness can
// treat the listed types alike.
template <class R> Factory make()
{
    return [] { return std::unique_ptr<Poker::ISerializable>(new R()); };
}

const std::vector<Factory>& factories()
{
    // The first input byte picks a position in this list: with 12 entries, byte 13 gives 13 % 12 =
    // 1, CGameInfo. Adding or moving an entry changes which record a saved input is read as.
    static const std::vector<Factory> all = {
        make<Poker::CListenerInfo>(),
        make<Poker::CGameInfo>(),
        make<Poker::CParticipationInfo>(),
        make<Poker::CGameDoneCallbackParticipation>(),
        make<Poker::CGameDoneCallback>(),
        make<Poker::CHandHistoryRec>(),
        make<Poker::CTransHistoryRec>(),
        make<Poker::CChatMessageInfo>(),
        make<Poker::CCashInfo>(),
        make<Poker::CCouponInfo>(),
        make<Poker::CConnectedPlayerInfo>(),
        make<Poker::CBuyInAndEntryFeeReturn>(),
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Empty input has no selector byte, and size - 1 would wrap around.
    if (size == 0)
    {
        return 0;
    }
    const auto& all = factories();
    auto record = all[data[0] % all.size()]();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    // Only a lum exception counts as refused input; another type escapes and ends the run as a
    // crash.
    try
    {
        record->read(in);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }
    // Input may go on after the record, so the checks below use these rewritten bytes and not the
    // input itself.
    const std::string bytes = Poker::test::wireOf(*record);
    if (bytes.size() != record->size())
    {
        // abort also fires in builds with NDEBUG, where an assert would vanish.
        std::abort();
    }
    auto again = all[data[0] % all.size()]();
    std::istringstream back(bytes);
    // This read stands outside the try block because a record must accept its own output.
    again->read(back);
    if (Poker::test::wireOf(*again) != bytes)
    {
        std::abort();
    }
    (void)record->toString();
    return 0;
}
