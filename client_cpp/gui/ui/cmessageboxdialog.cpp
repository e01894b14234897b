#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/foldedpicture.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <string>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_boxLogger("GUI.MessageBox");

// Keeps a box in front of the window it belongs to, with the keyboard: when it shows and whenever
// that window is activated (a click on it while the box blocks it), the box is raised and
// activated on the next turn of the event loop. The owner's activation is followed through the
// application's focus window, not through a filter on the owner: a box is often asked inside the
// owner's own event (its close), and a filter installed on the owner then would shift the owner's
// filters under Qt's walk over them, which would hand that event to the next filter twice.
class CBoxInFront : public QObject
{
public:
    explicit CBoxInFront(QWidget* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        if (QWidget* parent = box->parentWidget())
        {
            m_owner = parent->window();
            QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                             [this](QWindow* window)
                             {
                                 if (window != nullptr && m_owner && window == m_owner->windowHandle())
                                     bringToFront();
                             });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::Show)
            bringToFront();
        return QObject::eventFilter(watched, event);
    }

private:
    void bringToFront()
    {
        QTimer::singleShot(0, this,
                           [box = m_box]
                           {
                               if (!box || !box->isVisible())
                                   return;
                               box->raise();
                               box->activateWindow();
                           });
    }

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_owner;
};

// The part of a picture drawn over `at` that is opaque enough to show: the rows' runs of pixels
// at least half covered.
QRegion drawnShape(const QPixmap& pixmap, const QRect& at)
{
    if (pixmap.isNull() || at.isEmpty())
        return QRegion();
    const QImage image = pixmap.toImage()
                             .scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    QRegion shape;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width())
        {
            while (x < image.width() && qAlpha(row[x]) < 128)
                ++x;
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) >= 128)
                ++x;
            if (x > start)
                shape += QRect(at.x() + start, at.y() + y, x - start, 1);
        }
    }
    return shape;
}

// Keeps the box's window in the shape of its ground picture as it lies over the window: where
// the picture is transparent (its rounded corners) the window shows what is beneath it. The
// shape follows the window's and the picture's resizes (the band folding, a skin loaded again).
class CBoxShape : public QObject
{
public:
    CBoxShape(QWidget* box, scl::IForm* form) : QObject(box), m_box(box), m_form(form)
    {
        box->installEventFilter(this);
    }

    void update()
    {
        if (!m_box)
            return;
        scl::IWindow* background = m_form->backgroundControl();
        auto* ground =
            background && background->isWindow() ? qobject_cast<QWidget*>(background->qObject()) : nullptr;
        if (ground != m_ground)
        {
            if (m_ground)
                m_ground->removeEventFilter(this);
            m_ground = ground;
            if (ground)
                ground->installEventFilter(this);
        }
        const QRect window = m_box->rect();
        auto* picture = dynamic_cast<scl::IStatic*>(background);
        const scl::CImage* shown = picture && ground ? picture->currentStateImage() : nullptr;
        if (shown == nullptr || shown->isEmpty() || window.isEmpty())
        {
            m_box->clearMask();
            return;
        }
        const QRect at = ground->geometry();
        const QRegion shape = (QRegion(window) - QRegion(at)) + (drawnShape(shown->qPixmap(), at) & window);
        if (shape == QRegion(window))
            m_box->clearMask();
        else
            m_box->setMask(shape);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((watched == m_box && (type == QEvent::Resize || type == QEvent::Show)) ||
            (watched == m_ground && (type == QEvent::Resize || type == QEvent::Move)))
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_ground;
    scl::IForm* m_form;
};

// Reads the band's end that the fold leaves on the ground control.
bool readBandLine(const CStringUtf8& text, int& value)
{
    try
    {
        size_t used = 0;
        value = std::stoi(text.c_str(), &used, 10);
        return used == text.size();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

void keepBoxInFront(QWidget* box)
{
    if (box == nullptr || box->property("kavBoxInFront").toBool())
        return;
    box->setProperty("kavBoxInFront", true);
    new CBoxInFront(box);
}

CMessageBoxDialog::CMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     int kind, const CStringUtf8& text, const CStringUtf8& caption,
                                     bool yesNo, const CStringUtf8& checkBoxText, bool checkBoxFlag)
    : CWidgetPokerDialog(dataModel, pump, nullptr, true),
      CMessageBoxFormData(kind, text, caption, yesNo, checkBoxText, checkBoxFlag), m_stTop(), m_stBottom(),
      m_stText(), m_chkCheckBox(this), m_btnOk(this, false, false), m_btnYes(this, false, false),
      m_btnNo(this, false, false), m_stIcon()
{
}

CMessageBoxDialog::CMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CMessageBoxDialog(dataModel, pump, 1, CStringUtf8(), CStringUtf8(), false, CStringUtf8(), false)
{
}

CMessageBoxDialog::~CMessageBoxDialog()
{
    destroyWindow();
}

CResLoader& CMessageBoxDialog::resLoader() const
{
    return CClientSkinsManager::instance().m_resLoader;
}

CLocalizedStringBundle& CMessageBoxDialog::stringBundle() const
{
    return CClientSkinsManager::instance().m_strings;
}

void CMessageBoxDialog::destroyWindow()
{
    m_expandingControls.clear();
    m_expandingBoundary = nullptr;
    for (const auto& line : m_stLines)
        if (line->isWindow())
            line->destroyWindow();
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{
             &m_stTop, &m_stBottom, &m_stText, &m_chkCheckBox, &m_btnOk, &m_btnYes, &m_btnNo, &m_stIcon})
        if (control->isWindow())
            control->destroyWindow();
    CWidgetPokerDialog::destroyWindow();
}

void CMessageBoxDialog::createButtons(scl::IButton& button)
{
    const char* node = nullptr;
    const char* textId = nullptr;
    bool hidden = false;
    if (&button == &m_btnOk)
    {
        node = "/btn_ok";
        textId = "common-string.button.ok";
        hidden = isYesNo();
    }
    else if (&button == &m_btnYes)
    {
        node = "/btn_yes";
        textId = "common-string.button.yes";
        hidden = !isYesNo();
    }
    else if (&button == &m_btnNo)
    {
        node = "/btn_no";
        textId = "common-string.button.no";
        hidden = !isYesNo();
    }
    else
        return;
    scl::IWindow* window = scl::WIN(&button);
    if (window->isWindow())
        window->destroyWindow();
    resLoader().loadButton(this, -1, skinPath() + node, 11u | (hidden ? 64u : 0u), CSkinLS::getText(textId),
                           button, CStringUtf8());
}

void CMessageBoxDialog::loadStaticControl(scl::CWidgetStatic& control, const CStringUtf8& node,
                                          const CStringUtf8& text)
{
    if (control.isWindow())
        control.destroyWindow();
    resLoader().loadStatic(this, -1, skinPath() + node, 0, text, control);
}

void CMessageBoxDialog::loadLines()
{
    // A reload takes the lines in place and adds only new ones; lines the skin no longer has
    // go, and leave the band with them.
    size_t count = 0;
    for (int n = 1; n <= kMaxLines; ++n)
    {
        const CStringUtf8 node = "/st_line" + CStringUtf8(std::to_string(n));
        const bool reused = count < m_stLines.size();
        std::unique_ptr<scl::CWidgetStatic> fresh;
        scl::CWidgetStatic& line =
            reused ? *m_stLines[count] : *(fresh = std::make_unique<scl::CWidgetStatic>());
        try
        {
            loadStaticControl(line, node, CStringUtf8());
        }
        catch (const lum::base::xml::EXmlException&)
        {
            break;
        }
        if (fresh)
            m_stLines.push_back(std::move(fresh));
        ++count;
    }
    while (m_stLines.size() > count)
    {
        scl::IWindow* gone = m_stLines.back().get();
        m_expandingControls.erase(std::remove(m_expandingControls.begin(), m_expandingControls.end(), gone),
                                  m_expandingControls.end());
        if (m_stLines.back()->isWindow())
            m_stLines.back()->destroyWindow();
        m_stLines.pop_back();
    }
}

void CMessageBoxDialog::LoadSkin()
{
    CWidgetPokerDialog::LoadSkin();
    setText(CSkinLS::getText(m_caption));
    m_icons = scl::CImageMatrix();
    resLoader().loadImageMatrix(skinPath(), m_icons, "icons", CStringUtf8());
    loadLines();
    loadStaticControl(m_stTop, "/st_top", CStringUtf8());
    loadStaticControl(m_stBottom, "/st_bottom", CStringUtf8());
    // The static reads "&" as a mnemonic mark: the box shows the text as it is.
    loadStaticControl(m_stText, "/st_text", scl::IStatic::escapeAmpersands(CMessageBoxFormData::m_text));
    if (scl::IWindow* background = backgroundControl(); background && background->isWindow())
        background->stackUnder(&m_stText);
    if (m_chkCheckBox.isWindow())
        m_chkCheckBox.destroyWindow();
    resLoader().loadCheckBox(this, -1, skinPath() + "/chk_checkbox", 0, m_checkText, m_chkCheckBox);
    m_chkCheckBox.setCheckState(m_checked != 0, false);
    createButtons(m_btnOk);
    createButtons(m_btnYes);
    createButtons(m_btnNo);
    scl::CWidgetButton& main = isYesNo() ? m_btnYes : m_btnOk;
    if (auto* push = qobject_cast<QPushButton*>(main.qWidget()))
        push->setDefault(true);
    loadStaticControl(m_stIcon, "/st_icon", CStringUtf8());
    // Only the four kinds have a picture; any other kind shows none.
    if (m_kind >= 1 && m_kind <= 4 && m_kind < m_icons.rows() && m_icons.cols() > 0)
    {
        m_stIcon.images().loadImage(m_icons.cell(0, m_kind), 1, 1);
        m_stIcon.setStateImage(0, 0);
    }
    applyStyleSheet();
    fitShapeToPicture();
}

void CMessageBoxDialog::InitDialog()
{
    try
    {
        CWidgetPokerDialog::InitDialog();
        (isYesNo() ? m_btnYes : m_btnOk).setFocus();
        keepBoxInFront(qobject_cast<QWidget*>(qObject()));
        if (m_stLines.empty())
            return;
        const int lineHeight = m_stLines.front()->position().height;
        if (lineHeight <= 0)
            return;
        const scl::CPosition textPos = m_stText.position();
        const scl::CSize needed = m_stText.calcTextSize(
            scl::IStatic::escapeAmpersands(CMessageBoxFormData::m_text), std::max(textPos.width, 0));
        const size_t needLines = size_t((needed.height + lineHeight - 1) / lineHeight);
        for (size_t n = needLines; n < m_stLines.size(); ++n)
            AddExpandingControl(m_stLines[n].get());
        if (m_checkText.empty())
            AddExpandingControl(&m_chkCheckBox);
        SetExpandingBoundaryControl(m_checkText.empty() ? static_cast<scl::IWindow*>(&m_stBottom)
                                                        : static_cast<scl::IWindow*>(&m_chkCheckBox));
        ResizeControls();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_boxLogger, CStringUtf8("The message box could not start: ") + e.what());
        closeForm(0);
    }
}

void CMessageBoxDialog::StretchBackground(bool folded)
{
    CWidgetPokerDialog::StretchBackground(folded);
    // The folded picture is drawn at its own size at the top of a row of the full height, the
    // static keeps the full height and the window clips it: the picture's bottom edge and
    // corners end where the folded window ends, without a squeeze.
    scl::IWindow* background = backgroundControl();
    auto* picture = dynamic_cast<scl::IStatic*>(background);
    int line = 0;
    if (folded && picture && background->isWindow() && picture->images().rows() == 2 &&
        readBandLine(background->ctrlTag(), line))
    {
        const int h = picture->images().cellHeight();
        const int top = std::clamp(line - m_expandDelta, 0, h);
        const int from = std::clamp(line, top, h);
        const QPixmap rows = foldedPictureRows(picture->images().cell(0, 1).qPixmap(), top, from, false);
        scl::CImage both;
        both.setPixmap(rows);
        picture->images().loadImage(both, 1, 2);
        picture->updateStateImage();
        scl::CPosition rect = background->windowRect();
        rect.height = h;
        background->setWindowRect(rect);
        background->invalidate();
    }
    fitShapeToPicture();
}

lum::base::CStringUtf8 CMessageBoxDialog::buildStyleSheet() const
{
    // Under the picture the window takes the colour of the picture's edge: the half covered
    // pixels of its rounded corners blend into the frame, not into black.
    const QPixmap& ground = backgroundImage().qPixmap();
    if (ground.isNull())
        return CWidgetPokerDialog::buildStyleSheet();
    const QColor edge = ground.toImage().pixelColor(ground.width() / 2, 0);
    if (edge.alpha() != 255)
        return CWidgetPokerDialog::buildStyleSheet();
    return scl::CWidgetWindow::buildStyleSheet() +
           " background-color: " + CStringUtf8(edge.name().toStdString()) + "; }";
}

void CMessageBoxDialog::fitShapeToPicture()
{
    auto* box = qobject_cast<QWidget*>(qObject());
    if (box == nullptr)
        return;
    if (!m_shape || m_shape->parent() != box)
        m_shape = new CBoxShape(box, this);
    static_cast<CBoxShape*>(m_shape.data())->update();
}

void CMessageBoxDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnOk || button == &m_btnYes)
        closeForm(isYesNo() ? 5 : 1);
    else if (button == &m_btnNo)
        closeForm(6);
}

void CMessageBoxDialog::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (box == &m_chkCheckBox)
        m_checked = m_chkCheckBox.checkState() ? 1 : 0;
}

scl::IForm* createMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   const scl::CMessageBoxFormData& data)
{
    return new CMessageBoxDialog(dataModel, pump, data.m_kind, data.m_text, data.m_caption, data.m_yesNo != 0,
                                 data.m_checkText, data.m_checked != 0);
}

} // namespace Poker::gui
