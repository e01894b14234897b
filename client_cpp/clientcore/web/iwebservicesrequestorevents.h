#pragma once

namespace Poker::cc
{

class CWebServicesDataItem;
class CWebServicesRequestor;

// A listener of a requestor: hears of every request of it, whoever issued it.
class IWebServicesRequestorEvents
{
public:
    virtual void webServiceRequestStarted(CWebServicesRequestor* requestor, int type, int requestId) = 0;
    // The result is valid during the call only.
    virtual void webServiceRequestComplete(CWebServicesRequestor* requestor, int type, int requestId,
                                           bool succeeded, const CWebServicesDataItem& result) = 0;

protected:
    virtual ~IWebServicesRequestorEvents() = default;
};

} // namespace Poker::cc
