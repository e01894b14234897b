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
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 10, 10);
    p.fillRect(QRect(12, 44, w - 24, 1), QColor(200, 170, 60, 120));
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Button bands: normal, pressed, hover.
Poker::scl::CImage buttonBands(int w, int h, QColor base)
{
    QPixmap pixmap(w, h * 3);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bands[] = {base, base.darker(140), base.lighter(130)};
    for (int i = 0; i < 3; ++i)
    {
        p.setBrush(bands[i]);
        p.setPen(QPen(bands[i].lighter(150), 1));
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
    explicit CSkinnedBoxForm(const CMessageBoxFormData& data) : CMessageBoxFormData(data) {}
    ~CSkinnedBoxForm() override { m_controls.clear(); }
    void postCreateWindow(QObject* object, int ctrlId) override
    {
        CWidgetForm::postCreateWindow(object, ctrlId);
        if (!isWindow())
            return;
        setText(m_caption);
        setDesignSize(CSize(440, 210));
        setBackgroundImage(boxBackground(440, 210));
        const CFont title("DejaVu Sans", 13, true, false, false, 5, CColor(0xFF60D0F0u));
        const CFont body("DejaVu Sans", 11, false, false, false, 5, CColor(0xFFFFFFFFu));
        addStatic(CPosition(20, 12, 400, 28), m_caption, title);
        addStatic(CPosition(20, 56, 400, 60), m_text, body);
        if (!m_checkText.empty())
        {
            auto* box = new CWidgetCheckBox(this);
            m_controls.emplace_back(box);
            box->create(this, CPosition(20, 120, 0, 0), m_checkText, body, 0, 20, nullptr,
                        scltest::checkBands());
            box->setCheckState(m_checked != 0, false);
        }
        if (m_yesNo)
        {
            addButton(CPosition(200, 160, 100, 34), "Yes", 5);
            addButton(CPosition(316, 160, 100, 34), "No", 6);
        }
        else
            addButton(CPosition(316, 160, 100, 34), "OK", 1);
    }
    void buttonClicked(IButton* sender) override { endModal(WIN(sender)->ctrlID()); }
    void checkBoxStateChanged(ICheckBox* sender) override { m_checked = sender->checkState() ? 1 : 0; }
    bool isChecked() const override { return m_checked != 0; }
    IButton* button(int id) const
    {
        for (const auto& c : m_controls)
            if (auto* b = dynamic_cast<IButton*>(c.get()); b && c->ctrlID() == id)
                return b;
        return nullptr;
    }
    ICheckBox* checkBox() const
    {
        for (const auto& c : m_controls)
            if (auto* b = dynamic_cast<ICheckBox*>(c.get()))
                return b;
        return nullptr;
    }

private:
    void addStatic(CPosition pos, const CStringUtf8& text, const CFont& font)
    {
        pos.fixedWidth = pos.fixedHeight = true;
        IStatic* s = IStatic::createInstance(0, nullptr);
        m_controls.emplace_back(WIN(s));
        s->create(this, pos, text, font, 0, -1);
    }
    void addButton(CPosition pos, const char* text, int id)
    {
        pos.fixedWidth = pos.fixedHeight = true;
        auto* b = new CWidgetButton(this, false, false);
        m_controls.emplace_back(b);
        const CFont font("DejaVu Sans", 11, true, false, false, 5, CColor(0xFFFFFFFFu));
        b->create(this, pos, text, font, 0x8 | 0x2, id, nullptr, buttonBands(100, 34, QColor(40, 110, 170)));
    }

    std::vector<std::unique_ptr<IWindow>> m_controls;
};

// The demo form answering boxes with the skinned form.
class CSkinnedDemoForm : public CDemoForm
{
public:
    IForm* createMessageBoxForm(const CMessageBoxFormData& data) override
    {
        last = new CSkinnedBoxForm(data);
        return last;
    }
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
    form.centerOnScreen();
    EXPECT_EQ(form.clientRect().width, 800);
    EXPECT_EQ(form.clientRect().height, 600);
    const QRect area = form.qWidget()->screen()->availableGeometry();
    const QRect frame = form.qWidget()->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 12);
    QImage shot = grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(screenshotPath("form_demo")));

    const CPosition titleBefore = CTRL(dynamic_cast<IStatic*>(form.statics[0].get()))->position();
    const double fontBefore = form.statics[0]->font().size();
    form.setFormRect(CPosition(0, 0, form.windowRect().width + 400, form.windowRect().height + 300));
    QTest::qWait(200);
    form.centerOnScreen();
    QTest::qWait(100);
    EXPECT_EQ(form.clientRect().width, 1200);
    const CPosition titleAfter = CTRL(dynamic_cast<IStatic*>(form.statics[0].get()))->position();
    EXPECT_EQ(titleAfter.width, titleBefore.width * 3 / 2);
    EXPECT_EQ(titleAfter.left(), titleBefore.left() * 3 / 2);
    EXPECT_NEAR(form.statics[0]->font().size(), fontBefore * 1.5, 0.01);
    shot = grabForm(form.qWidget());
    ASSERT_TRUE(shot.save(screenshotPath("form_demo_scaled")));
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
    QTimer::singleShot(300,
                       [&]
                       {
                           for (QWidget* w : QApplication::topLevelWidgets())
                               if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                               {
                                   box->checkBox()->setChecked(true);
                                   QTest::qWait(100);
                                   shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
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
                           form.last->checkBox()->click();
                           QTest::qWait(150);
                           boxRect = form.last->qWidget()->frameGeometry();
                           shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                           form.last->button(5)->click();
                       });
    const bool yes = form.askQuestion("Leave the table? Your seat is kept for two minutes.", "Demo table",
                                      "Do not ask again", &checked);
    IForm::s_skinnedMessageBoxes = false;
    EXPECT_TRUE(yes);
    EXPECT_TRUE(checked);
    ASSERT_FALSE(shot.isNull());
    // The box lies over the form, inside its frame.
    EXPECT_TRUE(form.qWidget()->frameGeometry().contains(boxRect.center()));
    ASSERT_TRUE(shot.save(screenshotPath("form_skinned_question")));
}
