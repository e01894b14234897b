/*
 * Reads, selects and tears down the controls of skinned dialogs, skipping controls that are null
 * or have no window.
 */
#include "forms/view_filters/viewfiltercontrols.h"

#include "scl/ui/widgets/cwidgetcombobox.h"
#include "utils/combolists.h"

#include <QComboBox>

namespace Poker::forms::viewfilters
{

QComboBox* qtCombo(scl::IComboBox* combo)
{
    // The cast gives null for a null combo and for another implementation, so both end as nullptr.
    auto* widget = dynamic_cast<scl::CWidgetComboBox*>(combo);
    return widget && widget->isWindow() ? widget->comboBox() : nullptr;
}

int64_t currentData(scl::IComboBox* combo)
{
    if (!combo || !scl::WIN(combo)->isWindow())
        return 0;
    const int index = combo->currentIndex();
    // 0 also stands for no selection, so callers cannot tell it from an item whose data is 0.
    return index < 0 ? 0 : combo->itemData(index);
}

void selectData(scl::IComboBox* combo, int64_t value)
{
    if (QComboBox* q = qtCombo(combo))
        utils::selectComboItemByData(q, value, 0);
}

// The exception's message serves as a text id. The form closes with 0, not the 1 that OK uses.
void reportInitFailure(gui::IPokerDialog& dialog, scl::IForm& form, const std::exception& error)
{
    form.showError(dialog.getText(error.what()), "Kav Poker");
    form.closeForm(0);
}

void destroyControls(std::initializer_list<scl::IWindow*> controls)
{
    for (scl::IWindow* w : controls)
        if (w && w->isWindow())
            w->destroyWindow();
}

} // namespace Poker::forms::viewfilters
