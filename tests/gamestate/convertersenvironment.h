#pragma once

#include "config/valueconverters.h"

#include <gtest/gtest.h>

namespace Poker::test
{

// Loads the built-in converter tables once, so that codes print as their keys.
class CConvertersEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { setDefaultConverters(); }
};

} // namespace Poker::test
