#pragma once

#include "gui/ui/iactionbutton.h"

namespace Poker::gui
{

// The action part joined to one back end's button.
template <typename TButton> class CActionButtonImpl : public IActionButton, public TButton
{
public:
    explicit CActionButtonImpl(scl::IButtonEvents* eventProcessor)
        : IActionButton(), TButton(eventProcessor, 0, 0)
    {
    }
    ~CActionButtonImpl() override = default;
};

} // namespace Poker::gui
