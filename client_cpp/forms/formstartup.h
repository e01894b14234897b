#pragma once

#include "gui/base/cskinls.h"

#include <exception>

namespace Poker::forms
{

// Runs a step of a skinned form's start-up. When it throws, the exception's message looked up as
// the form's skin text shows in an error box and the form closes with 0; false then.
template <typename TForm, typename Step> bool startOrClose(TForm& form, Step&& step)
{
    try
    {
        step();
        return true;
    }
    catch (const std::exception& e)
    {
        form.showError(static_cast<const gui::CSkinLS&>(form).errorText(e), "Kav Poker");
        form.closeForm(0);
        return false;
    }
}

} // namespace Poker::forms
