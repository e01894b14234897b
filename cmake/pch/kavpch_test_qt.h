// Precompiled for the test programs that link Qt.
#pragma once

#include "kavpch_qt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
