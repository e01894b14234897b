#pragma once

namespace Poker::cc
{

class CWebServicesDataItem;

// What the can-change-nick reply says.
struct CCanChangeNickInfo
{
    bool loaded = false;
    bool canChange = false;
    int requiredPoints = 100;
    int remainingPoints = 100;
    int receivedPoints = 0;

    // From the result's "data": a required count below 1 becomes 100, the remaining count is kept
    // within 0 and the required one.
    void readFrom(const CWebServicesDataItem& result);
};

} // namespace Poker::cc
