#pragma once

#include "scl/base/sclposition.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/itrackbar.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/clistbox.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <memory>
#include <vector>

namespace Poker::gui
{

class CResLoader;

// The look of the base skins on one form: every control kind of the client skin's "/demo"
// node on its background theme, with cards, a card back, chips and an avatar from the table,
// cards and card-back skins. Positions, fonts and pictures come from the loaders of the
// loaded skins (loadSkins first); the texts from the client skin in its current language.
class CDemoForm : public scl::CWidgetForm,
                  private scl::IButtonEvents,
                  private scl::ICheckBoxEvents,
                  private scl::ITrackBarEvents,
                  private scl::IEditEvents,
                  private scl::IComboBoxEvents,
                  private scl::IGridEvents,
                  private scl::IListBoxEvents
{
public:
    CDemoForm();
    ~CDemoForm() override;

    // Builds the form at `scale` times its design size: the loaders scale positions, fonts
    // and pictures (choosing their larger variants) for the target size.
    void build(double scale = 1.0);

    // The cards alone: a few faces, the back, the minicard and chips, at design size.
    void buildCards();

    const scl::CSize& formSize() const { return m_formSize; }

private:
    void begin(const scl::CSize& size);
    scl::CPosition position(const char* node) const;
    scl::CFont skinFont(const char* node) const;
    scl::CImage image(const char* node) const;
    lum::base::CStringUtf8 text(const lum::base::CStringUtf8& id) const;
    // hAlign 1 centres the text in its box.
    void addStatic(const char* node, const lum::base::CStringUtf8& text, int hAlign = 0);
    void addPicture(const scl::CPosition& pos, const scl::CImage& image);
    scl::CWidgetButton* addButton(const char* node);
    void addCheckBox(const char* node, unsigned style, bool checked);
    void addEdit(const char* node, const lum::base::CStringUtf8& value);
    void addCards(const scl::CPosition& area, const std::vector<const char*>& cards);
    void addChips(const scl::CPosition& area, int count);
    void margins(const char* node, scl::CControlText& control) const;

    // Events are shown, not handled.
    void buttonClicked(scl::IButton*) override {}
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    void trackBarValueChanged(scl::ITrackBar*, int) override {}
    void comboBoxSelectionChanged(scl::IComboBox*, int) override {}
    int gridRowCount(scl::CGrid*) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid*, int row,
                                          const lum::base::CStringUtf8& column) override;

    CResLoader* m_client = nullptr;
    scl::CSize m_formSize;
    std::vector<std::unique_ptr<scl::IWindow>> m_controls;
};

} // namespace Poker::gui
