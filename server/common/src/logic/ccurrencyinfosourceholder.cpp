/*
 * Keeps one process-wide pointer to a currency source and passes lookups on to it under a lock.
 */
#include "logic/ccurrencyinfosourceholder.h"

#include "logic/icurrencyinfosource.h"

#include <mutex>

namespace Poker
{

namespace
{

struct CHolderState
{
    // Recursive: a source may format money itself while it answers.
    std::recursive_mutex mutex;
    // Not owned: remove() only clears the pointer, and the installer keeps the object alive until
    // then.
    ICurrencyInfoSource* source = nullptr;
};

CHolderState& holderState()
{
    static CHolderState state;
    return state;
}

} // namespace

void CCurrencyInfoSourceHolder::install(ICurrencyInfoSource* source)
{
    CHolderState& state = holderState();
    std::lock_guard<std::recursive_mutex> guard(state.mutex);
    // The first source stays; a further install is ignored until remove() has been called.
    if (state.source == nullptr)
    {
        state.source = source;
    }
}

void CCurrencyInfoSourceHolder::remove()
{
    CHolderState& state = holderState();
    std::lock_guard<std::recursive_mutex> guard(state.mutex);
    state.source = nullptr;
}

bool CCurrencyInfoSourceHolder::getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType,
                                                const lum::base::CStringUtf8& first,
                                                const lum::base::CStringUtf8& second)
{
    CHolderState& state = holderState();
    std::lock_guard<std::recursive_mutex> guard(state.mutex);
    // The lock is held during the call, so remove() on another thread waits for a running lookup.
    return state.source != nullptr && state.source->getCurrencyInfo(out, moneyType, first, second);
}

} // namespace Poker
