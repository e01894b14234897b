#pragma once

// EXmlException, EXmlNullNode, EElementNotFound, EAttributeNotFound and
// EXmlPathError live with the rest of the exception family.
#include "lum/base/eexception.h"
