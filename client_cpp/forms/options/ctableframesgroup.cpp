/*
 * Builds and drives a set of table-frame controls that a page embeds, keeping no hot-key record of
 * its own: the caller passes one to each operation that needs it. load gives the controls their
 * windows, exchange moves the three flags between boxes and record, and pickFrameColor changes a
 * colour and repaints its swatch. Controls are reached through lookups that return null for a
 * missing one, so a partly loaded group still works.
 */
#include "forms/options/ctableframesgroup.h"

#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclimage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Position in these arrays links everything together. Boxes follow the order of their control ids,
// while labels, swatches and buttons use slot 0 for active, 1 for next in queue and 2 for
// insistent.
const char* const kBoxPaths[] = {"/chk-use-move-cursor-on-active-table", "/chk-activate-table-on-mouse-move",
                                 "/chk-use-colored-frames"};
const char* const kBoxTexts[] = {"dlg.hot-keys.chk-use-move-cursor-on-active-table",
                                 "dlg.hot-keys.chk-activate-table-on-mouse-move",
                                 "dlg.hot-keys.chk-use-colored-frames"};
const char* const kLabelPaths[] = {"/st-table-frame-active", "/st-table-frame-first-in-queue",
                                   "/st-table-frame-insistent"};
const char* const kLabelTexts[] = {"dlg.hot-keys.st-table-frame-active",
                                   "dlg.hot-keys.st-table-frame-first-in-queue",
                                   "dlg.hot-keys.st-table-frame-insistent"};
const char* const kSwatchPaths[] = {"/st-active-table-colored-frame", "/st-next-table-colored-frame",
                                    "/st-insistent-table-colored-frame"};
const char* const kButtonPaths[] = {"/btn-active-table-colored-frame", "/btn-next-table-colored-frame",
                                    "/btn-insistent-table-colored-frame"};

// A control object exists from construction on, but counts as live only while it has a window.
template <typename T> bool liveControl(const std::unique_ptr<T>& control)
{
    return control && scl::WIN(control.get())->isWindow();
}

} // namespace

// The receivers are passed in by the owner, one for each kind of control. Labels get none, and
// swatches have theirs set separately so that they can be clicked like the colour buttons.
CTableFramesGroup::CTableFramesGroup(scl::ICheckBoxEvents* boxes, scl::IButtonEvents* buttons,
                                     scl::IStaticEvents* swatches)
{
    for (size_t i = 0; i < 3; ++i)
    {
        m_boxes[i].reset(scl::ICheckBox::createInstance(0, boxes));
        m_labels[i].reset(scl::IStatic::createInstance(0, nullptr));
        m_swatches[i].reset(scl::IStatic::createInstance(0, nullptr));
        m_swatches[i]->setEventProcessor(swatches);
        m_buttons[i].reset(scl::IButton::createInstance(0, buttons));
    }
}

CTableFramesGroup::~CTableFramesGroup()
{
    destroy();
}

// The order matters, because an exception leaves the later controls without windows: boxes come
// first, then labels, swatches and buttons.
void CTableFramesGroup::load(gui::CResLoader& loader, scl::IWindow* parent, const CStringUtf8& path,
                             const std::function<CStringUtf8(const char*)>& text)
{
    loader.loadCheckBox(parent, kMoveCursor, path + kBoxPaths[0], 0, text(kBoxTexts[0]), *m_boxes[0]);
    loader.loadCheckBox(parent, kActivateOnMouseMove, path + kBoxPaths[1], 0, text(kBoxTexts[1]),
                        *m_boxes[1]);
    loader.loadCheckBox(parent, kColoredFrames, path + kBoxPaths[2], 0, text(kBoxTexts[2]), *m_boxes[2]);
    for (size_t i = 0; i < 3; ++i)
        loader.loadStatic(parent, -1, path + kLabelPaths[i], 0, text(kLabelTexts[i]), *m_labels[i]);
    // A skin may lack swatch nodes. The skipped swatch stays without a window, so swatch() gives
    // null and paint does nothing for it.
    for (size_t i = 0; i < 3; ++i)
        if (loader.hasNode(path + kSwatchPaths[i]))
            loader.loadStatic(parent, kActiveSwatch + int(i), path + kSwatchPaths[i], 0, CStringUtf8(),
                              *m_swatches[i]);
    // Ids are counted up from the first button, so slot 2 gets 500004 + 2 = 500006, which is
    // kInsistentButton. pickFrameColor reverses this sum.
    for (size_t i = 0; i < 3; ++i)
        loader.loadButton(parent, kActiveButton + int(i), path + kButtonPaths[i], 3, CStringUtf8(),
                          *m_buttons[i]);
}

void CTableFramesGroup::destroy()
{
    // The window check lets this run on a partly loaded group and again from the destructor after
    // a page has already called it.
    const auto drop = [](scl::IWindow* w)
    {
        if (w && w->isWindow())
            w->destroyWindow();
    };
    for (size_t i = 0; i < 3; ++i)
    {
        drop(scl::WIN(m_boxes[i].get()));
        drop(scl::WIN(m_labels[i].get()));
        drop(scl::WIN(m_swatches[i].get()));
        drop(scl::WIN(m_buttons[i].get()));
    }
}

scl::ICheckBox* CTableFramesGroup::box(int ctrlId) const
{
    // The three box ids are consecutive, so 500002 gives index 1. Ids outside the range and boxes
    // that were not loaded both give null.
    const int index = ctrlId - kMoveCursor;
    if (index < 0 || index > 2 || !liveControl(m_boxes[size_t(index)]))
        return nullptr;
    return m_boxes[size_t(index)].get();
}

scl::IStatic* CTableFramesGroup::swatch(int slot) const
{
    return slot >= 0 && slot < 3 && liveControl(m_swatches[size_t(slot)]) ? m_swatches[size_t(slot)].get() : nullptr;
}

scl::IButton* CTableFramesGroup::colorButton(int slot) const
{
    return slot >= 0 && slot < 3 && liveControl(m_buttons[size_t(slot)]) ? m_buttons[size_t(slot)].get() : nullptr;
}

scl::IStatic* CTableFramesGroup::label(int slot) const
{
    return slot >= 0 && slot < 3 && liveControl(m_labels[size_t(slot)]) ? m_labels[size_t(slot)].get() : nullptr;
}

// The order of flags must match the order of the boxes, as index i is used for both.
void CTableFramesGroup::exchange(cc::CTableHotKeys& hotKeys, bool save)
{
    bool* flags[] = {&hotKeys.useMoveCursorOnActiveTable, &hotKeys.activateTableOnMouseMove,
                     &hotKeys.useColoredFrames};
    for (int i = 0; i < 3; ++i)
    {
        scl::ICheckBox* b = box(kMoveCursor + i);
        // The flag of a missing box keeps its value in the record, so saving from a page without
        // that box does not reset it.
        if (!b)
            continue;
        if (save)
            *flags[i] = b->checkState();
        else
            b->setCheckState(*flags[i], false);
    }
}

// A new frame field in the record has to be added here too, or pages would neither share nor save
// it.
void CTableFramesGroup::copyFrames(const cc::CTableHotKeys& from, cc::CTableHotKeys& into)
{
    into.useMoveCursorOnActiveTable = from.useMoveCursorOnActiveTable;
    into.activateTableOnMouseMove = from.activateTableOnMouseMove;
    into.useColoredFrames = from.useColoredFrames;
    into.activeFrameColor = from.activeFrameColor;
    into.nextFrameColor = from.nextFrameColor;
    into.insistentFrameColor = from.insistentFrameColor;
}

// Reads the flag from the record and not from the box, so call exchange with save set first when
// the box has just changed.
void CTableFramesGroup::enable(const cc::CTableHotKeys& hotKeys)
{
    const bool on = hotKeys.useColoredFrames;
    for (int i = 0; i < 3; ++i)
    {
        if (scl::IStatic* s = swatch(i))
            scl::WIN(s)->setEnabled(on);
        if (scl::IButton* b = colorButton(i))
            scl::WIN(b)->setEnabled(on);
        if (scl::IStatic* l = label(i))
            scl::WIN(l)->setEnabled(on);
    }
}

// Returns a reference so that callers can change the colour in place. Slots other than 0 and 1 all
// lead to the insistent colour, so the caller must keep to 0 to 2.
uint32_t& CTableFramesGroup::slotColor(cc::CTableHotKeys& hotKeys, int slot)
{
    return slot == 0   ? hotKeys.activeFrameColor
           : slot == 1 ? hotKeys.nextFrameColor
                       : hotKeys.insistentFrameColor;
}

void CTableFramesGroup::paint(int slot, uint32_t color)
{
    scl::IStatic* s = swatch(slot);
    if (!s)
        return;
    const scl::CPosition place = scl::CTRL(s)->position();
    // The pixmap is made in device pixels to stay sharp on scaled screens. A swatch 30 wide at
    // ratio 1.5 gets 45 pixels, and setting the ratio on the pixmap makes it draw at 30 again. The
    // minimum of 1 avoids an empty pixmap for a control without size.
    const double ratio = scl::CImage::devicePixelRatio();
    QPixmap pixmap(std::max(1, int(std::lround(place.width * ratio))),
                   std::max(1, int(std::lround(place.height * ratio))));
    pixmap.fill(scl::CColor(color).toQColor());
    pixmap.setDevicePixelRatio(ratio);
    scl::CImage image;
    image.setPixmap(pixmap);
    s->images().loadImage(image, 1, 1);
    // The new image is in place before the control is told to refresh its state image.
    s->updateStateImage();
}

void CTableFramesGroup::paintSwatches(const cc::CTableHotKeys& hotKeys)
{
    // slotColor needs a record it may change, so a copy is used to leave the caller's const record
    // alone.
    cc::CTableHotKeys copy = hotKeys;
    for (int i = 0; i < 3; ++i)
        paint(i, slotColor(copy, i));
}

// True means that the control belongs to the group, not that the colour changed: a cancelled
// picker also returns true and leaves the record as it was.
bool CTableFramesGroup::pickFrameColor(int ctrlId, cc::CTableHotKeys& hotKeys, scl::IWindow* parent)
{
    int slot = -1;
    // Buttons and swatches lead to the same slot. Id 500008 gives 500008 - 500007 = 1 and so does
    // button 500005, both meaning the next-table colour.
    if (ctrlId >= kActiveSwatch && ctrlId <= kInsistentSwatch)
        slot = ctrlId - kActiveSwatch;
    else if (ctrlId >= kActiveButton && ctrlId <= kInsistentButton)
        slot = ctrlId - kActiveButton;
    if (slot < 0)
        return false;
    uint32_t& color = slotColor(hotKeys, slot);
    QColor chosen;
    // Without a parent, or when its object is not a QWidget, the picker opens with no parent
    // widget.
    QWidget* widget = parent ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
    if (!colorPicker().pickColor(scl::CColor(color).toQColor(), widget, chosen))
        return true;
    // color refers into the caller's record, so this assignment is what stores the choice there.
    color = scl::CColor(chosen.red(), chosen.green(), chosen.blue(), 255);
    paint(slot, color);
    return true;
}

} // namespace Poker::forms
