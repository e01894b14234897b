#include "gui/ui/cmessageboxdialog.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>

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
    // The new picture makes the background static fit itself into the folded window, which
    // would squeeze the folded picture (drawn on a row of the full height) into it: the
    // static keeps the full height and the window clips it.
    scl::IWindow* background = backgroundControl();
    auto* picture = dynamic_cast<scl::IStatic*>(background);
    if (!folded || !picture || !background->isWindow() || picture->images().rows() != 2)
        return;
    scl::CPosition rect = background->windowRect();
    rect.height = picture->images().cellHeight();
    background->setWindowRect(rect);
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
