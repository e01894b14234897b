/*
 * Appends the language suffix of the process-wide string bundle to an element name, reading it on
 * each call so that a language change shows in the next tag.
 */
#include "gui/base/nlstagprovider.h"

#include "config/clocalizedstringbundle.h"

namespace Poker::gui
{

lum::base::CStringUtf8 CNLSTagProvider::tag(const lum::base::CStringUtf8& name) const
{
    const lum::base::CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (language.empty())
        return name;
    lum::base::CStringUtf8 tagged(name);
    tagged += ".";
    tagged += language;
    return tagged;
}

} // namespace Poker::gui
