// The demo form with the controls a player clicks and types into, under a real window
// system: every button band, a pushed latch, a checked toggle, icon and fit-to-text
// buttons, check boxes, radios, a bet slider, an edit, a combo box and a chat line.
#include "demoform.h"
#include "uitestutil.h"

#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetcombobox.h"
#include "scl/ui/widgets/cwidgetedit.h"
#include "scl/ui/widgets/cwidgetrichedit.h"
#include "scl/ui/widgets/cwidgettrackbar.h"

#include <QTextBrowser>

#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

// Five bands in distinct colours, each with its band number at its left edge.
CImage buttonStrip(int w, int h, int bands)
{
    // Five colours allow at most five bands; a higher count would read past the array.
    const QColor colours[] = {QColor(40, 110, 170), QColor(200, 110, 30), QColor(70, 160, 220),
                              QColor(110, 110, 110), QColor(190, 50, 60)};
    QPixmap pixmap(w, h * bands);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < bands; ++i)
    {
        // Band 1 of a 32 high strip runs from 32.5 to 63.5, so its one-pixel outline fills whole
        // pixels and stays out of the neighbouring bands.
        const QRectF r(0.5, i * h + 0.5, w - 1, h - 1);
        p.setBrush(colours[i]);
        p.setPen(QPen(colours[i].lighter(150), 1));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QColor(255, 230, 90));
        p.setFont(QFont("DejaVu Sans", 7, QFont::Bold));
        p.drawText(QRect(5, i * h, 12, h), Qt::AlignVCenter | Qt::AlignLeft, QString::number(i));
    }
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// A chip drawn once per band, as icons follow the button's bands.
CImage chipIcon(int bands)
{
    const int n = 20;
    QPixmap pixmap(n, n * bands);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < bands; ++i)
    {
        const QRectF chip(1.5, i * n + 1.5, n - 3, n - 3);
        p.setBrush(QColor(210, 40, 40));
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(chip);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(chip.adjusted(4, 4, -4, -4));
    }
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CImage filled(int w, int h, QColor c, int radius = 4)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(c);
    p.setPen(QPen(c.lighter(140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// A button held in one draw state, to show that state's band.
class CStateButton : public CWidgetButton
{
public:
    CStateButton(IButtonEvents* events, unsigned state) : CWidgetButton(events, false, false), m_state(state)
    {
    }
    // Ignores hover, press and enabled changes, so the mouse cannot alter the band shown in the
    // screenshot.
    unsigned getDrawState() const override { return m_state; }

private:
    unsigned m_state;
};

// The controls take a listener when they are built; this one reacts to nothing, as the screenshots
// need no behaviour.
struct CListener : IButtonEvents,
                   ICheckBoxEvents,
                   ITrackBarEvents,
                   IEditEvents,
                   IComboBoxEvents,
                   IRichEditEvents
{
    void buttonClicked(IButton*) override {}
    void checkBoxStateChanged(ICheckBox*) override {}
    void trackBarValueChanged(ITrackBar*, int) override {}
    void comboBoxSelectionChanged(IComboBox*, int) override {}
};

// Puts the controls on a form it does not own. The form must outlive this object, which owns the
// controls, their shared listener and the button group.
class CControlsDemo
{
public:
    explicit CControlsDemo(CWidgetForm& form) : m_form(form) {}

    // Each control gets its listener when constructed, then its scaling and owner through add(),
    // then create(). A second call would lay a second set of controls over the first.
    void build()
    {
        const CFont white = scaled(CFont("DejaVu Sans", 10, true, false, false, 5, CColor(0xFFFFFFFFu)));
        const CFont label = scaled(CFont("DejaVu Sans", 10, false, false, false, 5, CColor(0xFFFFFFFFu)));
        const CFont dark = scaled(CFont("DejaVu Sans", 10, false, false, false, 5, CColor(0xFF202020u)));
        const unsigned all = kButtonHotImage | kButtonDisabledImage | kButtonPressedHotImage;
        const char* names[] = {"Normal", "Pressed", "Hover", "Disabled", "Press+hover"};
        // Runs parallel to names, entry by entry, so both arrays and the loop's limit must change
        // together.
        const unsigned states[] = {kDrawEnabled, kDrawEnabled | kDrawPressed, kDrawEnabled | kDrawHover,
                                   kDrawDisabled, kDrawEnabled | kDrawPressed | kDrawHover};
        for (int i = 0; i < 5; ++i)
        {
            auto* b = new CStateButton(&m_listener, states[i]);
            add(b, i == 0);
            // The text keeps clear of the band number.
            b->setTextMargins(16, 0, 4, 0);
            // A step of 134 leaves 14 between buttons 120 wide; the last one starts at 606 and
            // ends at 726, inside the 800 wide form. Ids run from 100 to 104.
            b->create(&m_form, fixedPos(70 + i * 134, 132, 120, 32), names[i], white, all, 100 + i, nullptr,
                      buttonStrip(120, 32, 5));
        }
        // A latch group with Fold pushed, a checked toggle, an icon button and a fit-to-text one.
        auto* fold = button(CPosition(70, 180, 100, 32), "Fold", 110, white);
        auto* call = button(CPosition(180, 180, 100, 32), "Call", 111, white);
        m_group.add({fold, call, nullptr});
        m_group.push(fold);
        auto* toggle = button(CPosition(300, 180, 130, 32), "Auto muck", 112, white);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        auto* chip = button(CPosition(450, 180, 40, 32), "", 113, white);
        // Three bands, matching the strip that button() draws. The offset of 6 centres the icon's
        // 20 in the button's height of 32.
        chip->setIcon(chipIcon(3), CPosition(14, 6, 20, 20));
        auto* fit = new CWidgetButton(&m_listener, false, true);
        add(fit);
        // Width and height are zero, as the size comes from the text; the 60 x 32 strip is just
        // the source picture.
        fit->create(&m_form, CPosition(510, 180, 0, 0), "Fits its text", white, 0x8 | 0x2, 114, nullptr,
                    buttonStrip(60, 32, 3));

        // Check boxes and radios.
        box(CPosition(70, 232, 0, 0), "Auto post blinds", 0, label, true);
        box(CPosition(250, 232, 0, 0), "Sit out next hand", 0, label, false);
        box(CPosition(450, 232, 0, 0), "Cash", kCheckBoxRadioStartsGroup, label, true);
        box(CPosition(560, 232, 0, 0), "Tournament", kCheckBoxRadio, label, false);

        // Bet slider, amount edit and currency box below the pot.
        auto* slider = new CWidgetTrackBar(&m_listener);
        add(slider);
        slider->setProgressImage(filled(300, 24, QColor(210, 170, 60), 10));
        slider->create(&m_form, fixedPos(70, 340, 300, 24), 0, 120, filled(300, 24, QColor(20, 50, 35), 10),
                       filled(14, 24, QColor(240, 240, 240), 6));
        // The range is set before the value, so 400 lies inside it: two fifths of 1000, the amount
        // the edit below shows.
        slider->setMaximum(1000);
        slider->setPageStep(100);
        slider->setValue(400);
        auto* edit = new CWidgetEdit(&m_listener, false);
        add(edit);
        edit->setTextMargins(8, 0, 8, 0);
        CPosition editPos(390, 352, 130, 28, 0, 1);
        editPos.fixedWidth = editPos.fixedHeight = true;
        edit->create(&m_form, editPos, "", dark, 0, 121, filled(130, 28, QColor(235, 235, 225)));
        // The validator is set before the text; "400.00" fits it, with the point of the English
        // locale and two decimals.
        edit->setDoubleValidator(true, "en", 2);
        edit->setText("400.00");
        auto* combo = new CWidgetComboBox(&m_listener);
        add(combo);
        combo->setTextMargins(18, 0, 6, 0);
        combo->create(&m_form, fixedPos(540, 338, 190, 28), white, 0x8, 122, buttonStrip(190, 28, 3));
        combo->addItem("USD – US dollar", 840);
        combo->addItem("EUR – euro with a long name that will not fit", 978);
        // Differs from the second item in case alone, and is too long for the 190 wide box, so the
        // picture shows both.
        combo->setText("eur – euro with a long name that will not fit");

        // A chat line with an emoticon.
        auto* chat = new CWidgetRichEdit(&m_listener);
        add(chat);
        chat->create(&m_form, fixedPos(120, 384, 560, 70), "", label, 0, 123);
        chat->setBackgroundColor(CColor(0x80000000u));
        chat->setOddRowColor(CColor(0x40FFFFFFu));
        chat->setEvenRowColor(CColor(0x20FFFFFFu));
        // The picture is registered under its name before text with that name is appended.
        chat->addImage(":)", chipIcon(1));
        chat->appendTextWithNamedImages("Ann: nice hand :) gg");
        // Called after each message; the second message starts with a line break, so it stands in
        // a row of its own.
        chat->alternateRowBackground();
        chat->appendFormattedText("\nBob: thanks, hearts were kind");
        chat->alternateRowBackground();
    }

private:
    // Fonts grow with the form's height.
    static CFont scaled(CFont font)
    {
        font.setScaling(CScaling(0, 0, 0, 2));
        return font;
    }
    static CPosition fixedPos(int x, int y, int w, int h)
    {
        CPosition p(x, y, w, h);
        p.fixedWidth = p.fixedHeight = true;
        return p;
    }
    template <typename T> void add(T* control, bool = false)
    {
        // Runs before create() at each call, so the rule is in place by then, and the control is
        // owned from here on.
        CTRL(control)->setScaling(CScaling(2, 2, 2, 2));
        m_controls.emplace_back(WIN(control));
    }
    CWidgetButton* button(const CPosition& pos, const char* text, int id, const CFont& font)
    {
        auto* b = new CWidgetButton(&m_listener, false, false);
        add(b);
        // Takes the four numbers alone from the position and marks the size fixed. The strip is
        // drawn at the button's own size, so its bands need no stretching.
        b->create(&m_form, fixedPos(pos.x, pos.y, pos.width, pos.height), text, font, 0x8 | 0x2, id, nullptr,
                  buttonStrip(pos.width, pos.height, 3));
        return b;
    }
    void box(const CPosition& pos, const char* text, unsigned style, const CFont& font, bool checked)
    {
        auto* c = new CWidgetCheckBox(&m_listener);
        add(c);
        // A style other than 0 gets round bands, which the two radios use; the plain boxes pass 0.
        c->create(&m_form, pos, text, font, style, 130, nullptr,
                  scltest::checkBands(QColor(230, 190, 70), style != 0));
        c->setCheckState(checked, false);
    }

    CWidgetForm& m_form;
    CListener m_listener;
    CButtonsGroup m_group;
    // Last member, so destroyed first, while the listener and the group the controls refer to
    // still exist.
    std::vector<std::unique_ptr<IWindow>> m_controls;
};

} // namespace

TEST(ScreenControls, ButtonsAndInputsOnTheDemoForm)
{
    scltest::CDemoForm form;
    // Without the standard labels, two of which are then added by hand; the bottom pair is left
    // out.
    form.build(false);
    form.addStatic(CPosition(40, 30, 720, 50), "Kav Poker demo table", 20, CScaling(2, 2, 2, 2));
    form.addStatic(CPosition(250, 280, 300, 40), "Pot: 1 250", 14, CScaling(2, 2, 2, 2));
    CControlsDemo demo(form);
    demo.build();
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(100);
    QImage shot = scltest::grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(scltest::screenshotPath("buttons")));

    // If the window measures 800 x 600, it grows to 1200 x 900, one and a half times in both
    // directions, which shows how controls and fonts follow the form.
    form.setFormRect(CPosition(0, 0, form.windowRect().width + 400, form.windowRect().height + 300));
    // Gives the resize and the repaint time to be processed before the second picture.
    QTest::qWait(200);
    form.centerOnScreen();
    shot = scltest::grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(scltest::screenshotPath("buttons_scaled")));
}
