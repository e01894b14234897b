/*
 * Builds a column of radio boxes from numbered nodes of the skin, one box and one label per
 * installed skin, and reports the user's choice through a callback. The kind given at construction
 * decides the skin node, the label texts, the caption and the list of installed skins. LoadSkin
 * creates the controls, and m_selected holds the zero-based choice that reloads, clicks and focus
 * all work from. A click comes in through checkBoxStateChanged, which stores the choice, runs the
 * callback and, for a popup, closes the panel.
 */
#include "forms/options/cselectskinpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsholder.h"

#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

const char* selectSkinLabelPrefix(CSelectSkinPanel::SkinType kind)
{
    switch (kind)
    {
    case CSelectSkinPanel::stBackground:
        return "dlg.select-skin-panel.st-background";
    case CSelectSkinPanel::stCardFace:
        return "dlg.select-skin-panel.st-card-face";
    case CSelectSkinPanel::stCardBack:
        return "dlg.select-skin-panel.st-card-back";
    }
    return "";
}

} // namespace

// Creates no controls: m_boxes stays empty until LoadSkin, which checks the box that matches
// selected. The loader and strings pointers are kept without ownership, so they must outlive the
// panel.
CSelectSkinPanel::CSelectSkinPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   gui::CPokerDialogsHolder* owner, CCallback callback, SkinType kind,
                                   unsigned long selected, bool popup, gui::CResLoader* loader,
                                   CLocalizedStringBundle* strings, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, popup ? owner : nullptr, true), m_callback(std::move(callback)),
      m_kind(kind), m_selected(selected), m_popup(popup), m_resLoader(loader), m_strings(strings),
      m_skinPathOverride(skinPath)
{
}

CSelectSkinPanel::~CSelectSkinPanel()
{
    // Inside a destructor a virtual call stays in this class, so this version runs while the boxes
    // and labels still exist.
    destroyWindow();
}

void CSelectSkinPanel::destroyWindow()
{
    // Child windows go before the panel's own; the isWindow test covers controls that never got a
    // window and makes a second call harmless here.
    for (const auto& box : m_boxes)
        if (scl::WIN(box.get())->isWindow())
            scl::WIN(box.get())->destroyWindow();
    for (const auto& label : m_labels)
        if (scl::WIN(label.get())->isWindow())
            scl::WIN(label.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

CStringUtf8 CSelectSkinPanel::defaultSkinPath(SkinType kind)
{
    switch (kind)
    {
    case stBackground:
        return "/select_background_skin_panel";
    case stCardFace:
        return "/select_card_face_skin_panel";
    case stCardBack:
        return "/select_card_back_skin_panel";
    }
    return CStringUtf8();
}

gui::CSkinsHolder* CSelectSkinPanel::holderOf(SkinType kind)
{
    switch (kind)
    {
    case stBackground:
        return &gui::CSkinsHolder::clientBackgroundSkins();
    case stCardFace:
        return &gui::CSkinsHolder::cardsSkins();
    case stCardBack:
        return &gui::CSkinsHolder::cardBackSkins();
    }
    // Reached only for a value outside the three kinds; LoadSkin tests for this null before it
    // reads a title.
    return nullptr;
}

CStringUtf8 CSelectSkinPanel::skinPath() const
{
    return m_skinPathOverride.empty() ? defaultSkinPath(m_kind) : m_skinPathOverride;
}

gui::CResLoader& CSelectSkinPanel::resLoader() const
{
    return m_resLoader != nullptr ? *m_resLoader : clientResLoader();
}

CLocalizedStringBundle& CSelectSkinPanel::stringBundle() const
{
    return m_strings != nullptr ? *m_strings : clientStrings();
}

CStringUtf8 CSelectSkinPanel::captionText() const
{
    switch (m_kind)
    {
    case stBackground:
        return gui::CSkinLS::getText("dlg.select-skin-panel.caption.background-skin");
    case stCardFace:
        return gui::CSkinLS::getText("dlg.select-skin-panel.caption.card-face-skin");
    case stCardBack:
        return gui::CSkinLS::getText("dlg.select-skin-panel.caption.card-back-skin");
    }
    return CStringUtf8();
}

void CSelectSkinPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // A reload drops the old controls and builds new ones, while m_selected survives, so the same
    // choice is checked again.
    m_boxes.clear();
    m_labels.clear();
    const gui::CSkinsHolder* holder = holderOf(m_kind);
    for (int n = 1; n <= kMaxSkins; ++n)
    {
        const CStringUtf8 number = CStringUtf8::fromInt32(n);
        // The first missing number ends the column: with chk_skin1, chk_skin2 and chk_skin4 only
        // two boxes appear. Node numbers start at 1 and indexes at 0, so chk_skin3 gets box id
        // 10003, label id 10103 and index 2.
        if (!loader.hasNode(path + "/chk_skin" + number))
            break;
        auto box = std::unique_ptr<scl::ICheckBox>(scl::ICheckBox::createInstance(0, this));
        loader.loadCheckBox(this, kFirstBoxId + n - 1, path + "/chk_skin" + number,
                            n == 1 ? scl::kCheckBoxRadioStartsGroup : scl::kCheckBoxRadio, CStringUtf8(),
                            *box);
        // When m_selected lies beyond the last box, no box is checked.
        box->setCheckState(static_cast<unsigned long>(n - 1) == m_selected, false);
        const CStringUtf8 id = CStringUtf8(selectSkinLabelPrefix(m_kind)) + number;
        CStringUtf8 text = id;
        // The label takes the localized text first, then the title of the installed skin at the
        // same index, and failing both shows the text id itself.
        if (gui::CSkinLS::hasText(id))
            text = gui::CSkinLS::getText(id);
        else if (holder != nullptr && static_cast<size_t>(n - 1) < holder->skins().size())
            text = gui::CSkinsHolder::shownTitle(holder->skins()[static_cast<size_t>(n - 1)]);
        auto label = std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr));
        // A label object is stored even when its node is absent, so that m_labels and m_boxes keep
        // matching indexes.
        if (loader.hasNode(path + "/st_skin" + number))
            loader.loadStatic(this, kFirstLabelId + n - 1, path + "/st_skin" + number, 0, text, *label);
        m_boxes.push_back(std::move(box));
        m_labels.push_back(std::move(label));
    }
}

void CSelectSkinPanel::selectIndex(int index)
{
    // Before LoadSkin there are no boxes, so any index is ignored and m_selected keeps its value.
    if (index < 0 || static_cast<size_t>(index) >= m_boxes.size())
        return;
    m_selected = static_cast<unsigned long>(index);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setCheckState(i == static_cast<size_t>(index), false);
}

void CSelectSkinPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
    {
        if (m_boxes[i].get() != box)
            continue;
        // A radio box unchecked by its sibling's click reports too: only the checked one chooses.
        if (!box->checkState())
            return;
        // The choice is stored before the callback, so selectedIndex is already current inside it.
        // The callback must leave the panel alive, because m_popup is read afterwards.
        m_selected = static_cast<unsigned long>(i);
        if (m_callback)
            m_callback(m_kind, m_selected);
        if (m_popup)
            ClosePanel(0);
        return;
    }
}

void CSelectSkinPanel::mousePressed(const scl::CPoint& /*pos*/, bool /*left*/, bool /*right*/)
{
    if (m_popup)
        ClosePanel(0);
}

void CSelectSkinPanel::PanelShown()
{
    gui::CWidgetPokerPanel::PanelShown();
    if (!m_popup)
        return;
    auto* widget = qobject_cast<QWidget*>(qObject());
    if (widget == nullptr)
        return;
    widget->raise();
    // The chosen box takes the focus (the first without a choice); the keys it leaves reach the panel.
    QWidget* focus = widget;
    if (!m_boxes.empty())
    {
        // A choice beyond the boxes falls back to the first: 7 with five boxes gives 0.
        const size_t at = m_selected < m_boxes.size() ? static_cast<size_t>(m_selected) : 0;
        if (auto* box = qobject_cast<QWidget*>(scl::WIN(m_boxes[at].get())->qObject()))
            focus = box;
    }
    focus->setFocus(Qt::PopupFocusReason);
}

bool CSelectSkinPanel::keyPressed(int key, int modifiers)
{
    // Only a bare Escape closes, and only a popup; Escape with a modifier, or in an embedded
    // panel, goes to the base class.
    if (m_popup && key == Qt::Key_Escape && modifiers == Qt::NoModifier)
    {
        ClosePanel(0);
        return true;
    }
    return gui::CWidgetPokerPanel::keyPressed(key, modifiers);
}

} // namespace Poker::forms
