/*
 * Keeps one table-window factory for the whole process, created on first use and reset by
 * assignment.
 */
#include "forms/table/window/ctablewindowfactory.h"

namespace Poker::forms
{

CTableWindowFactory& tableWindowFactory()
{
    static CTableWindowFactory factory;
    return factory;
}

void resetTableWindowFactory()
{
    tableWindowFactory() = CTableWindowFactory();
}

} // namespace Poker::forms
