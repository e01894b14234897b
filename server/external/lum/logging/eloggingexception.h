#pragma once

// ELoggingException lives with the rest of the exception family.
#include "lum/base/eexception.h"
