/*
 * Lets the player choose what the bet buttons beside the rates slider do before and after the
 * flop, and how the mouse wheel steps. InitDialog reads the stored options, fills the type lists
 * and selects the stored entries; from then on comboBoxSelectionChanged writes each choice into
 * m_changeCashButtons. Typed multiples and percents enter that record only through the two
 * validate methods, and the flags through updateData. handOver passes the members on without
 * looking at the controls, so reading and validating have to come first.
 */
#include "forms/options/cratessliderdialog.h"

#include "config/clocalizedstringbundle.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ichangecashbutton.h"
#include "scl/ui/iform.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The position is the type code: fillTypeCombos uses it to pick the text, to ask whether the type
// suits the list, and as the item's data. The order must therefore agree with the codes of
// IChangeCashButton.
const char* const kTypeTextIds[] = {
    "dlg.rates-slider.cmb-none",  "dlg.rates-slider.cmb-min", "dlg.rates-slider.cmb-bank",
    "dlg.rates-slider.cmb-allin", "dlg.rates-slider.cmb-bb",  "dlg.rates-slider.cmb-12",
    "dlg.rates-slider.cmb-23",    "dlg.rates-slider.cmb-34",  "dlg.rates-slider.cmb-percent"};
// Has to equal the number of entries in kTypeTextIds, which is indexed up to this count.
constexpr int kCashTypeCount = 9;
// Passed when the value controls are loaded; whether they are shown is decided later by the chosen
// type in comboBoxSelectionChanged.
constexpr unsigned kHiddenControl = 0x40;
// Passed for the two wheel step boxes. That exactly one of them is ticked is kept by
// checkBoxStateChanged.
constexpr unsigned kRatesRadioStyle = 256;

// Skin names count from 1 while the arrays count from 0, so callers pass i + 1: button 0 gives
// "/cmb_pre_1". Text ids are built the same way.
CStringUtf8 presetPath(const char* prefix, int n)
{
    return CStringUtf8(prefix) + CStringUtf8::fromInt32(n);
}

CStringUtf8 presetLanguage()
{
    const CStringUtf8 suffix = CLocalizedStringBundle::instance().suffix();
    return suffix.empty() ? CStringUtf8("en") : suffix;
}

// The pattern must take exactly one double. The result is cut at 63 characters.
CStringUtf8 formatNumber(const char* pattern, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), pattern, value);
    return CStringUtf8(buffer);
}

} // namespace

CRatesSliderDialog::CRatesSliderDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_typeKeys(gui::IChangeCashButton::typeNames()),
      m_showButtonsBox(scl::ICheckBox::createInstance(0, this)),
      m_activateWheelBox(scl::ICheckBox::createInstance(0, this)),
      m_wheelStepBBBox(scl::ICheckBox::createInstance(0, this)),
      m_wheelStepSBBox(scl::ICheckBox::createInstance(0, this)),
      m_header(scl::IStatic::createInstance(0, nullptr)), m_comment(scl::IStatic::createInstance(0, nullptr)),
      m_preFlopHeader(scl::IStatic::createInstance(0, nullptr)),
      m_postFlopHeader(scl::IStatic::createInstance(0, nullptr)),
      m_wheelStepCaption(scl::IStatic::createInstance(0, nullptr)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    // Replaces the first name of the copied list, so that choosing code 0 is recorded as this key.
    m_typeKeys[0] = "cbt.none";
    for (int i = 0; i < kButtons; ++i)
    {
        m_buttonLabels[i].reset(scl::IStatic::createInstance(0, nullptr));
        m_postButtonLabels[i].reset(scl::IStatic::createInstance(0, nullptr));
        m_preTypes[i].reset(scl::IComboBox::createInstance(0, this));
        m_multiples[i].reset(scl::IComboBox::createInstance(0, this));
        m_postTypes[i].reset(scl::IComboBox::createInstance(0, this));
        m_percents[i].reset(scl::IEdit::createInstance(0, this));
    }
}

CRatesSliderDialog::~CRatesSliderDialog()
{
    destroyWindow();
}

// Runs the page as a modal dialog from the stack and returns its result. The session and pump come
// from the options services, not from the owner.
int CRatesSliderDialog::runAlone(scl::IForm* owner)
{
    IOptionsServices& services = optionsServices();
    CRatesSliderDialog page(services.session(), services.pump(), kAlonePath);
    const int result = page.doModal(owner);
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(owner))
        dialog->enableControlsNow();
    return result;
}

void CRatesSliderDialog::destroyWindow()
{
    std::vector<scl::IWindow*> windows{scl::WIN(m_showButtonsBox.get()),   scl::WIN(m_activateWheelBox.get()),
                                       scl::WIN(m_wheelStepBBBox.get()),   scl::WIN(m_wheelStepSBBox.get()),
                                       scl::WIN(m_header.get()),           scl::WIN(m_comment.get()),
                                       scl::WIN(m_preFlopHeader.get()),    scl::WIN(m_postFlopHeader.get()),
                                       scl::WIN(m_wheelStepCaption.get()), scl::WIN(m_btnOk.get()),
                                       scl::WIN(m_btnCancel.get())};
    for (int i = 0; i < kButtons; ++i)
        for (scl::IWindow* w : {scl::WIN(m_buttonLabels[i].get()), scl::WIN(m_postButtonLabels[i].get()),
                                scl::WIN(m_preTypes[i].get()), scl::WIN(m_multiples[i].get()),
                                scl::WIN(m_postTypes[i].get()), scl::WIN(m_percents[i].get())})
            windows.push_back(w);
    // Controls without a window are skipped, for instance post-flop labels or buttons that the
    // skin does not have.
    for (scl::IWindow* w : windows)
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CRatesSliderDialog::captionText() const
{
    return skinText("dlg.rates-slider.st-caption");
}

// Writes the number as the client language does, with up to six significant digits: 2.5 becomes
// "2,5" in German and "2" stays without decimals.
CStringUtf8 CRatesSliderDialog::localNumber(double value)
{
    const QLocale locale(QString::fromUtf8(presetLanguage().c_str()));
    return CStringUtf8(locale.toString(value, 'g', 6).toUtf8().constData());
}

void CRatesSliderDialog::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kShowButtonsId, controlPath("/chk_show_buttons"), 0,
                        skinText("dlg.rates-slider.chk-show-buttons"), *m_showButtonsBox);
    loader.loadCheckBox(this, kActivateWheelId, controlPath("/chk_activate_wheel"), 0,
                        skinText("dlg.rates-slider.chk-activate-wheel"), *m_activateWheelBox);
    // Loads the static with no text and then sets the skin text on it.
    const auto label = [&](const CStringUtf8& path, const CStringUtf8& textId, scl::IStatic& control)
    {
        loader.loadStatic(this, -1, controlPath(path.c_str()), 0, CStringUtf8(), control);
        scl::WIN(&control)->setText(skinText(textId.c_str()));
    };
    label("/st_header", "dlg.rates-slider.st-header", *m_header);
    label("/st_comment", "dlg.rates-slider.st-comment", *m_comment);
    label("/st_pre_flop_header", "dlg.rates-slider.st-pre-flop-header", *m_preFlopHeader);
    label("/st_post_flop_header", "dlg.rates-slider.st-post-flop-header", *m_postFlopHeader);
    for (int i = 0; i < kButtons; ++i)
        label(presetPath("/st_button_", i + 1), presetPath("dlg.rates-slider.st-button-", i + 1),
              *m_buttonLabels[i]);
    label("/st_wheel_step_caption", "dlg.rates-slider.st-wheel-step-caption", *m_wheelStepCaption);
    for (int i = 0; i < kButtons; ++i)
    {
        const CStringUtf8 path = presetPath("/st_button_post_", i + 1);
        // These labels are optional in a skin. If the skin is loaded again and the node is missing
        // this time, the label left from before is removed; labels() then leaves it out.
        if (hasControlNode(path.c_str()))
            label(path, presetPath("dlg.rates-slider.st-button-post-", i + 1), *m_postButtonLabels[i]);
        else if (scl::WIN(m_postButtonLabels[i].get())->isWindow())
            scl::WIN(m_postButtonLabels[i].get())->destroyWindow();
    }
    for (int i = 0; i < kButtons; ++i)
        loader.loadComboBox(this, kPreTypeId + i, controlPath(presetPath("/cmb_pre_", i + 1).c_str()), 0,
                            *m_preTypes[i]);
    for (int i = 0; i < kButtons; ++i)
    {
        loader.loadComboBox(this, kMultipleId + i, controlPath(presetPath("/cmb_pre_val_", i + 1).c_str()),
                            kHiddenControl, *m_multiples[i]);
        // The player may type a multiple that is not in the list. InitDialog looks for the edit
        // inside these combos to limit what can be typed.
        m_multiples[i]->setEditable(true);
    }
    for (int i = 0; i < kButtons; ++i)
        loader.loadComboBox(this, kPostTypeId + i, controlPath(presetPath("/cmb_post_", i + 1).c_str()), 0,
                            *m_postTypes[i]);
    for (int i = 0; i < kButtons; ++i)
        loader.loadEdit(this, kPercentId + i, controlPath(presetPath("/ed_post_val_", i + 1).c_str()),
                        kHiddenControl, CStringUtf8(), *m_percents[i]);
    loader.loadCheckBox(this, kWheelStepBBId, controlPath("/chk_wheel_step_bb"), kRatesRadioStyle,
                        skinText("dlg.rates-slider.chk-wheel-step-bb"), *m_wheelStepBBBox);
    loader.loadCheckBox(this, kWheelStepSBId, controlPath("/chk_wheel_step_sb"), kRatesRadioStyle,
                        skinText("dlg.rates-slider.chk-wheel-step-sb"), *m_wheelStepSBBox);
    for (auto& edit : m_percents)
        edit->setIntValidator(true, "en", INT32_MIN, INT32_MAX);
    // Run alone, the page closes with the buttons of its own node.
    if (hasControlNode("/btn_ok"))
        loader.loadButton(this, 1, controlPath("/btn_ok"), 0, skinText("common-string.button.ok"), *m_btnOk);
    if (hasControlNode("/btn_cancel"))
        loader.loadButton(this, 0, controlPath("/btn_cancel"), 0, skinText("common-string.button.cancel"),
                          *m_btnCancel);
}

// Reads the stored options on top of the base start-up and brings the controls in line with them.
// The order at the end matters: the lists must be filled before a stored type can be looked up in
// them, and EnableControls needs the final m_showButtons.
void CRatesSliderDialog::InitDialog()
{
    COptionsDialogPage::InitDialog();
    if (m_initFailed)
        return;
    cc::CChangeCashButtons stored;
    try
    {
        const cc::CAppGameOptions* options = services().gameOptions();
        // Without application options the page shows the default values.
        const cc::CGameOptionValues values = options ? options->values() : cc::CGameOptionValues();
        m_showButtons = values.showRatesSliderButtons;
        m_activateWheel = values.activateWheelEventForRatesSlider;
        m_wheelStepBB = values.ratesSliderWheelStepEqualBB;
        stored = values.changeCashButtons;
        m_changeCashButtons.preFlopTypes = stored.preFlopTypes;
        m_changeCashButtons.postFlopTypes = stored.postFlopTypes;
    }
    catch (const std::exception& e)
    {
        // The flag tells that start-up failed; the page shows the reason and closes with 0, so
        // nothing is handed over.
        m_initFailed = true;
        showWarning(gui::CSkinLS::errorText(e), "Kav Poker");
        closeForm(0);
        return;
    }
    m_changeCashButtons.bbValues = stored.bbValues;
    m_changeCashButtons.percents = stored.percents;
    updateData(false);
    m_wheelStepBBBox->setCheckState(m_wheelStepBB, false);
    // updateData does not cover this box, because it is just the opposite of the big blind one.
    m_wheelStepSBBox->setCheckState(!m_wheelStepBB, false);
    for (auto& combo : m_multiples)
        for (scl::IWindow* child : scl::WIN(combo.get())->childWindows())
            if (auto* edit = dynamic_cast<scl::IEdit*>(child))
            {
                // Typed multiples follow the same language as the list entries made by
                // localNumber. Two decimals may be typed, though validateBBValues rounds to one.
                edit->setDoubleValidator(true, presetLanguage(), 2);
                edit->setMaxLength(5);
            }
    fillTypeCombos();
    selectCurrentValues();
    EnableControls();
}

// Offers every type in the lists it is valid for, with its code as item data. Items are only
// appended, so a second call on the same combos would list each type twice.
void CRatesSliderDialog::fillTypeCombos()
{
    for (int code = 0; code < kCashTypeCount; ++code)
    {
        const CStringUtf8 text = skinText(kTypeTextIds[code]);
        for (int i = 0; i < kButtons; ++i)
        {
            if (gui::IChangeCashButton::isPreFlopType(code))
                m_preTypes[i]->addItem(text, code);
            if (gui::IChangeCashButton::isPostFlopType(code))
                m_postTypes[i]->addItem(text, code);
        }
    }
}

// Selects the first item carrying the data, or the first item of the list when none does; an empty
// list is left alone. The handler is called directly so that the member and the dependent value
// control follow the selection.
void CRatesSliderDialog::selectData(scl::IComboBox& combo, int64_t data)
{
    int index = -1;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemData(i) == data)
        {
            index = i;
            break;
        }
    if (index < 0 && combo.count() > 0)
        index = 0;
    if (index < 0)
        return;
    combo.setCurrentIndex(index);
    comboBoxSelectionChanged(&combo, index);
}

void CRatesSliderDialog::selectCurrentValues()
{
    const cc::CAppGameOptions* options = services().gameOptions();
    // Taken from the options again, not from m_changeCashButtons, because selecting a type below
    // overwrites that record: a big blind type first sets its multiple to 2.0.
    const cc::CChangeCashButtons stored =
        options ? options->values().changeCashButtons : cc::CChangeCashButtons();
    for (int i = 0; i < kButtons; ++i)
        selectData(*m_preTypes[i], gui::IChangeCashButton::typeFromText(stored.preFlopTypes[i]));
    for (int i = 0; i < kButtons; ++i)
        selectData(*m_postTypes[i], gui::IChangeCashButton::typeFromText(stored.postFlopTypes[i]));
    for (int i = 0; i < kButtons; ++i)
    {
        if (stored.preFlopTypes[i] != "cbt.bb")
            continue;
        // Items carry tenths, so a stored 3.5 becomes 35 and finds the fourth entry. A stored 7
        // becomes 70, which is not in the list, and is shown as the text "7" instead. Digits
        // beyond the first decimal are cut off: 7.25 is shown as 7.2.
        const int v = static_cast<int>(stored.bbValues[i] * 10);
        scl::IComboBox& combo = *m_multiples[i];
        int index = -1;
        for (int k = 0; k < combo.count(); ++k)
            if (combo.itemData(k) == v)
                index = k;
        if (index >= 0)
        {
            combo.setCurrentIndex(index);
            comboBoxSelectionChanged(&combo, index);
        }
        else
        {
            // Clears the selection first, so that the text stands for a typed value and not for a
            // list entry.
            combo.setCurrentIndex(-1);
            scl::WIN(&combo)->setText(formatNumber("%0.13g", v / 10.0));
            // The stored value stays the button's multiple until the check reads the text.
            m_changeCashButtons.bbValues[i] = v / 10.0;
        }
    }
    // Filled for every button whatever its type, so a stored percent is already there if the
    // player switches to the percent type.
    for (int i = 0; i < kButtons; ++i)
        scl::WIN(m_percents[i].get())->setText(CStringUtf8::fromUInt32(m_changeCashButtons.percents[i]));
}

// Empties the button's list and, for the big blind type only, offers 2 to 6 in steps of 0.5. That
// makes nine entries with the data 20 to 60; steps of 0.5 add up exactly, so the 6 is included.
void CRatesSliderDialog::refillMultiples(int button, int code)
{
    scl::IComboBox& combo = *m_multiples[button];
    combo.clear();
    if (code != kBigBlindCode)
        return;
    for (double x = 2.0; x <= 6.0; x += 0.5)
        combo.addItem(localNumber(x), static_cast<int64_t>(std::lround(x * 10)));
}

// Tells the three groups of combos apart by control id, where the distance from the group's first
// id is the button's index. An index outside the list, such as -1 for no selection, changes
// nothing.
void CRatesSliderDialog::comboBoxSelectionChanged(scl::IComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        return;
    const int64_t code = combo->itemData(index);
    const int id = scl::WIN(combo)->ctrlID();
    if (id >= kPreTypeId && id < kPreTypeId + kButtons)
    {
        const int n = id - kPreTypeId;
        // The item data must be a valid index of m_typeKeys; fillTypeCombos puts only type codes
        // there.
        m_changeCashButtons.preFlopTypes[n] = m_typeKeys[static_cast<int>(code)];
        scl::WIN(m_multiples[n].get())->showWindow(code == kBigBlindCode || code == kPercentCode);
        refillMultiples(n, static_cast<int>(code));
        // A fresh list starts at its first entry. The inner call lands in the multiples branch and
        // records 2.0, which is why selectCurrentValues restores stored multiples after the types.
        if (m_multiples[n]->count() > 0)
        {
            m_multiples[n]->setCurrentIndex(0);
            comboBoxSelectionChanged(m_multiples[n].get(), 0);
        }
    }
    else if (id >= kPostTypeId && id < kPostTypeId + kButtons)
    {
        const int n = id - kPostTypeId;
        m_changeCashButtons.postFlopTypes[n] = m_typeKeys[static_cast<int>(code)];
        // The percent edit has no list to refill, and its number is left as it is until
        // validatePercents reads it.
        scl::WIN(m_percents[n].get())->showWindow(code == kBigBlindCode || code == kPercentCode);
    }
    else if (id >= kMultipleId && id < kMultipleId + kButtons)
        m_changeCashButtons.bbValues[id - kMultipleId] = static_cast<double>(code) / 10.0;
}

scl::ICheckBox* CRatesSliderDialog::box(int controlId) const
{
    switch (controlId)
    {
    case kShowButtonsId:
        return m_showButtonsBox.get();
    case kActivateWheelId:
        return m_activateWheelBox.get();
    case kWheelStepBBId:
        return m_wheelStepBBBox.get();
    case kWheelStepSBId:
        return m_wheelStepSBBox.get();
    default:
        return nullptr;
    }
}

// Makes the two wheel step boxes act as a pair: ticking or clearing one gives the other the
// opposite state. The pair is settled before updateData reads the big blind box, so a click on the
// small blind box is seen too, and EnableControls then works with the new m_showButtons.
void CRatesSliderDialog::checkBoxStateChanged(scl::ICheckBox* changed)
{
    const int id = scl::WIN(changed)->ctrlID();
    if (id == kWheelStepBBId)
        m_wheelStepSBBox->setCheckState(!m_wheelStepBBBox->checkState(), false);
    else if (id == kWheelStepSBId)
        m_wheelStepBBBox->setCheckState(!m_wheelStepSBBox->checkState(), false);
    updateData(true);
    EnableControls();
}

// Moves only the three flags. Types are recorded as they are chosen, and the numbers are read by
// the validate methods. A box that is not found leaves its flag alone.
bool CRatesSliderDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    const std::pair<int, bool*> flags[] = {{kShowButtonsId, &m_showButtons},
                                           {kActivateWheelId, &m_activateWheel},
                                           {kWheelStepBBId, &m_wheelStepBB}};
    for (const auto& [id, flag] : flags)
        if (auto* b = dynamic_cast<scl::ICheckBox*>(findChildWindow(id)))
        {
            if (save)
                *flag = b->checkState();
            else
                b->setCheckState(*flag, false);
        }
    return true;
}

// Collects the labels that are greyed together with the buttons' controls. The page header, the
// comment and the wheel step caption are left out and so keep their state.
std::vector<scl::IStatic*> CRatesSliderDialog::labels() const
{
    std::vector<scl::IStatic*> out;
    for (const auto& l : m_buttonLabels)
        out.push_back(l.get());
    for (const auto& l : m_postButtonLabels)
        if (live(l))
            out.push_back(l.get());
    out.push_back(m_preFlopHeader.get());
    out.push_back(m_postFlopHeader.get());
    return out;
}

// Everything that describes the buttons follows m_showButtons. The member is used, not the box, so
// updateData(true) must run first after a click.
void CRatesSliderDialog::EnableControls()
{
    COptionsDialogPage::EnableControls();
    std::vector<scl::IWindow*> controls;
    for (scl::IStatic* l : labels())
        controls.push_back(scl::WIN(l));
    for (int i = 0; i < kButtons; ++i)
        for (scl::IWindow* w : {scl::WIN(m_preTypes[i].get()), scl::WIN(m_postTypes[i].get()),
                                scl::WIN(m_multiples[i].get()), scl::WIN(m_percents[i].get())})
            controls.push_back(w);
    for (scl::IWindow* w : controls)
        if (w->isWindow())
            w->setEnabled(m_showButtons);
}

void CRatesSliderDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
        closeDialog(id);
}

// Reads the text of each combo whose type is big blind, since it may have been typed. Stops at the
// first bad one with the focus on it; multiples accepted before that are already in the record.
// Buttons of other types are not looked at.
bool CRatesSliderDialog::validateBBValues()
{
    for (int i = 0; i < kButtons; ++i)
    {
        if (m_changeCashButtons.preFlopTypes[i] != "cbt.bb")
            continue;
        bool valid = false;
        double value = 0;
        const CStringUtf8 text = scl::WIN(m_multiples[i].get())->text();
        if (!text.empty())
        {
            try
            {
                value = scl::stringToDouble(text);
                // Tested before rounding, so 99.94 is refused although it would round to 99.9.
                // After rounding to one decimal, 2.26 is kept as 2.3, while 0.04 turns into 0.0
                // and is refused.
                if (value <= 99.9)
                {
                    value = formatNumber("%.1f", value).toDouble();
                    valid = value > 0 && value <= 99.9;
                }
            }
            catch (const std::exception&)
            {
                valid = false;
            }
        }
        if (!valid)
        {
            scl::WIN(m_multiples[i].get())->setFocus();
            showError(skinText("dlg.rates-slider.bb-value-is-invalid"),
                      skinText("dlg.rates-slider.bb-value-is-invalid-caption"));
            return false;
        }
        m_changeCashButtons.bbValues[i] = value;
    }
    return true;
}

// Checks only buttons of the percent type. An empty text, one that is not a number and a plain 0
// all end as 0 and get the same message. There is no upper limit at this point, so 150 is
// accepted.
bool CRatesSliderDialog::validatePercents()
{
    for (int i = 0; i < kButtons; ++i)
    {
        if (m_changeCashButtons.postFlopTypes[i] != "cbt.percent")
            continue;
        uint32_t value = 0;
        const CStringUtf8 text = scl::WIN(m_percents[i].get())->text();
        try
        {
            value = text.empty() ? 0 : text.toUInt32(10);
        }
        catch (const std::exception&)
        {
            value = 0;
        }
        if (value == 0)
        {
            scl::WIN(m_percents[i].get())->setFocus();
            showError(skinText("dlg.rates-slider.percent-value-must-be-positive-message"),
                      skinText("dlg.rates-slider.percent-value-must-be-positive-caption"));
            return false;
        }
        m_changeCashButtons.percents[i] = value;
    }
    return true;
}

bool CRatesSliderDialog::formMayClose(int result)
{
    if (result != 1 || !isWindow())
        return true;
    updateData(true);
    // The percents are looked at only when the multiples are fine, so the player sees one error at
    // a time.
    return validateBBValues() && validatePercents();
}

// Stores what the members hold, and does nothing without application options.
void CRatesSliderDialog::handOver()
{
    cc::CAppGameOptions* options = services().gameOptions();
    if (!options)
        return;
    options->setShowRatesSliderButtons(m_showButtons);
    options->setActivateWheelEventForRatesSlider(m_activateWheel);
    options->setRatesSliderWheelStepEqualBB(m_wheelStepBB);
    options->setChangeCashButtons(m_changeCashButtons);
}

// Reads and validates by itself, so it does not depend on an earlier formMayClose. A refused value
// or an exception returns false after a message.
bool CRatesSliderDialog::saveOptions()
{
    try
    {
        updateData(true);
        if (!validateBBValues() || !validatePercents())
            return false;
        handOver();
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

// Relies on formMayClose having read and checked the values for result 1; with any other result
// the stored options stay as they were.
void CRatesSliderDialog::formClosed(int result)
{
    if (result == 1)
        handOver();
    COptionsDialogPage::formClosed(result);
}

} // namespace Poker::forms
