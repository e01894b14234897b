#include "recordtable.h"

namespace Poker::test
{

std::vector<CRecordCase> playerAndTournamentRecordCases()
{
    return {};
}

} // namespace Poker::test
