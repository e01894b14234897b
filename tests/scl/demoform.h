/*
 * Paints a green card table in memory, puts it behind a form and captures the result for
 * screenshots. A test calls build() first, since the form must exist before a label or another
 * control can be created on it, then shows the form, grabs it and saves the image under a path
 * taken from the environment. The form owns its labels, and the images are made by code, so no
 * picture files are needed.
 */
#pragma once
// The demo form of the control layer, built in code: 800 x 600 with a generated table
// background and labels that follow the form's size. Screen tests add their controls to it.
#include "uitestutil.h"

#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QDir>
#include <QLinearGradient>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

namespace scltest
{

// Creates the folder on demand, because saving an image does not create missing folders. An unset
// suffix adds nothing: base "banner" gives banner.png, and with the suffix _big it gives
// banner_big.png.
inline QString screenshotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

inline Poker::scl::CImage demoBackground()
{
    QPixmap pixmap(800, 600);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(20, 90, 50));
    g.setColorAt(1, QColor(5, 40, 20));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(200, 170, 60), 6));
    p.drawRoundedRect(QRect(40, 120, 720, 360), 180, 180);
    // Painting ends before the pixmap is shared, as copying one that is still being painted forces
    // a deep copy.
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The demo form of the control layer, built in code.
class CDemoForm : public Poker::scl::CWidgetForm
{
public:
    void build(bool labels = true)
    {
        using namespace Poker::scl;
        createTopLevelForm(nullptr);
        setText("Demo table");
        setDesignSize(CSize(800, 600));
        m_manualResize = true;
        setBackgroundImage(demoBackground());
        if (!labels)
            return;
        addStatic(CPosition(40, 30, 720, 50), "Kav Poker demo table", 20, CScaling(2, 2, 2, 2));
        addStatic(CPosition(250, 280, 300, 40), "Pot: 1 250", 14, CScaling(2, 2, 2, 2));
        addStatic(CPosition(40, 540, 360, 30), "Blinds 10 / 20  ·  Hold'em", 11, CScaling(2, 2, 2, 2));
        addStatic(CPosition(560, 540, 200, 30), "Seat 3 of 9", 11, CScaling(2, 2, 2, 2));
    }
    // Owns the labels. As a member of the derived class it is destroyed before the base form, so
    // the labels go while their parent still stands.
    std::vector<std::unique_ptr<Poker::scl::IWindow>> statics;

    void addStatic(Poker::scl::CPosition pos, const char* text, double points,
                   const Poker::scl::CScaling& rule)
    {
        using namespace Poker::scl;
        pos.fixedWidth = pos.fixedHeight = true;
        IStatic* s = IStatic::createInstance(0, nullptr);
        // Stored before create(), so size() already counts it: the first label gets id 11, the
        // fourth 14.
        statics.emplace_back(WIN(s));
        CTRL(s)->setScaling(rule);
        CFont font("DejaVu Sans", points, true, false, false, 5, CColor(0xFFFFFFFFu));
        CScaling fontRule(0, 0, 0, 2);
        font.setScaling(fontRule);
        s->create(this, pos, text, font, 0, static_cast<int>(statics.size()) + 10);
    }
};

// Check-box bands: an empty box, then a ticked one (18 x 18).
inline Poker::scl::CImage checkBands(QColor accent = QColor(230, 190, 70), bool round = false)
{
    const int n = 18;
    QPixmap pixmap(n, n * 2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i)
    {
        // The second box starts at 18 + 1.5 = 19.5 and is 15 high; the inset keeps its 1.5 wide
        // outline inside its own band.
        const QRectF box(1.5, i * n + 1.5, n - 3, n - 3);
        p.setPen(QPen(accent, 1.5));
        p.setBrush(QColor(10, 30, 20, 200));
        if (round)
        {
            p.drawEllipse(box);
            if (i == 1)
            {
                p.setBrush(accent);
                p.setPen(Qt::NoPen);
                p.drawEllipse(box.adjusted(4, 4, -4, -4));
            }
            continue;
        }
        p.drawRoundedRect(box, 3, 3);
        if (i == 1)
        {
            p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {{4.5, n + 9.5}, {7.5, n + 12.5}, {13.5, n + 5.5}};
            p.drawPolyline(tick, 3);
        }
    }
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The window's content as drawn, also where a scaled window reaches past the screen.
inline QImage grabForm(QWidget* w)
{
    QTest::qWait(100);
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace scltest
