// The loaders of date-time pickers, calendars, progress bars and status bars.
#include "gui/base/cresloader.h"
#include "gui/base/resloaderelements.h"

#include "scl/ui/idatetimepicker.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QString>

#include <vector>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;

namespace
{

using namespace resloader;

constexpr unsigned kSingleImage = 0x4000;

// Two rows are there whatever the flags, and kDisabledImage and 0x8 add one each. No extra bit
// gives 2, both give 2 + 1 + 1 = 4.
int pickerImageRows(unsigned flags)
{
    return 2 + ((flags & kDisabledImage) ? 1 : 0) + ((flags & 0x8) ? 1 : 0);
}

} // namespace

// Everything the node says about rules, images and flags is gathered before create(), which
// receives the final flags. The calendar's style sheet can only follow afterwards, because it
// needs the created editor.
void CResLoader::loadDateTimePicker(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                    scl::IDateTimePicker& picker)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    scl::IWindow* window = WIN(&picker);
    applyRules(element, *CTRL(&picker));
    // Cleared even when the node has no "img", so a picker that is loaded again does not keep the
    // images of its former node.
    picker.images().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
    {
        // Without "hasHot" the caller's kHotImage bit stays. With it the attribute decides: the
        // exact text "true" sets the bit and other text, "1" included, clears it.
        if (const CXmlAttribute hot = img.findAttribute("hasHot"); !hot.isNull())
            flags = hot.value() == "true" ? flags | kHotImage : flags & ~kHotImage;
        // The row count comes from the same flags that create() gets below, so the cut of the
        // image and the control's style agree.
        loadImageMatrixFromNode(img, picker.images(), 1, pickerImageRows(flags), CStringUtf8());
    }
    picker.create(parent, position, font, flags, id);
    if (window->subsystem() == 0)
    {
        // The picker's own "style-sheet" goes before the root's shared "calendar-style-sheet". The
        // choice is made by presence: an own element with empty text still hides the shared one,
        // and then no style is set.
        CStringUtf8 styleSheet;
        if (const CXmlElem own = element.findChild("style-sheet"); !own.isNull())
            styleSheet = nodeText(own);
        else if (const CXmlElem shared = rootElement().findChild("calendar-style-sheet"); !shared.isNull())
            styleSheet = nodeText(shared);
        // Another implementation of IDateTimePicker makes the cast null, which leaves editor null
        // and skips the styling. The popup test comes first because Qt has a calendar widget to
        // style only when calendarPopup is on.
        auto* widgetPicker = dynamic_cast<scl::CWidgetDateTimePicker*>(&picker);
        QDateTimeEdit* editor = widgetPicker && window->isWindow() ? widgetPicker->editor() : nullptr;
        if (!styleSheet.empty() && editor && editor->calendarPopup())
        {
            if (QCalendarWidget* calendar = editor->calendarWidget())
                calendar->setStyleSheet(QString::fromUtf8(styleSheet.data(), int(styleSheet.size())));
        }
    }
    showControl(element, *window, flags);
}

// A null picker is left alone and nothing is created; the pointer itself is not changed.
void CResLoader::loadDateTimePicker(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                    scl::IDateTimePicker*& picker)
{
    if (picker)
        loadDateTimePicker(parent, id, path, flags, *picker);
}

void CResLoader::loadCalendar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::CCalendar& calendar)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    applyRules(element, calendar);
    if (const CXmlElem caption = element.findChild("caption"); !caption.isNull())
    {
        if (const CXmlAttribute height = caption.findAttribute("height"); !height.isNull())
        {
            // The height is written in design units, so it is converted only when the loader
            // scales; otherwise the number is used as it stands.
            int value = height.value().toInt32();
            if (isScaled())
                value = scl::CScalingContext(m_designSize, m_targetSize, calendar.scaling()).scaleY(value);
            calendar.setNavigationBarHeight(value);
        }
        // Without the attribute no colour is set, so the calendar keeps the one it has.
        if (caption.hasAttribute("color"))
            calendar.setNavigationBarColor(parseColorValue(attributeText(caption, "color")));
    }
    calendar.create(parent, position, font, flags, id);
    showControl(element, calendar, flags);
}

void CResLoader::loadProgressBar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                 scl::IProgressBar& bar)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    applyRules(element, *CTRL(&bar));
    bar.images().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
    {
        // Only the text "true" clears kSingleImage; other text sets it, whatever the caller
        // passed. Without an "img" element the caller's bit stays. This has to happen before
        // imageRowsFromStyle, which derives the number of rows from these flags.
        flags = attributeText(img, "hasState") == "true" ? flags & ~kSingleImage : flags | kSingleImage;
        loadImageMatrixFromNode(img, bar.images(), 1, scl::IProgressBar::imageRowsFromStyle(flags),
                                CStringUtf8());
    }
    bar.create(parent, position, font, flags, id);
    showControl(element, *WIN(&bar), flags);
}

// A null bar is skipped, as in the picker's pointer overload.
void CResLoader::loadProgressBar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                 scl::IProgressBar*& bar)
{
    if (bar)
        loadProgressBar(parent, id, path, flags, *bar);
}

void CResLoader::loadStatusBar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                               scl::CStatusBar& statusBar)
{
    const auto [element, position, font] = controlNode(path);
    applyRules(element, statusBar);
    if (const CXmlElem colors = element.findChild("colors"); !colors.isNull())
    {
        if (colors.hasAttribute("top-gradient-color"))
            statusBar.setTopGradientColor(parseColorValue(attributeText(colors, "top-gradient-color")));
        if (colors.hasAttribute("bottom-gradient-color"))
            statusBar.setBottomGradientColor(parseColorValue(attributeText(colors, "bottom-gradient-color")));
    }
    // Items and images of an earlier load go first, so that loading the same bar twice does not
    // mix two descriptions.
    statusBar.clearItems();
    statusBar.clearImages();
    statusBar.create(parent, position, font, flags, id);

    CXmlElemList images;
    element.children("img", images);
    for (const CXmlElem& img : images)
    {
        // Images are registered under their name, so one without a name is skipped, as is one that
        // fails to load.
        if (!img.hasAttribute("name"))
            continue;
        scl::CImage image;
        if (loadImageFromNode(img, image, CStringUtf8()))
            statusBar.setImage(attributeText(img, "name"), image);
    }
    CXmlElemList panels;
    element.children("panel", panels);
    // Two passes over the panels: the items must exist before setItemText can address them by
    // name. Nameless panels are left out of both.
    std::vector<CStringUtf8> names;
    for (const CXmlElem& panel : panels)
    {
        if (panel.hasAttribute("name"))
            names.push_back(attributeText(panel, "name"));
    }
    statusBar.setItems(names);
    for (const CXmlElem& panel : panels)
    {
        if (panel.hasAttribute("name") && panel.hasAttribute("statictext"))
            statusBar.setItemText(attributeText(panel, "name"), attributeText(panel, "statictext"));
    }
    // The bar is shown once it is filled. Bit 0x40 in flags keeps it hidden, and unlike the other
    // loaders here this one does not go through showControl.
    statusBar.showWindowImmediately((flags & 0x40) == 0);
}

} // namespace Poker::gui
