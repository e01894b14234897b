/*
 * Lays a web page over a table window and steers it by one timer: LoadSkin arms it, onTimerFired
 * passes its tick to handOverScenario, and that arms it again for as long as the script call comes
 * back empty. Banner events are handled here just for the panel's own m_banner, the others go on
 * to the base class. Skin and strings come from the table window through a raw pointer, so that
 * window must outlive their use here.
 */
#include "forms/table/panels/cgoldhandtablepanel.h"

#include "forms/table/window/ctabledialogcommon.h"

#include "gui/base/cresloader.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibanner.h"

#include <QTextDocument>

#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

const char* const kGoldHandNode = "/gold_hand_table_panel";
const char* const kHandFinished = "hand-finished";

CStringUtf8 goldHandTrimmed(const CStringUtf8& text)
{
    const std::string s(text.c_str());
    const char* const blanks = "\t\n\v\r ";
    const size_t first = s.find_first_not_of(blanks);
    // Text made of blanks alone becomes empty, and LoadSkin then starts no handover.
    if (first == std::string::npos)
        return CStringUtf8();
    const size_t last = s.find_last_not_of(blanks);
    // For "\t ab \n" first is 2 and last is 3, so two characters are kept: "ab".
    return CStringUtf8(s.substr(first, last - first + 1));
}

// The page's text as the box shows it: text that Qt would take for markup is shown literally.
CStringUtf8 goldHandBoxText(const CStringUtf8& text)
{
    const QString q = scl::toQString(text);
    if (!Qt::mightBeRichText(q))
        return text;
    // Escaping comes before the line breaks are put in, or the <br> tags would be escaped too.
    return scl::fromQString(QStringLiteral("<p>") + q.toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
                            QStringLiteral("</p>"));
}

} // namespace

CGoldHandTablePanel::CGoldHandTablePanel(CTableDialogCommon& tableDialog, const CStringUtf8& scenario)
    : CWidgetBanneredPanel(tableDialog.notificationSink().dataModelPtr(), nullptr, kGoldHandNode, false,
                           &tableDialog, CStringUtf8(), nullptr, CStringUtf8()),
      m_tableDialog(&tableDialog), m_scenario(goldHandTrimmed(scenario))
{
}

CGoldHandTablePanel::~CGoldHandTablePanel() = default;

CStringUtf8 CGoldHandTablePanel::scriptString(const CStringUtf8& text)
{
    // "</" split so that the text can never end a script element of the page.
    QString escaped = scl::toQString(scl::IBanner::escapeForScript(scl::toQString(text)));
    // A script reads "<\/b>" back as "</b>", so the page still gets the text unchanged.
    return scl::fromQString(escaped.replace(QStringLiteral("</"), QStringLiteral("<\\/")));
}

gui::CResLoader& CGoldHandTablePanel::resLoader() const
{
    return m_tableDialog->resLoader();
}

CLocalizedStringBundle& CGoldHandTablePanel::stringBundle() const
{
    return m_tableDialog->stringBundle();
}

void CGoldHandTablePanel::LoadSkin()
{
    CWidgetBanneredPanel::LoadSkin();
    if (!m_scenario.empty())
        setTimer(m_scenarioTimerId, kFirstAttemptMs, true);
}

void CGoldHandTablePanel::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() != m_scenarioTimerId)
    {
        CWidgetBanneredPanel::onTimerFired(timer);
        return;
    }
    handOverScenario();
}

void CGoldHandTablePanel::handOverScenario()
{
    // Stopped before the script runs, so that a successful handover leaves no timer behind.
    killTimer(m_scenarioTimerId);
    if (runScriptTemplate("scenario", {scriptString(m_scenario)}).empty())
        setTimer(m_scenarioTimerId, kRetryMs, true);
}

void CGoldHandTablePanel::webViewCloseRequested(scl::IBanner* banner)
{
    if (banner != m_banner)
    {
        CWidgetBanneredPanel::webViewCloseRequested(banner);
        return;
    }
    ClosePanel(0);
}

bool CGoldHandTablePanel::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (banner != m_banner || !command.startsWith(kHandFinished))
        return CWidgetBanneredPanel::webViewCustomCommandIssued(banner, command);
    // "hand-finished/You won" leaves "You won"; a bare "hand-finished" leaves nothing, and no box
    // is shown.
    std::string rest = std::string(command.c_str()).substr(std::string(kHandFinished).size());
    if (!rest.empty() && rest.front() == '/')
        rest.erase(0, 1);
    if (!rest.empty())
        m_tableDialog->showInformation(goldHandBoxText(CStringUtf8(rest)),
                                       skinText("dlg.win-game.label-message"), scl::IForm::emptyCallback);
    ClosePanel(0);
    return true;
}

} // namespace Poker::forms
