#include "gui/ui/popups.h"

#include "scl/ui/iform.h"

#include <algorithm>

namespace Poker::gui
{

namespace
{

std::vector<scl::IForm*>& registered()
{
    static std::vector<scl::IForm*> forms;
    return forms;
}

} // namespace

void registerPopUp(scl::IForm* form)
{
    if (form != nullptr && std::find(registered().begin(), registered().end(), form) == registered().end())
        registered().push_back(form);
}

void unregisterPopUp(scl::IForm* form)
{
    std::vector<scl::IForm*>& forms = registered();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

const std::vector<scl::IForm*>& popUps()
{
    return registered();
}

void destroyPopUps()
{
    while (!registered().empty())
    {
        scl::IForm* form = registered().back();
        delete form;
        // A form that did not leave the list in its destructor is dropped, never deleted twice.
        unregisterPopUp(form);
    }
}

} // namespace Poker::gui
