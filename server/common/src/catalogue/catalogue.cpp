#include "catalogue/catalogue.h"

namespace Poker
{
namespace catalogue
{

void registerCatalogue(CProtocol& protocol)
{
    protocol.addMessageTypes(definitions());
}

} // namespace catalogue
} // namespace Poker
