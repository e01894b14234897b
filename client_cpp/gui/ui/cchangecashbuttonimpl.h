#pragma once

#include "gui/ui/ichangecashbutton.h"

namespace Poker::gui
{

// The change-cash part joined to one back end's button.
template <typename TButton> class CChangeCashButtonImpl : public IChangeCashButton, public TButton
{
public:
    explicit CChangeCashButtonImpl(scl::IButtonEvents* eventProcessor)
        : IChangeCashButton(), TButton(eventProcessor, 0, 0)
    {
    }
    ~CChangeCashButtonImpl() override = default;
};

} // namespace Poker::gui
