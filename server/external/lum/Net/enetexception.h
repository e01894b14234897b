#pragma once

// The network exceptions: ENetException (misuse, resolution failures, every TLS error) and
// ENetStatusException (a failed system call with errno, or a wrong state with the state number;
// its message is the text followed by the error-code text). Both belong to the exception family
// of the base library and are declared with it.
#include "lum/base/eexception.h"
