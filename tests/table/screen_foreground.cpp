// Two table windows and the foreground queue in a real X display: the first pushed comes to the
// front; the second, pushed while the first is active, stays behind with one attention request
// ("foreground-two-tables.png"); removing the first raises the second
// ("foreground-next-table.png"). A table whose own box holds the keyboard, covered by another
// window, comes in front with the box above it and the keyboard left in the box
// ("foreground-table-with-its-box.png").
#include "scl/ui/widgets/cwidgetform.h"

#include "table/cforegroundqueue.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace foreground_screen
{

using Poker::scl::CImage;
using Poker::scl::CSize;

QString shotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

constexpr int kWidth = 420;
constexpr int kHeight = 280;

// A table window drawn in code: felt, rail, and the table's name and state at its bottom right (where
// the other window does not cover it); it counts attention requests.
class CScreenTable : public Poker::scl::CWidgetForm
{
public:
    void build(const QString& name, const QString& status, QColor felt)
    {
        createTopLevelForm(nullptr);
        setText(name.toUtf8().constData());
        setDesignSize(CSize(kWidth, kHeight));
        QPixmap pixmap(kWidth, kHeight);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(pixmap.rect(), QColor(30, 30, 34));
        QLinearGradient gradient(0, 20, 0, 210);
        gradient.setColorAt(0, felt.lighter(125));
        gradient.setColorAt(1, felt.darker(140));
        p.setBrush(gradient);
        p.setPen(QPen(QColor(120, 80, 40), 10));
        p.drawRoundedRect(QRectF(30, 20, kWidth - 60, 190), 90, 90);
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(18);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(16, 220, kWidth - 32, 26), Qt::AlignRight | Qt::AlignVCenter, name);
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(13);
        p.setFont(small);
        p.setPen(QColor(250, 220, 120));
        p.drawText(QRect(16, 248, kWidth - 32, 20), Qt::AlignRight | Qt::AlignVCenter, status);
        p.end();
        CImage image;
        image.setPixmap(pixmap);
        setBackgroundImage(image);
    }
    void requestUserAttention(bool request) override
    {
        if (request)
            ++attention;
        Poker::scl::CWidgetForm::requestUserAttention(request);
    }

    int attention = 0;
};

TEST(ForegroundScreen, TheSecondTableWaitsBehindTheFirst)
{
    Poker::gui::CForegroundQueue& queue = Poker::gui::CForegroundQueue::instance();
    CScreenTable first;
    CScreenTable second;
    second.build(QStringLiteral("Table 2 \u2014 Omaha 5/10"),
                 QStringLiteral("waiting: asked for attention only"), QColor(40, 70, 130));
    first.build(QStringLiteral("Table 1 \u2014 Hold'em 1/2"), QStringLiteral("your turn: in front"),
                QColor(30, 110, 60));
    second.move(250, 170);
    first.move(30, 30);
    second.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.qWidget()));
    first.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.qWidget()));

    queue.push(&first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.qWidget()));
    ASSERT_TRUE(first.isActiveForm(true));
    const int before = second.attention;
    queue.push(&second);
    EXPECT_EQ(second.attention, before + 1) << "one attention request";
    QApplication::processEvents();
    EXPECT_TRUE(first.isActiveForm(true)) << "the table looked at stays in front";
    EXPECT_FALSE(second.isActiveForm(true));
    // A point where both windows lie: the second's felt, the first's dark border.
    const QPoint overlap(400, 260);
    EXPECT_EQ(QApplication::topLevelAt(overlap), first.qWidget());

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPixmap both = screen->grabWindow(0, 0, 0, 700, 480);
    ASSERT_FALSE(both.isNull());
    ASSERT_TRUE(both.save(shotPath("foreground-two-tables")));

    queue.remove(&first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.qWidget())) << "removing the first raises the second";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::topLevelAt(overlap) == second.qWidget(); }));
    // The screen shows it once the second has painted the part that was covered.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QColor shown =
                screen->grabWindow(0, overlap.x(), overlap.y(), 1, 1).toImage().pixelColor(0, 0);
            return shown.blue() > 80;
        }));
    const QPixmap next = screen->grabWindow(0, 0, 0, 700, 480);
    ASSERT_TRUE(next.save(shotPath("foreground-next-table")));
    queue.remove(&second);
    EXPECT_TRUE(queue.forms().empty());
}

// The table's own box (a refusal the room sent; modal to the table or to the program) is open and
// holds the keyboard when another window of the program comes over both without taking it: the
// table's next turn brings the table in front with its box still above it, and the box keeps the
// keyboard.
class ForegroundScreenBox : public ::testing::TestWithParam<Qt::WindowModality>
{
};

TEST_P(ForegroundScreenBox, ATableWhoseOwnBoxIsOpenComesInFrontWithItsBox)
{
    Poker::gui::CForegroundQueue& queue = Poker::gui::CForegroundQueue::instance();
    CScreenTable table;
    table.build(QStringLiteral("Table 1 \u2014 Hold'em 1/2"),
                QStringLiteral("your turn: in front, box above"), QColor(30, 110, 60));
    table.move(30, 30);
    table.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.qWidget()));

    QDialog box(table.qWidget());
    box.setWindowTitle(QStringLiteral("Server"));
    auto* text = new QLabel(QStringLiteral("The seat is taken."), &box);
    (new QVBoxLayout(&box))->addWidget(text);
    box.setWindowModality(GetParam());
    box.resize(200, 80);
    box.move(table.qWidget()->geometry().center() - QPoint(100, 40));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));

    // Another window over the table and its box, raised without the keyboard.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Viewer"));
    other.setAttribute(Qt::WA_ShowWithoutActivating);
    other.setStyleSheet(QStringLiteral("background: rgb(70, 70, 90);"));
    other.setGeometry(QRect(table.qWidget()->geometry().topLeft() + QPoint(40, 40), QSize(360, 220)));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.raise();
    const QPoint onBox = box.geometry().center();
    const QPoint onFelt = table.qWidget()->geometry().topLeft() + QPoint(210, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::topLevelAt(onBox) == &other; }));
    ASSERT_EQ(QApplication::topLevelAt(onFelt), &other);
    ASSERT_EQ(QApplication::activeWindow(), &box);
    ASSERT_TRUE(table.isActiveForm(true)) << "the box counts as the table's";

    queue.push(&table);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::topLevelAt(onFelt) == table.qWidget(); }))
        << "the table stayed under the other window";
    EXPECT_EQ(QApplication::topLevelAt(onBox), &box) << "the box is not in front of the table";
    // The raise and the box's activation come back from the display server one after the other:
    // the box holds the keyboard once they are in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; }))
        << "the box lost the keyboard";

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The screen shows the table's felt where the other window lay.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QColor shown =
                screen->grabWindow(0, onFelt.x(), onFelt.y(), 1, 1).toImage().pixelColor(0, 0);
            return shown.green() > 80 && shown.blue() < 80;
        }));
    if (GetParam() == Qt::ApplicationModal)
        ASSERT_TRUE(screen->grabWindow(0, 0, 0, 520, 380).save(shotPath("foreground-table-with-its-box")));
    box.close();
    queue.remove(&table);
    EXPECT_TRUE(queue.forms().empty());
}

INSTANTIATE_TEST_SUITE_P(Modality, ForegroundScreenBox,
                         ::testing::Values(Qt::WindowModal, Qt::ApplicationModal));

} // namespace foreground_screen
