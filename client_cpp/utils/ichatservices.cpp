#include "utils/ichatservices.h"

#include <atomic>

namespace Poker::utils
{

namespace
{
std::atomic<IChatServices*> s_chatServices{nullptr};
}

void setChatServices(IChatServices* services)
{
    s_chatServices = services;
}

IChatServices* chatServices()
{
    return s_chatServices;
}

} // namespace Poker::utils
