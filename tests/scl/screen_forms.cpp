// The demo form under a real window system: centred at its design size, scaled by 1.5
// with its controls and fonts, and a Yes/No question with a check box over it.
#include "demoform.h"
#include "uitestutil.h"

#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QDialog>

#include <QCheckBox>
#include <QDir>
#include <QLinearGradient>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

using scltest::CDemoForm;
using scltest::grabForm;
using scltest::screenshotPath;

// Paints at exactly w by h. The caller below passes the same 440 by 210 to setDesignSize, so a
// change to one of these sizes has to be made to the other as well.
Poker::scl::CImage boxBackground(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(QColor(12, 30, 22));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(40, 70, 58));
    g.setColorAt(1, QColor(18, 40, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 170, 60), 2));
    // The pen is 2 wide and centred on the path, so it reaches 1 pixel to either side. The inset
    // of 1 keeps the whole border inside the picture: on the left it covers x 0 to 2.
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 10, 10);
    // A thin rule between caption and text. In the form below the caption runs from y 12 to 40 and
    // the text starts at 56, so y 44 touches neither.
    p.fillRect(QRect(12, 44, w - 24, 1), QColor(200, 170, 60, 120));
    // Painting is ended before the pixmap is handed to the image, so that everything drawn is in
    // it.
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Button bands: normal, pressed, hover.
Poker::scl::CImage buttonBands(int w, int h, QColor base)
{
    // The bands lie one under the other, band i starting at row i * h. With h = 34 they start at
    // 0, 34 and 68 in a picture 102 high.
    QPixmap pixmap(w, h * 3);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The order here is the order of the bands. darker(140) divides the brightness by 1.4 and
    // lighter(130) multiplies it by 1.3, so one base colour gives all three faces.
    const QColor bands[] = {base, base.darker(140), base.lighter(130)};
    for (int i = 0; i < 3; ++i)
    {
        p.setBrush(bands[i]);
        p.setPen(QPen(bands[i].lighter(150), 1));
        // The half pixel puts the 1 pixel outline on pixel centres and keeps it within its own
        // band. For i = 1 and h = 34 the path runs from 34.5 to 67.5 and the stroke covers 34 to
        // 68, so nothing spills into a neighbouring face.
        p.drawRoundedRect(QRectF(0.5, i * h + 0.5, w - 1, h - 1), 6, 6);
    }
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// A skinned message box built in code: caption, text, an optional check box and Ok or
// Yes and No buttons over a generated panel.
class CSkinnedBoxForm : public CWidgetForm,
                        public CMessageBoxFormData,
                        public IButtonEvents,
                        public ICheckBoxEvents
{
public:
    // The data is copied into the form's own base part. Caption, texts and check state are then
    // read from there, and the state the player leaves is kept there too.
    explicit CSkinnedBoxForm(const CMessageBoxFormData& data) : CMessageBoxFormData(data) {}
    // Destroys the controls while the form is still whole: its base parts go only after this body,
    // so a control being destroyed still has its parent.
    ~CSkinnedBoxForm() override { m_controls.clear(); }
    void postCreateWindow(QObject* object, int ctrlId) override
    {
        CWidgetForm::postCreateWindow(object, ctrlId);
        // Without a window there is nothing to put controls on. The form then has none, and
        // button() and checkBox() return null.
        if (!isWindow())
            return;
        setText(m_caption);
        setDesignSize(CSize(440, 210));
        setBackgroundImage(boxBackground(440, 210));
        const CFont title("DejaVu Sans", 13, true, false, false, 5, CColor(0xFF60D0F0u));
        const CFont body("DejaVu Sans", 11, false, false, false, 5, CColor(0xFFFFFFFFu));
        addStatic(CPosition(20, 12, 400, 28), m_caption, title);
        addStatic(CPosition(20, 56, 400, 60), m_text, body);
        // The check box is there only when it has a text. A box asked for without one leaves
        // checkBox() returning null.
        if (!m_checkText.empty())
        {
            auto* box = new CWidgetCheckBox(this);
            // The list takes ownership before create() is called, here as in the two add methods,
            // so the control has an owner from the start.
            m_controls.emplace_back(box);
            box->create(this, CPosition(20, 120, 0, 0), m_checkText, body, 0, 20, nullptr,
                        scltest::checkBands());
            // The starting state comes from the data. Later changes come back into m_checked
            // through checkBoxStateChanged.
            box->setCheckState(m_checked != 0, false);
        }
        // The last argument of addButton is the control id and also the answer of the box, see
        // buttonClicked: 5 for Yes, 6 for No, 1 for OK. A lone OK stands where No would.
        if (m_yesNo)
        {
            addButton(CPosition(200, 160, 100, 34), "Yes", 5);
            addButton(CPosition(316, 160, 100, 34), "No", 6);
        }
        else
            addButton(CPosition(316, 160, 100, 34), "OK", 1);
    }
    // The clicked button's id becomes the modal result, so no table from button to answer is
    // needed. A new button must get an id that the code asking the question understands.
    void buttonClicked(IButton* sender) override { endModal(WIN(sender)->ctrlID()); }
    // Keeps the state in the form's data at every change, so isChecked() needs no access to the
    // control when the box is closing.
    void checkBoxStateChanged(ICheckBox* sender) override { m_checked = sender->checkState() ? 1 : 0; }
    bool isChecked() const override { return m_checked != 0; }
    // The list holds plain IWindow pointers, so each is cast across to IButton and statics and the
    // check box drop out. Both the type and the id must match; button(6) on a box with OK alone
    // gives null. The list keeps ownership of what is returned.
    IButton* button(int id) const
    {
        for (const auto& c : m_controls)
            if (auto* b = dynamic_cast<IButton*>(c.get()); b && c->ctrlID() == id)
                return b;
        return nullptr;
    }
    // Returns the first control that is a check box; postCreateWindow makes one at most.
    ICheckBox* checkBox() const
    {
        for (const auto& c : m_controls)
            if (auto* b = dynamic_cast<ICheckBox*>(c.get()))
                return b;
        return nullptr;
    }

private:
    // The position comes by value, so marking its size as fixed does not touch the caller's copy.
    void addStatic(CPosition pos, const CStringUtf8& text, const CFont& font)
    {
        pos.fixedWidth = pos.fixedHeight = true;
        IStatic* s = IStatic::createInstance(0, nullptr);
        // createInstance hands out an IStatic, while the list owns IWindow objects; WIN gives the
        // window side of the same control.
        m_controls.emplace_back(WIN(s));
        s->create(this, pos, text, font, 0, -1);
    }
    void addButton(CPosition pos, const char* text, int id)
    {
        pos.fixedWidth = pos.fixedHeight = true;
        auto* b = new CWidgetButton(this, false, false);
        m_controls.emplace_back(b);
        const CFont font("DejaVu Sans", 11, true, false, false, 5, CColor(0xFFFFFFFFu));
        // The bands are painted at 100 by 34, the size that every addButton call above passes. A
        // button of another size would need bands painted to match.
        b->create(this, pos, text, font, 0x8 | 0x2, id, nullptr, buttonBands(100, 34, QColor(40, 110, 170)));
    }

    // Owns every control of the box. Its order is the order of creation, which is also the order
    // in which the two lookups search.
    std::vector<std::unique_ptr<IWindow>> m_controls;
};

// The demo form answering boxes with the skinned form.
class CSkinnedDemoForm : public CDemoForm
{
public:
    // Called for a question while skinned boxes are switched on. Keeping the pointer lets a test
    // reach the open box and press its controls.
    IForm* createMessageBoxForm(const CMessageBoxFormData& data) override
    {
        last = new CSkinnedBoxForm(data);
        return last;
    }
    // Not owned here and not reset when the box goes, so it is to be used only while the box is
    // open. Null until the first box is made.
    CSkinnedBoxForm* last = nullptr;
};

} // namespace

TEST(ScreenForms, DemoFormCentredAndScaled)
{
    CDemoForm form;
    form.build();
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(100);
    // Centred again once the window is mapped and its events have been handled: a window manager's
    // frame has a known size only then, and the comparison below uses the frame.
    form.centerOnScreen();
    EXPECT_EQ(form.clientRect().width, 800);
    EXPECT_EQ(form.clientRect().height, 600);
    const QRect area = form.qWidget()->screen()->availableGeometry();
    const QRect frame = form.qWidget()->frameGeometry();
    // Only the horizontal centre is compared, with 12 pixels of play.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 12);
    QImage shot = grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(screenshotPath("form_demo")));

    // Position and font size are taken at the unscaled size, as the base for the factor checked
    // after the resize.
    const CPosition titleBefore = CTRL(dynamic_cast<IStatic*>(form.statics[0].get()))->position();
    const double fontBefore = form.statics[0]->font().size();
    // The sizes are added to the outer rectangle, so the frame's thickness does not matter: the
    // client area grows by the same amounts, from 800 by 600 to 1200 by 900, which is 1.5 both
    // ways.
    form.setFormRect(CPosition(0, 0, form.windowRect().width + 400, form.windowRect().height + 300));
    // The window system answers a resize later, so events are run before the form is centred and
    // measured.
    QTest::qWait(200);
    form.centerOnScreen();
    QTest::qWait(100);
    EXPECT_EQ(form.clientRect().width, 1200);
    const CPosition titleAfter = CTRL(dynamic_cast<IStatic*>(form.statics[0].get()))->position();
    // Evaluated from the left, so the product is taken before the integer division: 340 gives 1020
    // / 2 = 510. Written as 3 / 2 first, the factor would be 1.
    EXPECT_EQ(titleAfter.width, titleBefore.width * 3 / 2);
    EXPECT_EQ(titleAfter.left(), titleBefore.left() * 3 / 2);
    EXPECT_NEAR(form.statics[0]->font().size(), fontBefore * 1.5, 0.01);
    shot = grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(screenshotPath("form_demo_scaled")));
}

// A form taller and wider than the screen, centred, keeps its top-left corner on the screen: its
// caption stays in reach.
TEST(ScreenForms, AFormLargerThanTheScreenKeepsItsTopLeftOnIt)
{
    CDemoForm form;
    form.build();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    const QRect area = form.qWidget()->screen()->availableGeometry();
    // Larger than the free area in both directions even before any frame is added, so no centred
    // place can hold the whole form.
    form.setFormRect(CPosition(0, 0, area.width() + 200, area.height() + 160));
    // The centring must work with the grown size, so the resize is awaited first. The wait's own
    // result is not used; the height is checked further down.
    QTest::qWaitFor([&] { return form.qWidget()->frameGeometry().height() > area.height(); });
    form.centerOnScreen();
    // The move is answered by the window system; its place is read once it stands on the screen
    // (a form placed off it fails below once the wait has run out).
    QTest::qWaitFor(
        [&]
        {
            const QRect frame = form.qWidget()->frameGeometry();
            return frame.top() >= area.top() && frame.left() >= area.left();
        });
    const QRect frame = form.qWidget()->frameGeometry();
    // Shows that the form really was too tall. Without it the two checks below would also pass for
    // a form that the window system had shrunk to fit.
    EXPECT_GT(frame.height(), area.height());
    EXPECT_GE(frame.top(), area.top()) << "the form's top is above the screen";
    EXPECT_GE(frame.left(), area.left()) << "the form's left is off the screen";
}

TEST(ScreenForms, QuestionWithCheckBoxOverTheForm)
{
    CDemoForm form;
    form.build();
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    bool checked = false;
    QImage shot;
    // askQuestion() returns only when the box is closed, so the answer has to be queued
    // beforehand. The timer fires inside the box's own event loop.
    QTimer::singleShot(300,
                       [&]
                       {
                           // The box is made inside askQuestion() and not handed out, so it is
                           // looked up among the top-level windows by type and visibility.
                           for (QWidget* w : QApplication::topLevelWidgets())
                               if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                               {
                                   box->checkBox()->setChecked(true);
                                   // Lets the check mark be painted before the screen is grabbed.
                                   QTest::qWait(100);
                                   shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                                   // Comes last, because the click closes the box: the picture has
                                   // to be taken before it.
                                   box->button(QMessageBox::Yes)->click();
                               }
                       });
    EXPECT_TRUE(form.askQuestion("Leave the table?", "Demo table", "Do not ask again", &checked));
    EXPECT_TRUE(checked);
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(screenshotPath("form_question")));
}

TEST(ScreenForms, SkinnedQuestionOverTheForm)
{
    // A static switch, so it holds for every form in the process and not just for this one.
    IForm::s_skinnedMessageBoxes = true;
    CSkinnedDemoForm form;
    form.build();
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    bool checked = false;
    QImage shot;
    QRect boxRect;
    QTimer::singleShot(300,
                       [&]
                       {
                           ASSERT_NE(form.last, nullptr);
                           // The click goes through checkBoxStateChanged into m_checked, and so
                           // tests the whole path to the flag that askQuestion() fills.
                           form.last->checkBox()->click();
                           QTest::qWait(150);
                           // Read while the box is open; the pointer is not to be used once Yes
                           // has been pressed.
                           boxRect = form.last->qWidget()->frameGeometry();
                           shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                           // 5 is the id the skinned form gives its Yes button.
                           form.last->button(5)->click();
                       });
    const bool yes = form.askQuestion("Leave the table? Your seat is kept for two minutes.", "Demo table",
                                      "Do not ask again", &checked);
    // Switched back before the checks, since a failing ASSERT below leaves the test and later
    // tests would then get skinned boxes.
    IForm::s_skinnedMessageBoxes = false;
    EXPECT_TRUE(yes);
    EXPECT_TRUE(checked);
    ASSERT_FALSE(shot.isNull());
    // The box lies over the form, inside its frame.
    EXPECT_TRUE(form.qWidget()->frameGeometry().contains(boxRect.center()));
    ASSERT_TRUE(shot.save(screenshotPath("form_skinned_question")));
}

// A form the program raises while another form's plain question box is open, the box owned by
// that form and modal for the application: the raised form comes in front of its owner but
// beneath the box, which keeps the keyboard, whether the raise asks for the keyboard or not. The
// box counts as its owner's own window, not as the raised form's.
TEST(ScreenForms, AFormRaisedWhileAnotherFormsBoxIsOpenComesBeneathTheBox)
{
    CDemoForm owner;
    owner.build(false);
    owner.centerOnScreen();
    owner.showWindowImmediately(true);
    CDemoForm raised;
    raised.build(false);
    raised.centerOnScreen();
    raised.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.qWidget()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raised.qWidget()));
    // The form shown last may hold the keyboard, so the owner is brought forward first and the box
    // opens over an active owner.
    owner.bringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.qWidget()));

    QMessageBox box(QMessageBox::Question, "Demo", "Leave your tables and log out?",
                    QMessageBox::Yes | QMessageBox::No, owner.qWidget());
    // Must be set before the box is shown, as Qt does not apply a new modality to a visible
    // window. The box would otherwise block only what exec() chooses.
    box.setWindowModality(Qt::ApplicationModal);
    // One row for each way to raise a form. The lambdas capture nothing, so they convert to plain
    // function pointers; the name goes in front of the failure texts.
    struct SRaise
    {
        const char* name;
        void (*raise)(IForm&);
    };
    const SRaise raises[] = {{"asked", [](IForm& f) { f.bringToFront(); }},
                             {"unasked", [](IForm& f) { f.bringToFrontUnasked(); }}};
    // Failures are collected and checked after exec(). An ASSERT in the timer's lambda would leave
    // only the lambda, with the box still open and exec() waiting.
    std::vector<std::string> seen;
    // Both start with the failing value, so the checks at the end fail if the lambda never gets as
    // far as setting them.
    bool ownerOwnsBox = false, raisedOwnsBox = true;
    // A timer of 0 fires as soon as exec() runs its loop, when the box is already shown.
    QTimer::singleShot(
        0,
        [&]
        {
            box.activateWindow();
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; }))
            {
                seen.push_back("the box never took the keyboard");
                // Ends exec() with an answer other than the expected Yes, so the test fails and
                // does not hang.
                box.done(QMessageBox::No);
                return;
            }
            ownerOwnsBox = owner.isActiveForm(true);
            raisedOwnsBox = raised.isActiveForm(true);
            // A point inside the box: whichever window topLevelAt finds there is the one on top.
            const QPoint middle = box.frameGeometry().center();
            for (const SRaise& r : raises)
            {
                // The raised form first lies beneath its owner (both in one place).
                const QPoint onForms = owner.qWidget()->frameGeometry().topLeft() + QPoint(10, 10);
                // Done for each row, as the first raise leaves the raised form in front and the
                // second would then have nothing to prove.
                owner.qWidget()->raise();
                // Puts the box above the owner again, so each pass starts with box, owner and
                // raised form from top to bottom.
                box.raise();
                QTest::qWaitFor([&] { return QApplication::topLevelAt(onForms) == owner.qWidget(); });
                r.raise(raised);
                // The X server answers in the order of the program's requests: the box's
                // raise, if any, came before this answer.
                if (!QTest::qWaitFor([&] { return QApplication::topLevelAt(onForms) == raised.qWidget(); }))
                    seen.push_back(std::string(r.name) + ": the form did not come in front");
                if (QApplication::topLevelAt(middle) != &box)
                    seen.push_back(std::string(r.name) + ": the form came over the box");
                // Stacking and keyboard are separate matters: a form can lie beneath the box and
                // still take the input. The message names the window that has it.
                if (QApplication::activeWindow() != &box)
                    seen.push_back(std::string(r.name) + ": the box lost the keyboard to " +
                                   (QApplication::activeWindow() == nullptr            ? "none"
                                    : QApplication::activeWindow() == raised.qWidget() ? "the raised form"
                                    : QApplication::activeWindow() == owner.qWidget()  ? "the owner"
                                                                                       : "another"));
            }
            box.done(QMessageBox::Yes);
        });
    EXPECT_EQ(box.exec(), QMessageBox::Yes);
    EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);
    EXPECT_TRUE(ownerOwnsBox) << "the owner's own box counted as foreign to it";
    EXPECT_FALSE(raisedOwnsBox) << "another form's box made the raised form the active one";
}
