#pragma once
// A catalogue message made by type id. The catalogue is registered on first need: other tests
// of the program may have registered it already.

#include "catalogue/catalogue.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <exception>
#include <memory>

namespace cdmtest
{

inline std::unique_ptr<Poker::CMessage> newMessage(int typeId)
{
    try
    {
        return CProtocol::instance().createMessage(nullptr, typeId);
    }
    catch (const std::exception&)
    {
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return CProtocol::instance().createMessage(nullptr, typeId);
    }
}

} // namespace cdmtest
