/*
 * Builds a plain Qt window with a centred title and a status line that doubles as a trigger: the
 * text "Ready" releases an action stored beforehand. The central widget, its contents and the
 * status label belong to the window through Qt parenting, so destroying the window frees them.
 */
#include "main/cstandinmainwindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Poker::main
{

CStandInMainWindow::CStandInMainWindow() : m_window(std::make_unique<QMainWindow>())
{
    m_window->setWindowTitle(QStringLiteral("Kav Poker"));
    m_window->resize(640, 400);
    auto* central = new QWidget(m_window.get());
    central->setObjectName(QStringLiteral("standInCentral"));
    // The object-name selector keeps the background on this widget; a bare rule would also reach
    // the title label inside it.
    central->setStyleSheet(QStringLiteral("#standInCentral { background: #1d5c3a; }"));
    auto* layout = new QVBoxLayout(central);
    auto* title = new QLabel(QStringLiteral("Kav Poker"), central);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(32);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #f3e9c6;"));
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addStretch(1);
    m_window->setCentralWidget(central);
    m_status = new QLabel(m_window.get());
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setContentsMargins(6, 0, 6, 0);
    m_window->statusBar()->addWidget(m_status, 1);
}

CStandInMainWindow::~CStandInMainWindow() = default;

void CStandInMainWindow::showWindow(bool show)
{
    if (show)
    {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    else
    {
        m_window->hide();
    }
}

void CStandInMainWindow::setStatusText(const lum::base::CStringUtf8& text)
{
    m_status->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    if (text == "Ready" && m_firstReady)
    {
        // Taking the action out first makes a second "Ready" find nothing to run. The explicit
        // null is needed because a moved-from std::function may still hold something.
        std::function<void()> action = std::move(m_firstReady);
        m_firstReady = nullptr;
        // The window is the timer's context, so the action is dropped if the window is destroyed
        // before the event loop gets to it.
        QTimer::singleShot(0, m_window.get(), action);
    }
}

lum::base::CStringUtf8 CStandInMainWindow::statusText() const
{
    return lum::base::CStringUtf8(m_status->text().toUtf8().constData());
}

void CStandInMainWindow::closeWindow()
{
    m_window->close();
}

} // namespace Poker::main
