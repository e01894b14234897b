// Every message type in registration order, fields in wire order. The table is generated from
// the protocol's field lists; keep names and descriptions exactly as they are.
#include "cataloguetableparts.h"

namespace Poker
{
namespace catalogue
{

const std::vector<CMessageDefinition>& definitions()
{
    // The table is data built once; its parts compile apart, in parallel.
    static const std::vector<CMessageDefinition> table = []
    {
        std::vector<CMessageDefinition> all;
        all.reserve(kTypeCount);
        appendTablePart1(all);
        appendTablePart2(all);
        appendTablePart3(all);
        appendTablePart4(all);
        return all;
    }();
    return table;
}

} // namespace catalogue
} // namespace Poker
