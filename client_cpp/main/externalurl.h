#pragma once

#include "lum/base/cstringutf8.h"

#include <functional>

class QUrl;

namespace Poker::main
{

// Hands an address to the desktop's browser; whether it was taken.
using CUrlOpener = std::function<bool(const QUrl&)>;

// Opens an http or https address with the opener (the desktop's browser through
// QDesktopServices::openUrl when none is given). Any other scheme (file:, javascript:, the room's
// own or another program's) and an address that does not parse are logged and dropped, never run.
// Whether the address was handed on.
bool openWebAddress(const lum::base::CStringUtf8& url, const CUrlOpener& opener = CUrlOpener());

} // namespace Poker::main
