/*
 * Declares a control that keeps its own list of named items beside the Qt labels that show them.
 * Callers register images under names, set the list of item names, and then change text, extra
 * text, image or visibility by item name. An item holds the name of its image and not the image
 * itself, so the two are set through separate calls.
 */
#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclimage.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

#include <map>
#include <vector>

class QLabel;
class QStatusBar;

namespace Poker::scl
{

// A QStatusBar with a row of named items, each an image and a text, on a vertical
// two-colour gradient (or the palette's button colour).
class CStatusBar : public CWidgetControl
{
public:
    struct Item
    {
        unsigned index = 0;
        lum::base::CStringUtf8 imageName;
        lum::base::CStringUtf8 name;
        lum::base::CStringUtf8 text;
        lum::base::CStringUtf8 extraText;
        bool visible = true;
        // Both labels start as null, so code that reaches them through item() has to test them
        // before use.
        QLabel* imageLabel = nullptr;
        QLabel* textLabel = nullptr;
    };

    CStatusBar();
    ~CStatusBar() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);
    void setImage(const lum::base::CStringUtf8& name, const CImage& image);
    void clearImages();
    void setItems(const std::vector<lum::base::CStringUtf8>& names);
    void clearItems();
    void setItemText(const lum::base::CStringUtf8& item, const lum::base::CStringUtf8& text);
    void setItemExtraText(const lum::base::CStringUtf8& item, const lum::base::CStringUtf8& text);
    void setItemImage(const lum::base::CStringUtf8& item, const lum::base::CStringUtf8& imageName);
    void setItemVisible(const lum::base::CStringUtf8& item, bool visible);
    void setSizeGripEnabled(bool on);
    // Only stores the colour: this call neither rebuilds the style sheet nor repaints.
    void setTopGradientColor(CColor c) { m_topGradientColor = c; }
    void setBottomGradientColor(CColor c) { m_bottomGradientColor = c; }
    std::vector<lum::base::CStringUtf8> itemNames() const;
    std::vector<lum::base::CStringUtf8> itemTexts() const;
    // The item's labels, null while it is not shown.
    const Item* item(const lum::base::CStringUtf8& name) const;

    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void setFont(const CFont& f) override;
    lum::base::CStringUtf8 buildStyleSheet() const override;
    // Returns false and leaves the caller's size unwritten.
    bool getControlSize(CSize& /*size*/) override { return false; }

    QStatusBar* statusBar() const;
    static lum::base::CStringUtf8 itemLabelText(const Item& item);

private:
    void rebuildItems();
    void refreshItem(Item& item);
    QPixmap imagePixmap(const lum::base::CStringUtf8& name);

    std::map<lum::base::CStringUtf8, CImage> m_images;
    // Plain pointers, here and in m_itemIndex: erasing an entry frees nothing, and an item that is
    // deleted has to leave both containers.
    std::vector<Item*> m_items;
    std::map<lum::base::CStringUtf8, Item*> m_itemIndex;
    CColor m_topGradientColor;
    CColor m_bottomGradientColor;
};

} // namespace Poker::scl
