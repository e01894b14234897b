// Precompiled for the test programs that do not link Qt.
#pragma once

#include "kavpch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
