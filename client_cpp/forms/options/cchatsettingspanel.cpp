/*
 * Runs the chat page of the options dialog. LoadSkin creates the controls the skin offers and
 * fills the combos, readValues brings in the game options, and EnableControls limits the colour
 * choice to entitled players. Size, weight, colour and dealer chat take effect as soon as they are
 * changed, while the other check boxes wait for saveOptions. Values live in two places, the stored
 * application settings and the running game options, and the latter may be absent. The example
 * text is redrawn from the remembered size and weight plus the current colour.
 */
#include "forms/options/cchatsettingspanel.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclimage.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Makes the small colour square shown beside a combo entry.
scl::CImage colorIcon(uint32_t color)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(scl::CColor(color).toQColor());
    scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

} // namespace

// Each table pairs a value with its name, and its order becomes the combo's order. Colours hold
// red in the lowest byte: Orange, 0xff00a5ff, is red ff, green a5, blue 00, with ff on top for
// opaque. The weight pairs must agree with weightOf, which turns the stored name back into a
// number.
CChatSettingsPanel::CChatSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_sizes{{8, "8"},   {10, "10"}, {12, "12"}, {14, "14"},
                                                           {16, "16"}, {18, "18"}, {20, "20"}},
      m_weights{{25, "Light"}, {50, "Normal"}, {63, "DemiBold"}, {75, "Bold"}, {87, "Black"}},
      m_colors{{0xff000000u, "Black"},     {0xff0000ffu, "Red"},    {0xff008000u, "Green"},
               {0xff00a5ffu, "Orange"},    {0xff00ffffu, "Yellow"}, {0xff800080u, "Purple"},
               {0xff8b0000u, "Dark Blue"}, {0xffff0000u, "Blue"}},
      m_popUp(scl::ICheckBox::createInstance(0, this)), m_dealer(scl::ICheckBox::createInstance(0, this)),
      m_showTime(scl::ICheckBox::createInstance(0, this)),
      m_emoticons(scl::ICheckBox::createInstance(0, this)),
      m_hidePlayers(scl::ICheckBox::createInstance(0, this)), m_size(scl::IComboBox::createInstance(0, this)),
      m_weight(scl::IComboBox::createInstance(0, this)), m_example(scl::IEdit::createInstance(0, this)),
      m_playerLabel(scl::IStatic::createInstance(0, nullptr)),
      m_color(scl::IComboBox::createInstance(0, this)), m_colorLabel(scl::IStatic::createInstance(0, nullptr))
{
}

CChatSettingsPanel::~CChatSettingsPanel()
{
    // Called here while the controls still exist, since the members are freed after this body.
    destroyWindow();
}

void CChatSettingsPanel::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_popUp.get()), scl::WIN(m_dealer.get()), scl::WIN(m_showTime.get()),
          scl::WIN(m_emoticons.get()), scl::WIN(m_hidePlayers.get()), scl::WIN(m_size.get()),
          scl::WIN(m_weight.get()), scl::WIN(m_example.get()), scl::WIN(m_playerLabel.get()),
          scl::WIN(m_color.get()), scl::WIN(m_colorLabel.get())})
        if (w->isWindow())
            w->destroyWindow();
    // The labels are made anew for each skin, so the objects go as well; the fixed controls above
    // lose only their windows.
    m_colorLabels.clear();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CChatSettingsPanel::captionText() const
{
    return skinText("dlg.options.chat-settings.caption");
}

// The settings keep the weight as a name, so any text may arrive here. A name that is not listed
// counts as Normal, 50.
int CChatSettingsPanel::weightOf(const CStringUtf8& name)
{
    if (name == "Light")
        return 25;
    if (name == "DemiBold")
        return 63;
    if (name == "Bold")
        return 75;
    if (name == "Black")
        return 87;
    return 50;
}

uint32_t CChatSettingsPanel::currentChatColor() const
{
    const cc::CAppGameOptions* options = services().gameOptions();
    // Without game options the colour is 0, which showExample makes opaque and so draws as black.
    return options ? options->values().playerChatColor : 0u;
}

void CChatSettingsPanel::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, -1, controlPath("/chk-disable-pop-up-chat-messages"), 0,
                        skinText("dlg.mainlobby.menu.options.disable-pop-up-chat-messages"), *m_popUp);
    loader.loadCheckBox(this, -1, controlPath("/chk-disable-dealer-chat-messages"), 0,
                        skinText("dlg.mainlobby.menu.options.disable-dealer-chat-messages"), *m_dealer);
    // These three boxes share one try block: the first exception skips the rest of the group, and
    // the page goes on with the combos. Their states are set here and not in readValues because
    // they come from the stored settings rather than the game options.
    try
    {
        cc::CAppSettings settings;
        loader.loadCheckBox(this, -1, controlPath("/chk-enable-show-time"), 0,
                            skinText("dlg.mainlobby.menu.options.enable-show-time-chat-messages"),
                            *m_showTime);
        m_showTime->setCheckState(settings.getBool("Settings/Chat/ShowChatTime", false), false);
        loader.loadCheckBox(this, -1, controlPath("/chk-use-emoticons"), 0,
                            skinText("dlg.mainlobby.menu.options.use-emoticons"), *m_emoticons);
        // Emoticons are on when nothing is stored, unlike the two neighbouring options, which
        // start off.
        m_emoticons->setCheckState(settings.getBool("Settings/Chat/UseEmoticons", true), false);
        loader.loadCheckBox(this, -1, controlPath("/chk-hide-players-message"), 0,
                            skinText("dlg.mainlobby.menu.options.hide-players-message"), *m_hidePlayers);
        m_hidePlayers->setCheckState(settings.getBool("Settings/Chat/HidePlayersMessage", false), false);
    }
    catch (const std::exception&)
    {
    }
    // Wraps each control on its own, so an exception ends only that step and the later ones still
    // run.
    const auto guarded = [](const std::function<void()>& step)
    {
        try
        {
            step();
        }
        catch (const std::exception&)
        {
            // A control the skin lacks is left out.
        }
    };
    guarded(
        [&]
        {
            loader.loadComboBox(this, kSizeComboId, controlPath("/cmb-size-player"), 0, *m_size);
            // LoadSkin can run again for a new skin, and without clearing the entries would be
            // doubled.
            m_size->clear();
            for (const auto& entry : m_sizes)
                m_size->addItem(entry.second, entry.first);
        });
    guarded(
        [&]
        {
            loader.loadComboBox(this, kWeightComboId, controlPath("/cmb-weight-player"), 0, *m_weight);
            m_weight->clear();
            // The names go in untranslated on purpose: the chosen text is stored as the setting,
            // matched again in setUpExample and read by weightOf.
            for (const auto& entry : m_weights)
                m_weight->addItem(entry.second, entry.first);
        });
    guarded(
        [&]
        {
            loader.loadEdit(this, kExampleId, controlPath("/ed-example-player"), 0, CStringUtf8(),
                            *m_example);
            // Needs the size and weight combos already filled, because it also selects their
            // current entries.
            setUpExample();
        });
    guarded(
        [&]
        {
            loader.loadStatic(this, -1, controlPath("/lbl-player"), 0,
                              skinText("dlg.mainlobby.menu.options.lbl-player"), *m_playerLabel);
        });
    guarded(
        [&]
        {
            loader.loadComboBox(this, kColorComboId, controlPath("/cmb-color-player"), 0, *m_color);
            m_color->clear();
            for (const auto& entry : m_colors)
            {
                // The colour's name serves as the key of its text, so unlike the weights the shown
                // entry can be translated.
                m_color->addItem(skinText(entry.second), entry.first);
                m_color->setItemImage(m_color->count() - 1, colorIcon(entry.first));
            }
            // Comes after the palette, because it appends one more entry and relies on that entry
            // being last.
            setUpColors();
        });
    // This load is outside the guarded steps, so the skin is asked for the node first.
    if (hasControlNode("/lbl-player-color"))
        loader.loadStatic(this, -1, controlPath("/lbl-player-color"), 0,
                          skinText("dlg.chat-settings.label-change-color"), *m_colorLabel);
    m_colorLabels.clear();
    // Numbers may have gaps: a skin with labels 1 and 3 yields two boxes with IDs kColorLabelBase
    // + 1 and + 3. The longest suffix, with 99, takes 20 bytes including its end, well within the
    // buffer.
    for (int n = 1; n <= 99; ++n)
    {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "/chk-color-label-%d", n);
        const CStringUtf8 path = controlPath(suffix);
        if (!loader.hasNode(path))
            continue;
        m_colorLabels.emplace_back(scl::ICheckBox::createInstance(0, this));
        scl::ICheckBox& label = *m_colorLabels.back();
        loader.loadCheckBox(this, kColorLabelBase + n, path, 0, CStringUtf8(), label);
        // A label without its colour is a fault of the skin: the page reports it.
        scl::WIN(&label)->setCtrlTag(loader.getNode(path).attribute("chat-color").value());
    }
}

// Draws the sample with the given font values without storing any of them. It does nothing when
// the page has no example edit.
void CChatSettingsPanel::showExample(double size, const CStringUtf8& weight, uint32_t color)
{
    scl::IEdit* edit = example();
    if (!edit)
        return;
    scl::IWindow* w = scl::WIN(edit);
    scl::CFont font = w->font();
    QFont q = font.qFont();
    q.setPointSizeF(size);
    q.setWeight(weightOf(weight));
    font.setQFont(q);
    font.setSize(size);
    // Forces the colour opaque, so 0x000000ff becomes 0xff0000ff.
    font.setColor(scl::CColor(color | 0xFF000000u));
    w->setFont(font);
    // The sample is the same text each time, so it is emptied and set again once the new font is
    // in place.
    w->setText(CStringUtf8());
    w->setText(kExampleText);
}

void CChatSettingsPanel::setUpExample()
{
    cc::CAppSettings settings;
    m_exampleWeight = settings.getString("Settings/Chat/Player/TextWeight", "Normal");
    m_exampleSize = settings.getDouble("Settings/Chat/Player/TextSize", 12);
    if (scl::IComboBox* c = sizeCombo())
    {
        // A stored size of 12 selects index 2. A size that is not in the list selects index 0,
        // while the example is still drawn in the stored size. Comparing doubles exactly works
        // here because the listed sizes are whole numbers.
        int index = 0;
        for (int i = 0; i < c->count(); ++i)
            if (double(c->itemData(i)) == m_exampleSize)
                index = i;
        c->setCurrentIndex(index);
    }
    if (scl::IComboBox* c = weightCombo())
    {
        // Matched by name: "Bold" gives index 3, and an unknown name gives 0.
        int index = 0;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == m_exampleWeight)
                index = i;
        c->setCurrentIndex(index);
    }
    showExample(m_exampleSize, m_exampleWeight, currentChatColor());
}

void CChatSettingsPanel::setUpColors()
{
    scl::IComboBox* c = colorCombo();
    if (!c)
        return;
    const uint32_t current = currentChatColor();
    // The extra entry stands for a colour of the player's own choice. Its data of -1 is what
    // comboBoxSelectionChanged tests before opening the picker, and its icon shows the colour in
    // use.
    c->addItem(skinText("dlg.options.chat-settings.select-color"), -1);
    c->setItemImage(c->count() - 1, colorIcon(current));
    // Starts from the extra entry, so a colour outside the palette selects it. With eight palette
    // colours, red selects index 1 and a custom colour index 8.
    int index = c->count() - 1;
    // Stops before the extra entry, whose -1 would read as 0xffffffff, opaque white.
    for (int i = 0; i + 1 < c->count(); ++i)
        if (uint32_t(c->itemData(i)) == current)
            index = i;
    c->setCurrentIndex(index);
}

void CChatSettingsPanel::readValues()
{
    const cc::CAppGameOptions* options = services().gameOptions();
    // Without game options the boxes show the defaults of a freshly built value set.
    const cc::CGameOptionValues values = options ? options->values() : cc::CGameOptionValues();
    if (live(m_popUp))
        m_popUp->setCheckState(values.disablePopUpChatMessages, false);
    if (live(m_dealer))
        m_dealer->setCheckState(values.disableDealerChatMessages, false);
    // Each label carries its colour as hex text in its tag. The whole 32-bit value is compared, so
    // the top byte must match too.
    for (auto& label : m_colorLabels)
        label->setCheckState(uint32_t(scl::CColor::fromHexString(scl::WIN(label.get())->ctrlTag())) ==
                                 values.playerChatColor,
                             false);
}

void CChatSettingsPanel::EnableControls()
{
    COptionsDialogPage::EnableControls();
    IOptionsServices& s = services();
    // Needs a logged-in player with bit 2 set in the level flags: flags 3 pass, flags 5 do not.
    // Without it the colour combo is greyed out, while the label and colour boxes are hidden.
    const bool privilege = s.isLoggedIn() && (s.playerLevelFlags() & 2u) != 0;
    if (scl::IComboBox* c = colorCombo())
        scl::WIN(c)->setEnabled(privilege);
    if (scl::IStatic* l = colorLabel())
        scl::WIN(l)->showWindow(privilege);
    for (auto& label : m_colorLabels)
        if (scl::WIN(label.get())->isWindow())
            scl::WIN(label.get())->showWindow(privilege);
}

// Applies the colour to the game options at once, without waiting for saveOptions. When there are
// no options, only the example changes.
void CChatSettingsPanel::setChatColor(uint32_t color)
{
    if (cc::CAppGameOptions* options = services().gameOptions())
        options->setPlayerChatColor(color);
    showExample(m_exampleSize, m_exampleWeight, color);
}

void CChatSettingsPanel::comboBoxSelectionChanged(scl::IComboBox* combo, int index)
{
    // A negative index means that no entry is selected, so there is no value to read.
    if (index < 0)
        return;
    switch (scl::WIN(combo)->ctrlID())
    {
    case kSizeComboId:
        m_exampleSize = double(combo->itemData(index));
        // Stored right away, so saveOptions has nothing to do for size or weight.
        cc::CAppSettings().setDouble("Settings/Chat/Player/TextSize", m_exampleSize);
        showExample(m_exampleSize, m_exampleWeight, currentChatColor());
        break;
    case kWeightComboId:
        m_exampleWeight = combo->itemText(index);
        cc::CAppSettings().setString("Settings/Chat/Player/TextWeight", m_exampleWeight);
        showExample(m_exampleSize, m_exampleWeight, currentChatColor());
        break;
    case kColorComboId:
        if (combo->itemData(index) == -1)
        {
            QColor chosen;
            // Leaving the picker without a colour keeps the icon, the stored colour and the
            // example as they were.
            if (!colorPicker().pickColor(QColor(Qt::red), qobject_cast<QWidget*>(qObject()), chosen))
                return;
            const uint32_t color = scl::CColor::fromQColor(chosen);
            // The extra entry's icon takes on the picked colour, as setUpColors would draw it at
            // the next load.
            combo->setItemImage(index, colorIcon(color));
            setChatColor(color);
        }
        else
            setChatColor(uint32_t(combo->itemData(index)));
        break;
    default:
        break;
    }
}

// Brings the dealer box in line with a choice shared by another part of the options. Other shared
// options have no control on this page.
void CChatSettingsPanel::showShared(ESharedOption option, bool on)
{
    if (option == ESharedOption::kDealerChat && live(m_dealer))
        m_dealer->setCheckState(on, false);
}

void CChatSettingsPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (box != nullptr && box == m_dealer.get())
    {
        // Dealer chat is passed on at once so that other places showing it can follow.
        shareChoice(ESharedOption::kDealerChat, box->checkState());
        return;
    }
    const int id = scl::WIN(box)->ctrlID();
    // Accepts exactly the IDs LoadSkin can give to colour labels, kColorLabelBase + 1 to + 99. A
    // box outside that range keeps its new state until saveOptions reads it.
    if (id <= kColorLabelBase || id > kColorLabelBase + 99)
        return;
    setChatColor(scl::CColor::fromHexString(scl::WIN(box)->ctrlTag()));
    // Makes the separate check boxes act as one choice: the others are cleared, and the clicked
    // one is set even if the click had just unchecked it, so one colour stays marked.
    for (auto& label : m_colorLabels)
        if (label.get() != box)
            label->setCheckState(false, false);
    box->setCheckState(true, false);
    EnableControls();
}

bool CChatSettingsPanel::saveOptions()
{
    try
    {
        cc::CAppSettings settings;
        // A box the skin left out is skipped here and below, so its stored value is not
        // overwritten.
        if (live(m_popUp))
            settings.setBool("DisablePopUpChatMessages", m_popUp->checkState());
        if (live(m_showTime))
            settings.setBool("Settings/Chat/ShowChatTime", m_showTime->checkState());
        if (live(m_emoticons))
            settings.setBool("Settings/Chat/UseEmoticons", m_emoticons->checkState());
        if (live(m_hidePlayers))
            settings.setBool("Settings/Chat/HidePlayersMessage", m_hidePlayers->checkState());
        cc::CAppGameOptions* options = services().gameOptions();
        if (options)
        {
            // This option goes to both places: the settings above keep it, and the game options
            // apply it to the running program.
            if (live(m_popUp))
                options->setDisablePopUpChatMessages(m_popUp->checkState());
            if (live(m_dealer))
                options->setDisableDealerChatMessages(m_dealer->checkState());
            // The first checked label decides the colour. With none checked, the colour already
            // set stays, including one picked through the combo.
            for (auto& label : m_colorLabels)
                if (label->checkState())
                {
                    options->setPlayerChatColor(scl::CColor::fromHexString(scl::WIN(label.get())->ctrlTag()));
                    break;
                }
        }
        return true;
    }
    catch (const std::exception& e)
    {
        // The failure is shown to the user, and false tells the caller that the page was not
        // saved.
        showFailure(e);
        return false;
    }
}

} // namespace Poker::forms
