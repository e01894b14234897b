#pragma once

// EConfigException lives with the rest of the exception family.
#include "lum/base/eexception.h"
