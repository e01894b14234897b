#include "recordtable.h"

namespace Poker::test
{

std::vector<CRecordCase> clubRecordCases()
{
    return {};
}

} // namespace Poker::test
