// The demo form under a real window system: centred at its design size, scaled by 1.5
// with its controls and fonts, and a Yes/No question with a check box over it.
#include "uitestutil.h"

#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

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

QString screenshotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

CImage demoBackground()
{
    QPixmap pixmap(800, 600);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(20, 90, 50));
    g.setColorAt(1, QColor(5, 40, 20));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(200, 170, 60), 6));
    p.drawRoundedRect(QRect(40, 120, 720, 360), 180, 180);
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The demo form of the control layer, built in code.
class CDemoForm : public CWidgetForm
{
public:
    void build()
    {
        createTopLevelForm(nullptr);
        setText("Demo table");
        setDesignSize(CSize(800, 600));
        m_manualResize = true;
        setBackgroundImage(demoBackground());
        addStatic(CPosition(40, 30, 720, 50), "Kav Poker demo table", 20, CScaling(2, 2, 2, 2));
        addStatic(CPosition(250, 280, 300, 40), "Pot: 1 250", 14, CScaling(2, 2, 2, 2));
        addStatic(CPosition(40, 540, 360, 30), "Blinds 10 / 20  ·  Hold'em", 11, CScaling(2, 2, 2, 2));
        addStatic(CPosition(560, 540, 200, 30), "Seat 3 of 9", 11, CScaling(2, 2, 2, 2));
    }
    std::vector<std::unique_ptr<IWindow>> statics;

private:
    void addStatic(CPosition pos, const char* text, double points, const CScaling& rule)
    {
        pos.fixedWidth = pos.fixedHeight = true;
        IStatic* s = IStatic::createInstance(0, nullptr);
        statics.emplace_back(WIN(s));
        CTRL(s)->setScaling(rule);
        CFont font("DejaVu Sans", points, true, false, false, 5, CColor(0xFFFFFFFFu));
        CScaling fontRule(0, 0, 0, 2);
        font.setScaling(fontRule);
        s->create(this, pos, text, font, 0, static_cast<int>(statics.size()) + 10);
    }
};

QImage grabForm(QWidget* w)
{
    QTest::qWait(100);
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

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
    QTimer::singleShot(300, [&] {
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
