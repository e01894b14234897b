/*
 * Walks a fixed table of standard buttons and string keys and sets the text of those the box has
 * from the localized bundle.
 */
#include "scl/ui/boxbuttontexts.h"

#include "config/clocalizedstringbundle.h"
#include "scl/base/sclqstring.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace Poker::scl
{

void applyBoxButtonTexts(QMessageBox& box)
{
    static const struct
    {
        QMessageBox::StandardButton button;
        const char* key;
    } kTexts[] = {{QMessageBox::Yes, "common-button.yes"},
                  {QMessageBox::No, "common-button.no"},
                  {QMessageBox::Ok, "common-button.ok"},
                  {QMessageBox::Cancel, "common-button.cancel"},
                  {QMessageBox::Close, "common-button.close"}};
    const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    for (const auto& entry : kTexts)
    {
        // Null when the box lacks that button, so one table serves different boxes; buttons must
        // be added before this call to be found.
        QAbstractButton* button = box.button(entry.button);
        if (button != nullptr && bundle.hasKey(entry.key))
            button->setText(toQString(bundle.getText(entry.key)));
    }
}

} // namespace Poker::scl
