#include "forms/table/panels/cantibotcodedialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/table/panels/tablesidepanelservices.h"

#include "cdm/stores/ctablesstore.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/craiseguard.h"
#include "table/ctabledialogbase.h"
#include "utils/lobbydatasources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CAntiBotCodeDialog* CAntiBotCodeDialog::sm_shown = nullptr;

namespace
{

// While the prompt is open, another window of the program that becomes active with no press of
// the player's on it (a window coming forward by the program's doing, an activation the window
// system hands on late) gives the keyboard back to the prompt: the player types the code, not into
// the window behind it.
class CPromptKeyboardKeeper : public QObject
{
public:
    static constexpr qint64 kPressMs = 1000;

    CPromptKeyboardKeeper(QWidget* prompt, std::function<void()> takeBack)
        : m_prompt(prompt), m_takeBack(std::move(takeBack))
    {
        m_sincePress.start();
        qApp->installEventFilter(this);
    }
    ~CPromptKeyboardKeeper() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::TouchBegin)
        {
            if (auto* window = qobject_cast<QWindow*>(watched))
            {
                m_pressed = window;
                m_sincePress.restart();
            }
            return false;
        }
        if (type != QEvent::WindowActivate || m_prompt.isNull() || !m_prompt->isVisible())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow() || ownedByPrompt(widget))
            return false;
        if (!m_pressed.isNull() && m_pressed == widget->windowHandle() && m_sincePress.elapsed() < kPressMs)
            return false;
        // An application-modal window blocks the prompt too: it keeps the keyboard.
        if (widget->windowModality() == Qt::ApplicationModal)
            return false;
        // After the activation is done: taking it back inside its delivery would be undone.
        QTimer::singleShot(0, this,
                           [this]
                           {
                               if (!m_prompt.isNull() && m_prompt->isVisible() &&
                                   QApplication::activeWindow() != m_prompt.data() &&
                                   !ownedByPrompt(QApplication::activeWindow()))
                                   m_takeBack();
                           });
        return false;
    }

private:
    bool ownedByPrompt(const QWidget* widget) const
    {
        for (const QObject* at = widget; at != nullptr; at = at->parent())
            if (at == m_prompt.data())
                return true;
        return false;
    }

    QPointer<QWidget> m_prompt;
    std::function<void()> m_takeBack;
    QPointer<QWindow> m_pressed;
    QElapsedTimer m_sincePress;
};

} // namespace

CAntiBotCodeDialog::CAntiBotCodeDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tableId, int attemptIdx, int entryIdx)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_tableId(tableId), m_attemptIdx(attemptIdx),
      m_entryIdx(entryIdx), m_startTime(tableSidePanelServices().monotonicMicroseconds()),
      m_lblInfo(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_edtCode(scl::IEdit::createInstance(subsystem(), this)),
      m_btnOk(scl::IButton::createInstance(subsystem(), this)),
      m_btnCancel(scl::IButton::createInstance(subsystem(), this)),
      m_btnRefresh(scl::IButton::createInstance(subsystem(), this)),
      m_lblCode(std::make_unique<scl::CWidgetNoisyGraphicsText>())
{
    sm_shown = this;
}

CAntiBotCodeDialog::~CAntiBotCodeDialog()
{
    destroyWindow();
    if (sm_shown == this)
        sm_shown = nullptr;
}

gui::CResLoader& CAntiBotCodeDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CAntiBotCodeDialog::stringBundle() const
{
    return clientStrings();
}

void CAntiBotCodeDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.anti-bot-code.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, 1, path + "/button-ok", 3, getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/button-cancel", 3, getText("common-string.button.cancel"),
                      *m_btnCancel);
    loader.loadButton(this, kRefreshId, path + "/button-refresh", 3, getText("common-string.button.refresh"),
                      *m_btnRefresh);
    loader.loadEdit(this, kEditId, path + "/edit-code", 0, CStringUtf8(), *m_edtCode);
    loader.loadStatic(this, kInfoId, path + "/lbl-info", 0, getText("dlg.anti-bot-code.lbl-info"),
                      *m_lblInfo);
    m_lblInfo->setWordWrap(true);
    loader.loadStatic(this, kCodeId, path + "/lbl-code", 0, CStringUtf8(), *m_lblCode);
    scl::CFont font = m_lblCode->font();
    font.setBold(true);
    font.setItalic(true);
    m_lblCode->setFont(font);
}

void CAntiBotCodeDialog::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // In front of every window until answered, with the keyboard on the code's field: a prompt
    // behind its table counts down unseen while the room folds the player's hands.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, scl::WIN(this)->qObject(),
                       [this]
                       {
                           // A prompt closed meanwhile is not brought forward.
                           if (m_closedWith != -2)
                               return;
                           takeKeyboard();
                       });
    if (auto* form = qobject_cast<QWidget*>(scl::WIN(this)->qObject()))
        m_keyboardKeeper = std::make_unique<CPromptKeyboardKeeper>(form,
                                                                   [this]
                                                                   {
                                                                       if (m_closedWith == -2)
                                                                           takeKeyboard();
                                                                   });
    scl::WIN(m_edtCode.get())->setFocus();
    m_lblCode->m_noise = true;
    setTimer(kCountdownTimer, 1000, true);
    countdown();
    generateCode();
    m_startTime = tableSidePanelServices().monotonicMicroseconds();
}

void CAntiBotCodeDialog::takeKeyboard()
{
    bringToFront();
    if (!scl::WIN(m_edtCode.get())->isWindow())
        return;
    scl::WIN(m_edtCode.get())->setFocus();
    // Typing goes on after its last digit when the keyboard comes back, not replaced by the next key.
    m_edtCode->deselect();
}

void CAntiBotCodeDialog::generateCode()
{
    ITableSidePanelServices& services = tableSidePanelServices();
    int first = 0;
    while (first == 0)
        first = int(services.randomValue() % 10);
    m_code = first * 1000;
    for (int scale : {100, 10, 1})
        m_code += int(services.randomValue() % 10) * scale;
    drawCode();
}

void CAntiBotCodeDialog::drawCode()
{
    if (!scl::WIN(m_lblCode.get())->isWindow())
        return;
    m_lblCode->setText(CStringUtf8::fromInt64(m_code));
    m_lblCode->render();
    // The code exists on screen only as the picture.
    m_lblCode->setText(CStringUtf8());
}

void CAntiBotCodeDialog::countdown()
{
    const int64_t micros = tableSidePanelServices().monotonicMicroseconds() - m_startTime;
    m_elapsedMs = int(double(micros) / 1000000.0) * 1000;
    if (m_elapsedMs >= kTimeLimitMs)
    {
        killTimer(kCountdownTimer);
        closeForm(0);
        return;
    }
    if (scl::WIN(m_lblInfo.get())->isWindow())
        scl::WIN(m_lblInfo.get())
            ->setText(lum::base::formatPlaceholders(getText("dlg.anti-bot-code.lbl-info"),
                                                    (kTimeLimitMs - m_elapsedMs) / 1000, m_attemptIdx + 1,
                                                    2 - m_attemptIdx));
}

bool CAntiBotCodeDialog::formMayClose()
{
    if (modalResult() != 1)
        return true;
    // Checked a moment later; a second OK within the delay restarts the wait and checks once.
    setTimer(kCheckTimer, kCheckDelayMs, false);
    return false;
}

void CAntiBotCodeDialog::checkCode()
{
    if (scl::WIN(m_edtCode.get())->text() == CStringUtf8::fromInt64(m_code))
    {
        closeForm(kPassed);
        return;
    }
    showError(getText("dlg.anti-bot-code.error.invalid-code"), getText("dlg.anti-bot-code.caption"));
    if (scl::WIN(m_edtCode.get())->isWindow())
        scl::WIN(m_edtCode.get())->setFocus();
}

void CAntiBotCodeDialog::buttonClicked(scl::IButton* button)
{
    if (button != m_btnRefresh.get())
        return;
    generateCode();
    scl::WIN(m_edtCode.get())->setText(CStringUtf8());
    scl::WIN(m_edtCode.get())->setFocus();
}

void CAntiBotCodeDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kCheckTimer)
    {
        killTimer(kCheckTimer);
        checkCode();
        return;
    }
    if (timer != nullptr && timer->id() == kCountdownTimer)
    {
        countdown();
        if (m_elapsedMs >= kTimeLimitMs)
            return;
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CAntiBotCodeDialog::formClosed(int result)
{
    m_closedWith = result;
    m_keyboardKeeper.reset();
    // The table raised by itself while the player typed here (his turn came) keeps the first press
    // on it for the prompt he was using: with the prompt gone, his click goes to the table.
    if (auto* form = qobject_cast<QWidget*>(scl::WIN(this)->qObject()))
        if (QWidget* owner = form->parentWidget())
            scl::CRaiseGuard::instance().release(owner->window()->windowHandle());
    if (result != kPassed && m_attemptIdx > 1)
    {
        m_attemptIdx = 0;
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        const cdm::CTablesStore* store = sources != nullptr ? sources->tablesStore() : nullptr;
        const bool fastFold = store != nullptr && store->getTableInfoPermanent(m_tableId).hasFlag(
                                                      CTableInfoPermanent::flagFastFold);
        tableSidePanelServices().closeTableWindow(
            gui::CTableDialogBase::makeTableDialogId(fastFold, m_tableId, false, m_entryIdx), -1);
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
