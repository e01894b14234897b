#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::gui
{

// What dialogs ask of the application: screen-view reports, the active form, the
// activation hook, a reload of every skin and the logged-in player's level.
class IDialogServices
{
public:
    virtual ~IDialogServices() = default;

    virtual void reportScreenView(const lum::base::CStringUtf8& name) = 0;
    virtual void setActiveFormTag(int tag) = 0;
    virtual void formActivationHook() = 0;
    virtual void reloadSkinsAndResources() = 0;
    virtual int playerLevel() const = 0;
};

} // namespace Poker::gui
