// The notification queue's order with a place kept for a notification filled in later.
#include "cdm/cnotificationqueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace notificationqueuetest
{

using Poker::cdm::CNotification;

// Takes until `takeFront` gives null. That happens on an empty queue but also at an unfilled slot,
// so entries may still be queued behind it when this returns.
std::vector<int> drain(Poker::cdm::CNotificationQueue& queue)
{
    std::vector<int> kinds;
    while (auto n = queue.takeFront())
        kinds.push_back(n->kind());
    return kinds;
}

TEST(NotificationQueue, ReservedSlotKeepsItsPlaceAndHoldsBackWhatFollows)
{
    Poker::cdm::CNotificationQueue queue;
    queue.pushKind(CNotification::ntConnected);
    const uint64_t slot = queue.reserveSlot();
    queue.pushKind(CNotification::ntGameUpdated);
    // The first is there; nothing passes the slot while it is empty.
    EXPECT_EQ(drain(queue), (std::vector<int>{CNotification::ntConnected}));
    // Null here although `ntGameUpdated` is queued, because the empty slot stands in front of it.
    EXPECT_EQ(queue.takeFront(), nullptr);
    queue.fillSlot(slot, std::make_unique<CNotification>(CNotification::ntMessage));
    EXPECT_EQ(drain(queue), (std::vector<int>{CNotification::ntMessage, CNotification::ntGameUpdated}));
    // A slot is filled once.
    EXPECT_THROW(queue.fillSlot(slot, std::make_unique<CNotification>(CNotification::ntMessage)),
                 std::logic_error);
}

// Places follow the order of reserving, not of filling: `outer` is filled last yet comes out
// first.
TEST(NotificationQueue, NestedSlotsFillInAnyOrder)
{
    Poker::cdm::CNotificationQueue queue;
    const uint64_t outer = queue.reserveSlot();
    const uint64_t inner = queue.reserveSlot();
    queue.pushKind(CNotification::ntTableUpdated);
    queue.fillSlot(inner, std::make_unique<CNotification>(CNotification::ntGameUpdated));
    // The inner slot is already filled, but the outer one ahead of it is still empty, so nothing
    // can be taken.
    EXPECT_EQ(queue.takeFront(), nullptr);
    queue.fillSlot(outer, std::make_unique<CNotification>(CNotification::ntMessage));
    EXPECT_EQ(drain(queue), (std::vector<int>{CNotification::ntMessage, CNotification::ntGameUpdated,
                                              CNotification::ntTableUpdated}));
}

} // namespace notificationqueuetest
