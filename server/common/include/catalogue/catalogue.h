#pragma once

#include "catalogue/cataloguefields.h"
#include "serializer/cprotocol.h"

namespace Poker
{
namespace catalogue
{

// Registers every type of definitions() in order.
void registerCatalogue(CProtocol& protocol);

} // namespace catalogue
} // namespace Poker
