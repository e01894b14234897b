#include "utils/grantticketorder.h"

#include <algorithm>

namespace Poker::utils
{

bool grantTicketOfferedBefore(const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b)
{
    if (a.m_amount != b.m_amount)
        return a.m_amount < b.m_amount;
    return a.m_expirationDate.toStdString() < b.m_expirationDate.toStdString();
}

void sortGrantTicketsForUse(std::vector<Poker::CGrantTicketInfo>& tickets)
{
    std::stable_sort(tickets.begin(), tickets.end(), grantTicketOfferedBefore);
}

} // namespace Poker::utils
