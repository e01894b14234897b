// Chip stacks and time bars in a real window under Xvfb: "chips-timebars.png" (and its @2x run)
// shows the example stacks of the chip breakdown, the three text placements, a label background,
// a multi-pot picture, the plain bar at three times and the round bar half gone.
#include "drawingfixture.h"

#include "table/cmultipotinfo.h"
#include "table/ctimebar.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>

namespace chipstimebars_screen
{

using namespace tabletest;
using Poker::gui::CChipGraphicsData;
using Poker::gui::CChipsCreationInfo;
using Poker::gui::CChipsInfo;
using Poker::gui::CMultiPotInfo;
using Poker::gui::CRoundedTimeBar;
using Poker::gui::CTimeBar;
using Poker::scl::CColor;
using Poker::scl::CGraphicsText;
using Poker::scl::CImage;
using Poker::scl::CImageWithPoint;
using Poker::scl::CPoint;
using Poker::scl::CPosition;

// Composes a 760 x 420 picture of stacks, side pots and time bars on one canvas, shows it in a
// label and saves what the label grabs. The cursor x, y runs through the sections: stacks wrap
// into rows, the side pots follow the last stack, and the bars start again near the bottom. The
// bars' pictures are painted at once, but their texts are collected and drawn after the painter
// has ended. The checks cover only the grab, its width and the saving, not the look.
QString shotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    // An unset variable reads as an empty string, so unset and empty both lead to the folder below
    // the working directory.
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // Creates missing parent folders too and succeeds if the folder exists. Saving a pixmap does
    // not create folders, so without this the save would fail.
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

TEST(ChipsTimeBarsScreen, ExampleStacksAndBars)
{
    CChipsInfo info;
    info.chipVSpacing = 4;
    info.chipHSpacing = 4;
    info.colVSpacing = 8;
    info.shadowVSpacing = 3;
    info.chipsImg = Poker::testsupport::chipStrip(30, 20);
    info.chipShadowImg = Poker::testsupport::paintedImage(34, 10,
                                                          [](QPainter& p)
                                                          {
                                                              p.setPen(Qt::NoPen);
                                                              p.setBrush(QColor(0, 0, 0, 90));
                                                              p.drawEllipse(QRectF(0, 0, 34, 10));
                                                          });
    CChipsCreationInfo creation;
    // Only the address is kept, so info has to outlive creation and its copy.
    creation.creationChipsInfo = &info;
    creation.textFont = amountFont(10);
    creation.textSpacing = 4;
    // Copied once font and spacing are set, so the two looks differ only in the text background;
    // both point to the same info.
    CChipsCreationInfo labelled = creation;
    labelled.textBackground =
        Poker::testsupport::paintedImage(24, 20,
                                         [](QPainter& p)
                                         {
                                             p.setPen(QPen(QColor(200, 200, 200), 1));
                                             p.setBrush(QColor(20, 20, 20, 210));
                                             // A pen one pixel wide is centred on its path.
                                             // Starting at 0.5 with a width of 23 puts the outline
                                             // in pixels 0 to 23 of the 24, with nothing cut off.
                                             p.drawRoundedRect(QRectF(0.5, 0.5, 23, 19), 8, 8);
                                         });

    const int width = 760;
    const int height = 420;
    CImage canvas(width, height);
    // Paints straight into the canvas's pixmap. A pixmap takes one active painter at a time, so
    // nothing else may open one on it before painter.end().
    QPainter painter(&canvas.qPixmap());
    painter.fillRect(QRect(0, 0, width, height), QColor(22, 96, 60));
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(11);
    painter.setFont(caption);
    painter.setPen(QColor(230, 240, 230));

    // The amount's text is given beside the funds, not worked out from them: for 'R' 150 goes with
    // "$1.50", for 'T' 12 goes with "12".
    struct CStack
    {
        int64_t funds;
        int32_t moneyType;
        const char* text;
        int placement;
        const CChipsCreationInfo* look;
        const char* label;
    };
    const std::vector<CStack> stacks = {
        {150, 'R', "$1.50", 1, &creation, "150"},
        {99, 'R', "$0.99", 1, &creation, "99"},
        {1234567, 'R', "$12,345.67", 1, &creation, "1234567"},
        {12, 'T', "12", 1, &creation, "12 of 'T'"},
        {355, 'R', "$3.55", 1, &creation, "355"},
        {1830000, 'R', "$18,300", 1, &creation, "3 x 3 chips"},
        {355, 'R', "$3.55", 0, &creation, "text left"},
        {355, 'R', "$3.55", 2, &creation, "text right"},
        {150, 'R', "$1.50", 1, &labelled, "label"},
    };
    int x = 16;
    int y = 20;
    for (const CStack& s : stacks)
    {
        CChipGraphicsData chips(s.funds, s.moneyType, 0, s.text, s.look, true, s.placement);
        // The stack is built first because its width decides the wrap. Its slot is at least 90
        // wide, to leave room for the caption, and must end by 744. With narrow stacks x goes 16,
        // 130, ... 586; the seventh at 700 would end at 790, so it starts a new row.
        if (x + std::max(chips.width(), 90) > width - 16)
        {
            x = 16;
            y += 150;
        }
        painter.drawText(QRect(x, y, 150, 14), Qt::AlignLeft, QString::fromLatin1(s.label));
        // Aligns the stacks by their bottom edge at y + 118 whatever their height: one 40 high
        // starts at y + 78.
        CImage(chips.image()).draw(&painter, CPoint(x, y + 18 + (100 - chips.height())));
        x += std::max(chips.width(), 90) + 24;
    }

    CMultiPotInfo pots;
    pots.font = amountFont(12);
    pots.img = Poker::testsupport::paintedImage(40, 30,
                                                [](QPainter& p)
                                                {
                                                    p.setPen(QPen(QColor(230, 200, 90), 1));
                                                    p.setBrush(QColor(0, 0, 0, 120));
                                                    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 29), 10, 10);
                                                });
    // Each call adds one pot; composedImage() below then gives a single picture for both.
    // Placement 2 is the one captioned "text right" above.
    pots.addChips(2500, 'R', 0, "$25", &creation, true, 2);
    pots.addChips(640, 'R', 0, "$6.40", &creation, true, 2);
    painter.drawText(QRect(x, y, 200, 14), Qt::AlignLeft, QStringLiteral("side pots"));
    CImage(pots.composedImage()).draw(&painter, CPoint(x, y + 40));

    CTestSkinTexts skin({"dlg.table.tablegraphics.player.turn-seconds:=%1 s"});
    std::vector<CGraphicsText> texts;
    // The bars get a fixed row at y = 330, independent of where the stacks and pots ended.
    y = height - 90;
    x = 16;
    // Out of 20000 ms these leave the bar full, at 45 % and at 15 %.
    for (int remaining : {20000, 9000, 3000})
    {
        CTimeBar bar;
        bar.m_barImages = Poker::testsupport::barStrip(120, 10);
        bar.m_background =
            Poker::testsupport::solidImage(126, 16, CColor(15, 15, 15, 220), CColor(120, 120, 120));
        bar.m_backgroundPos = CPosition(x, y, 0, 0);
        // The bar sits 3 pixels inside its background on each side: 120 + 2 * 3 = 126 wide and 10
        // + 2 * 3 = 16 high.
        bar.m_barPos = CPosition(x + 3, y + 3, 0, 10);
        bar.m_showTime = true;
        bar.m_timeFont = amountFont(9);
        bar.m_timePos = CPosition(x, y + 20, 126, 16);
        bar.m_totalMs = 20000;
        bar.m_remainingMs = remaining;
        CImageWithPoint picture;
        CGraphicsText text;
        bar.draw(skin, picture, text);
        picture.draw(&painter, picture.point());
        // The text is kept for later, since it is drawn on the canvas itself and the painter is
        // still active there.
        texts.push_back(text);
        x += 150;
    }
    CRoundedTimeBar round(360, 270, 0);
    // A ring: row 0 green, row 1 (low time) red.
    round.m_barImages.loadImage(Poker::testsupport::paintedImage(56, 112,
                                                                 [](QPainter& p)
                                                                 {
                                                                     p.setBrush(Qt::NoBrush);
                                                                     p.setPen(QPen(QColor(40, 190, 80), 8));
                                                                     // The pen of 8 reaches 4 pixels beyond the
                                                                     // rectangle, so the ring covers 1 to 55 and stays
                                                                     // within its row of 56. The second ring lies 56
                                                                     // lower, at 61.
                                                                     p.drawEllipse(QRectF(5, 5, 46, 46));
                                                                     p.setPen(QPen(QColor(220, 50, 40), 8));
                                                                     p.drawEllipse(QRectF(5, 61, 46, 46));
                                                                 }),
                                1, 2);
    // x is 466 after three bars of step 150, so the ring stands to their right with its time
    // beside it.
    round.m_barPos = CPosition(x + 20, y - 10, 56, 56);
    round.m_showTime = true;
    round.m_timeFont = amountFont(9);
    round.m_timePos = CPosition(x + 90, y + 10, 60, 16);
    round.m_totalMs = 20000;
    round.m_remainingMs = 10000;
    CImageWithPoint picture;
    CGraphicsText text;
    round.draw(skin, picture, text);
    picture.draw(&painter, picture.point());
    // Frees the canvas for the texts below, which are drawn onto it directly.
    painter.end();
    texts.push_back(text);
    for (CGraphicsText& t : texts)
        t.drawTextAt(canvas, t.position());

    QLabel window;
    // The label takes the pixmap as it is now; later drawing on the canvas would not show, so this
    // comes after the last text.
    window.setPixmap(canvas.qPixmap());
    window.setFixedSize(width, height);
    window.show();
    // Lets the show and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QPixmap shot = window.grab();
    ASSERT_FALSE(shot.isNull());
    // The grab is measured in device pixels: 760 wide at a ratio of 1, 1520 at 2.
    EXPECT_EQ(shot.width(), static_cast<int>(width * shot.devicePixelRatio()));
    ASSERT_TRUE(shot.save(shotPath("chips-timebars")));
}

} // namespace chipstimebars_screen
