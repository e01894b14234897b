#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>

namespace Poker::scl
{

class IStatic;

// The label under every Qt Widgets static: it paints the static's state image and
// text itself, shows its tool tip and relays clicks and links to the static.
class QtCustomLabel : public QLabel
{
    Q_OBJECT

public:
    QtCustomLabel(IStatic* owner, QWidget* parent);
    ~QtCustomLabel() override;

    IStatic* owner() const { return m_owner; }
    void setOwner(IStatic* owner);
    bool isTipEnabled() const { return m_tipEnabled; }

    // Where an image of `image` size is drawn in `target` and which part of it:
    // fit-inside keeps the proportions, fill cuts the middle, else it is stretched.
    static void fitImage(const QSize& image, bool keepAspect, bool fill, QRect& source, QRect& target);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void onLinkClicked(const QString& link);

private:
    void requestTip();

    IStatic* m_owner = nullptr;
    bool m_isHyperLink = false;
    bool m_isInfoTip = false;
    bool m_tipEnabled = true;
};

} // namespace Poker::scl
