#pragma once

#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace scltest
{

// A window over a plain widget that counts the repaint requests it gets.
class CTestWindow : public Poker::scl::CWidgetWindow
{
public:
    CTestWindow() = default;
    explicit CTestWindow(QWidget* widget, int id = 0) { postCreateWindow(widget, id); }
    void invalidate() override
    {
        ++invalidated;
        CWidgetWindow::invalidate();
    }
    bool isFullScreen() const override { return fullScreen || CWidgetWindow::isFullScreen(); }
    using CWidgetWindow::setWindowRect;
    void setWindowRect(const Poker::scl::CPosition& rect) override
    {
        ++rectsSet;
        lastRect = rect;
        CWidgetWindow::setWindowRect(rect);
    }

    int invalidated = 0;
    int rectsSet = 0;
    bool fullScreen = false;
    Poker::scl::CPosition lastRect;
};

// A shown top-level form of a size, at a known place, with a white background.
inline std::unique_ptr<CTestWindow> makeForm(int w = 400, int h = 300, bool show = true)
{
    auto* widget = new QWidget;
    widget->setAttribute(Qt::WA_DontShowOnScreen, false);
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::white);
    widget->setPalette(pal);
    widget->setGeometry(100, 100, w, h);
    auto form = std::make_unique<CTestWindow>(widget);
    if (show)
    {
        widget->show();
        QApplication::processEvents();
    }
    return form;
}

inline Poker::scl::CFont testFont(double points = 10.0,
                                  Poker::scl::CColor colour = Poker::scl::CColor(0xFF000000u))
{
    return Poker::scl::CFont("DejaVu Sans", points, false, false, false, 5, colour);
}

// An image of `rows` equal bands, each filled with its colour and showing its row number.
inline Poker::scl::CImage bandImage(int w, int rowHeight, const std::vector<QColor>& colours)
{
    QPixmap pixmap(w, rowHeight * static_cast<int>(colours.size()));
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        for (size_t i = 0; i < colours.size(); ++i)
        {
            const QRect band(0, static_cast<int>(i) * rowHeight, w, rowHeight);
            p.fillRect(band, colours[i]);
            p.setPen(Qt::white);
            p.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
            p.drawText(band, Qt::AlignCenter, QString::number(i));
        }
    }
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Renders a widget with its children into an image of its size.
inline QImage grabWidget(QWidget* w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Puts the mouse cursor on a widget's local point.
inline void moveCursorTo(QWidget* w, const QPoint& local)
{
    QCursor::setPos(w->mapToGlobal(local));
    QApplication::processEvents();
}

} // namespace scltest
