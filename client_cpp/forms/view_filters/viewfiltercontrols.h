#pragma once

#include "gui/ui/ipokerdialog.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <cstdint>
#include <exception>

class QComboBox;

namespace Poker::forms::viewfilters
{

// Control styles of the classic filter forms.
constexpr unsigned kButtonStyle = 9;
constexpr unsigned kCheckBoxStyle = 3;
constexpr unsigned kRadioStyle = 259;

// The Qt list behind a widgets-back-end combo; null for another back end.
QComboBox* qtCombo(scl::IComboBox* combo);
// The current item's data; 0 without a current item or a window.
int64_t currentData(scl::IComboBox* combo);
// Makes the item carrying the value current (signals blocked), else the one carrying 0.
void selectData(scl::IComboBox* combo, int64_t value);
// A failed start: the message as a string id in an error box, the form closed with 0.
void reportInitFailure(gui::IPokerDialog& dialog, scl::IForm& form, const std::exception& error);
// Destroys the window of each control that has one.
void destroyControls(std::initializer_list<scl::IWindow*> controls);

} // namespace Poker::forms::viewfilters
