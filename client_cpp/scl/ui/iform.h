#pragma once

#include "scl/base/sclposition.h"
#include "scl/ui/iwindow.h"

namespace Poker::scl
{

// What windows and controls need of a form: closing it on the program's behalf and
// the sizes its controls scale between.
class IForm
{
public:
    virtual ~IForm() = default;

    virtual void closeForm(int result) = 0;
    // The form lays its controls out with their alternative ("resize-alt") scaling.
    virtual bool isAlternativeLayout() const { return false; }
    // The content size the skin was designed for, and the current one.
    virtual CSize baseSize() const = 0;
    virtual CSize contentSize() const = 0;
};

template <typename T> IForm* FORM(T* obj)
{
    return sclCast<IForm>(obj);
}
template <typename T> const IForm* FORM(const T* obj)
{
    return sclCast<IForm>(obj);
}

} // namespace Poker::scl
