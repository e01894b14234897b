#include "forms/mainlobby/lobbymenubar.h"

#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QAction>

namespace Poker::forms
{

using lum::base::CStringUtf8;

bool isLobbyMenuStart(unsigned id)
{
    return id == 40001 || id == 40002 || id == 40003 || id == 40004 || id == 40006;
}

const char* lobbyMenuShortcut(unsigned id)
{
    switch (id)
    {
    case 40119:
        return "Ctrl+F";
    case 40120:
        return "Ctrl+T";
    case 40148:
        return "Ctrl+R";
    case 40150:
        return "Ctrl+9";
    case 40151:
        return "Ctrl+0";
    default:
        return nullptr;
    }
}

void fillLobbyMenuBar(scl::IMenu& bar, int subsystem, const unsigned* layout, size_t count,
                      const std::function<CStringUtf8(unsigned)>& text,
                      const std::function<bool(unsigned)>& makesItem, scl::IMenuEvents* listener,
                      const CStringUtf8& fastRegistrationTip)
{
    scl::IMenu* current = nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned id = layout[i];
        if (isLobbyMenuStart(id))
        {
            scl::IMenu* menu = scl::IMenu::createInstance(subsystem, text(id));
            if (!menu)
                continue;
            menu->setEventProcessor(listener);
            menu->setToolTipsVisible(false);
            bar.appendItem(scl::IMenuItem::createInstance(subsystem, menu, CStringUtf8(), false));
            current = menu;
            continue;
        }
        if (current == nullptr)
            continue;
        if (id == kLobbyMenuSeparator)
        {
            // A separator never starts a menu and never doubles.
            if (!current->isEmpty() && !current->items().back()->isSeparator())
                current->addSeparator();
            continue;
        }
        if (!makesItem(id))
            continue;
        const char* shortcut = lobbyMenuShortcut(id);
        scl::IMenuItem* item = scl::IMenuItem::createInstance(
            subsystem, text(id), int(id), shortcut ? CStringUtf8(shortcut) : CStringUtf8(),
            shortcut != nullptr);
        if (!item)
            continue;
        if (auto* action = qobject_cast<QAction*>(item->qObject()))
        {
            if (id == 0)
                action->setMenuRole(QAction::QuitRole);
            else if (id == 40149)
                action->setMenuRole(QAction::AboutRole);
            else if (id == 40172)
                action->setToolTip(QString::fromStdString(fastRegistrationTip.toStdString()));
        }
        current->appendItem(item);
    }
}

} // namespace Poker::forms
