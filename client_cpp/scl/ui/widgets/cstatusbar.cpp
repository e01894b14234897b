/*
 * Drives a Qt status bar made of named items, each shown as an image label followed by a text
 * label. The item records hold the texts, image names and visibility, and they outlive the labels,
 * which belong to the current bar. Changes of text or image go through refreshItem(), while
 * changes of visibility, font, item set or bar go through rebuildItems(), which creates and
 * removes labels to match the records. When a bar is replaced, saveParams() drops the label
 * pointers so that the next rebuild makes new ones.
 */
#include "scl/ui/widgets/cstatusbar.h"

#include "lum/base/conversions.h"
#include "scl/base/sclqstring.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

CColor paletteColor(QPalette::ColorRole role)
{
    QColor c = QApplication::palette().brush(QPalette::Current, role).color();
    // Forces full opacity, so a translucent system palette cannot show through in the style
    // sheets.
    c.setAlpha(255);
    return CColor::fromQColor(c);
}

} // namespace

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar()
{
    for (auto& entry : m_images)
        entry.second.clear();
    // Deletes only the records; the labels are children of the bar and go with it when the window
    // is destroyed below.
    clearItems();
    if (isWindow())
        destroyWindow();
}

QStatusBar* CStatusBar::statusBar() const
{
    return qobject_cast<QStatusBar*>(qWidget());
}

void CStatusBar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* bar = new QStatusBar(parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(bar, ctrlId, saved);
    if (!isWindow())
        return;
    bar->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Also rebuilds the items through the overridden setFont(), so their text colour follows the
    // new font.
    setFont(font);
    setPosition(pos);
}

CSavedParams CStatusBar::saveParams(unsigned style)
{
    // Read while the old bar is still there. Without a bar the value is true, which is also the
    // default of a new QStatusBar.
    const bool grip = statusBar() ? statusBar()->isSizeGripEnabled() : true;
    // The old labels go with the old bar.
    for (Item* item : m_items)
        item->imageLabel = item->textLabel = nullptr;
    CSavedParams saved = CWidgetControl::saveParams(style);
    if (!saved.empty())
        saved.push_front(grip);
    return saved;
}

void CStatusBar::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    // Taken before the base call because saveParams() pushed it to the front, on top of the base's
    // values.
    const bool grip = savedParams.empty() ? true : takeFrontSavedParam<bool>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    if (QStatusBar* bar = statusBar(); bar && bar->isSizeGripEnabled() != grip)
        bar->setSizeGripEnabled(grip);
    // Runs once the new bar is in place; the label pointers are null by then, so each visible item
    // gets labels on this bar.
    rebuildItems();
}

void CStatusBar::setImage(const CStringUtf8& name, const CImage& image)
{
    // Only stores the image. Labels already showing an older one under this name change at the
    // next refresh or rebuild.
    m_images[name] = image;
}

void CStatusBar::clearImages()
{
    // Empties the images but keeps their names, so setItemImage() still accepts them.
    for (auto& entry : m_images)
        entry.second.clear();
}

void CStatusBar::setItems(const std::vector<CStringUtf8>& names)
{
    // An empty list is ignored and does not remove the items that are there.
    if (names.empty())
        return;
    // Labels shown for the old items leave the bar with them.
    for (Item* item : m_items)
    {
        // Has to happen before clearItems(), which frees the records and with them the only
        // pointers to these labels kept here. Deleting a null label is harmless.
        delete item->imageLabel;
        delete item->textLabel;
        item->imageLabel = item->textLabel = nullptr;
    }
    clearItems();
    for (size_t i = 0; i < names.size(); ++i)
    {
        auto* item = new Item;
        item->index = static_cast<unsigned>(i);
        item->name = names[i];
        m_items.push_back(item);
        // The index only points at records that m_items owns. If a name occurs twice, both items
        // are shown, but the setters reach only the later one.
        m_itemIndex[names[i]] = item;
    }
    rebuildItems();
}

void CStatusBar::clearItems()
{
    // Emptied first, so that the index never holds a pointer to a freed record.
    m_itemIndex.clear();
    for (Item* item : m_items)
        delete item;
    m_items.clear();
}

const CStatusBar::Item* CStatusBar::item(const CStringUtf8& name) const
{
    auto it = m_itemIndex.find(name);
    return it == m_itemIndex.end() ? nullptr : it->second;
}

void CStatusBar::setItemText(const CStringUtf8& name, const CStringUtf8& text)
{
    auto it = m_itemIndex.find(name);
    if (it == m_itemIndex.end())
        return;
    // The text is stored even when the item has no labels; rebuildItems() reads it from here when
    // it creates them.
    it->second->text = text;
    refreshItem(*it->second);
}

void CStatusBar::setItemExtraText(const CStringUtf8& name, const CStringUtf8& text)
{
    auto it = m_itemIndex.find(name);
    if (it == m_itemIndex.end())
        return;
    it->second->extraText = text;
    refreshItem(*it->second);
}

void CStatusBar::setItemImage(const CStringUtf8& name, const CStringUtf8& imageName)
{
    auto it = m_itemIndex.find(name);
    // An unknown image name is refused and the item keeps the image it has.
    if (it == m_itemIndex.end() || m_images.find(imageName) == m_images.end())
        return;
    it->second->imageName = imageName;
    refreshItem(*it->second);
}

void CStatusBar::setItemVisible(const CStringUtf8& name, bool visible)
{
    auto it = m_itemIndex.find(name);
    if (it == m_itemIndex.end() || it->second->visible == visible)
        return;
    it->second->visible = visible;
    // A full rebuild is needed because the item's neighbour may gain or lose its divider.
    rebuildItems();
}

void CStatusBar::setSizeGripEnabled(bool on)
{
    if (QStatusBar* bar = statusBar())
        bar->setSizeGripEnabled(on);
}

std::vector<CStringUtf8> CStatusBar::itemNames() const
{
    std::vector<CStringUtf8> out;
    for (const Item* item : m_items)
        out.push_back(item->name);
    return out;
}

std::vector<CStringUtf8> CStatusBar::itemTexts() const
{
    std::vector<CStringUtf8> out;
    for (const Item* item : m_items)
        out.push_back(item->text);
    return out;
}

CStringUtf8 CStatusBar::itemLabelText(const Item& item)
{
    // The separating space is added even when the extra text is empty.
    return item.text + " " + item.extraText;
}

QPixmap CStatusBar::imagePixmap(const CStringUtf8& name)
{
    // The lookup adds an empty entry for an unknown name, which then yields a null pixmap.
    CImage& image = m_images[name];
    return image.isEmpty() ? QPixmap() : image.qPixmap();
}

void CStatusBar::rebuildItems()
{
    QStatusBar* bar = statusBar();
    if (m_items.empty() || !bar)
        return;
    const CStringUtf8 base = CStringUtf8("color: ") + CColor::toStyleSheetText(font().color()) +
                             "; background-color: transparent;";
    const CStringUtf8 border = CStringUtf8(" border-right: 1px solid ") +
                               CColor::toStyleSheetText(paletteColor(QPalette::Dark)) + ";";
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        Item* item = m_items[i];
        // A hidden item gives up its labels altogether, so it takes no room in the bar. Its record
        // keeps the text and image for later.
        if (!item->visible)
        {
            delete item->imageLabel;
            delete item->textLabel;
            item->imageLabel = item->textLabel = nullptr;
            continue;
        }
        // The two labels are created and deleted together, so checking one is enough.
        if (!item->imageLabel)
        {
            item->imageLabel = new QLabel(bar);
            // Stretch 0 keeps the image at its own width, while the text label's stretch of 1
            // shares out the remaining space.
            bar->addWidget(item->imageLabel, 0);
            item->textLabel = new QLabel(bar);
            item->textLabel->setFont(font().qFont());
            bar->addWidget(item->textLabel, 1);
        }
        // The divider belongs between visible items only. With A, B and C where C is hidden, A
        // gets a right border and B, now the last one shown, gets none.
        bool laterVisible = false;
        for (size_t j = i + 1; j < m_items.size() && !laterVisible; ++j)
            laterVisible = m_items[j]->visible;
        item->imageLabel->setStyleSheet(toQString(base));
        item->textLabel->setStyleSheet(toQString(laterVisible ? base + border : base));
        const QPixmap pixmap = imagePixmap(item->imageName);
        // A null pixmap is skipped here and leaves the label as it is, whereas refreshItem() sets
        // it and so blanks the label.
        if (!pixmap.isNull())
            item->imageLabel->setPixmap(pixmap);
        item->textLabel->setText(toQString(itemLabelText(*item)));
    }
}

// The cheap path for one item: it touches neither style sheets nor other items, and does nothing
// for an item without labels.
void CStatusBar::refreshItem(Item& item)
{
    if (item.textLabel)
        item.textLabel->setText(toQString(itemLabelText(item)));
    if (item.imageLabel)
        item.imageLabel->setPixmap(item.imageName.empty() ? QPixmap() : imagePixmap(item.imageName));
}

void CStatusBar::setFont(const CFont& f)
{
    // The base must store the font first, since font() is read for the labels here and for the
    // text colour in rebuildItems().
    CWidgetControl::setFont(f);
    for (Item* item : m_items)
        if (item->textLabel)
            item->textLabel->setFont(font().qFont());
    rebuildItems();
}

CStringUtf8 CStatusBar::buildStyleSheet() const
{
    CStringUtf8 text = CWidgetWindow::buildStyleSheet();
    // One non-zero colour is enough to choose the gradient, and the other then enters it as it
    // stands. With both zero the bar takes the palette's button colour.
    if (m_topGradientColor != 0 || m_bottomGradientColor != 0)
        text += lum::base::formatPlaceholders(
            " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);",
            CColor::toStyleSheetText(m_topGradientColor), CColor::toStyleSheetText(m_bottomGradientColor));
    else
        text += lum::base::formatPlaceholders(" background-color: %1;",
                                              CColor::toStyleSheetText(paletteColor(QPalette::Button)));
    // Closes the block the base text left open, then adds a second rule that removes the frame Qt
    // draws around each item, leaving the dividers from rebuildItems().
    text += " } QStatusBar::item { border: none; }";
    return text;
}

} // namespace Poker::scl
