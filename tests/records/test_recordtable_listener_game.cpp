#include "recordtable.h"

namespace Poker::test
{

std::vector<CRecordCase> listenerAndGameRecordCases()
{
    return {};
}

} // namespace Poker::test
