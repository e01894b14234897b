#pragma once

#include <functional>

namespace Poker::tools
{

// Runs `work` on a thread of Qt's global thread pool and returns its result.
//
// Qt 5.15 converts and scales a large image in parts on that pool and waits for the parts on a
// QSemaphore that lives on the caller's stack. QSemaphore::release() still writes to the
// semaphore after adding its token, so when the waiting caller has already seen the last token
// and returned, the last part's release writes into the caller's reused stack ("stack smashing
// detected", or a silently damaged local). Called from a pool thread, Qt does that work inline,
// so the generator draws on one.
int runOnPoolThread(const std::function<int()>& work);

} // namespace Poker::tools
