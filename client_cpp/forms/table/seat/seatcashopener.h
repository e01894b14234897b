#pragma once

#include "forms/table/window/ctablewindowfactory.h"

#include <functional>

namespace Poker::forms
{

class CSeatCashDialog;
class CTableDialogCommon;

// Opens the seat-cash dialog as a top-level form owned by the table window and shows it
// window-modal (centred on the screen when a seat is taken); the dialog deletes itself after
// onClosed heard its result. Null when its window could not be made.
CSeatCashDialog* openSeatCashDialog(CTableDialogCommon& window, const CSeatCashRequest& request,
                                    std::function<void(const CSeatCashResult&)> onClosed);

// Puts openSeatCashDialog into the table-window factory.
void registerSeatCash(CTableWindowFactory& factory);

} // namespace Poker::forms
