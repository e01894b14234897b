#include "convertersenvironment.h"

namespace
{

::testing::Environment* const kConverters =
    ::testing::AddGlobalTestEnvironment(new Poker::test::CConvertersEnvironment);

} // namespace
