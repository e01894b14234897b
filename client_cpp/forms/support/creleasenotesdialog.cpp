/*
 * Puts release notes into a web view and trims the window to their length. LoadSkin loads the
 * button and hands the banner a page built by styledHtml; InitDialog then lets fitToNotes compare
 * the banner's height with an estimate from QTextDocument and take the surplus off the page, the
 * button's position, the minimum size and the window. m_html keeps the notes as they were given,
 * and both the styled page and the estimate start from it. A dialog made by showNotes belongs to
 * itself once its window exists.
 */
#include "forms/support/creleasenotesdialog.h"

#include "config/clocalizedstringbundle.h"
#include "forms/support/supportskin.h"
#include "lum/logging/clogger.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_notesLogger("Forms.ReleaseNotes");

// A colour attribute of the skin's page node as a CSS colour ("#rrggbb"); empty when missing or
// not a colour.
QString pageColour(const gui::CResLoader& loader, const CStringUtf8& path, const char* name)
{
    CStringUtf8 text;
    if (!loader.getAttribute(path, name, text))
        return QString();
    // Going through QColor means that nothing but a well-formed colour reaches the style sheet:
    // "red" comes back as "#ff0000", and an alpha part is dropped, so "#80ff0000" gives "#ff0000"
    // too.
    const QColor colour(QString::fromUtf8(text.c_str()));
    return colour.isValid() ? colour.name() : QString();
}

} // namespace

CReleaseNotesDialog::CReleaseNotesDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const CStringUtf8& html)
    : CWidgetBanneredDialog(dataModel, pump, "/release-notes", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr),
      m_btnClose(scl::IButton::createInstance(0, this)), m_html(html)
{
}

CReleaseNotesDialog::~CReleaseNotesDialog()
{
    // Done here and not left to the base class, because the button and this class's overrides
    // still exist at this point; in a base destructor virtual calls would no longer reach them.
    destroyWindow();
}

CReleaseNotesDialog* CReleaseNotesDialog::showNotes(cdm::IClientSessionState* dataModel,
                                                    cc::CNotificationPump* pump, gui::IPokerDialog* owner,
                                                    const CStringUtf8& html)
{
    const CStringUtf8 language =
        owner ? owner->stringBundle().suffix() : CLocalizedStringBundle::instance().suffix();
    auto* dialog = new CReleaseNotesDialog(dataModel, pump, html);
    dialog->setBannerQueryItems({{"lang", language}});
    dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // Without a window there is no closing that could make the dialog delete itself, so this path
    // has to free it.
    if (!dialog->isWindow())
    {
        delete dialog;
        return nullptr;
    }
    scl::WIN(dialog)->showWindow(true);
    return dialog;
}

void CReleaseNotesDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    setText(captionText());
    gui::CResLoader& loader = resLoader();
    // The button is optional in the skin. Without the node m_btnClose still exists as an object
    // but gets no window here, which is why fitToNotes tests isWindow() before moving it.
    if (loader.hasNode(skinPath() + "/btn_close"))
        loader.loadButton(this, kCloseId, skinPath() + "/btn_close", kSupportButtonStyle,
                          skinText("common-string.button.ok"), *m_btnClose);
    setBannerHtml(styledHtml(), CStringUtf8());
}

void CReleaseNotesDialog::InitDialog()
{
    CWidgetBanneredDialog::InitDialog();
    // Has to follow the base call: the fitting reads real window rectangles and returns without
    // effect while the windows do not exist.
    fitToNotes();
}

int CReleaseNotesDialog::notesHeight(int width) const
{
    // The page's own measures: its font at 16 px, 8 px around the body, the blocks' margins.
    CStringUtf8 face;
    if (!resLoader().getAttribute(skinPath() + "/page", "face", face) || face.empty())
        face = "DejaVu Sans";
    QFont font(QString::fromUtf8(face.c_str()));
    font.setPixelSize(16);
    QTextDocument document;
    document.setDefaultFont(font);
    // Browser-like heading sizes for a 16 px base: h1 is 2 x 16 = 32, h2 is 1.5 x 16 = 24, h3 is
    // 1.17 x 16 = 18.72, rounded to 19. The sheet must be set before setHtml, since it applies to
    // HTML inserted afterwards.
    document.setDefaultStyleSheet(
        QStringLiteral("p, ul, ol { margin-top: 16px; margin-bottom: 16px; }"
                       " h1 { font-size: 32px; margin-top: 21px; margin-bottom: 21px; }"
                       " h2 { font-size: 24px; margin-top: 20px; margin-bottom: 20px; }"
                       " h3 { font-size: 19px; margin-top: 19px; margin-bottom: 19px; }"));
    document.setDocumentMargin(8);
    // QTextDocument takes a negative width as "do not wrap", which would make the notes look far
    // too short; the floor of 1 rules that out.
    document.setTextWidth(std::max(width, 1));
    document.setHtml(QString::fromUtf8(m_html.c_str()));
    return static_cast<int>(std::ceil(document.size().height()));
}

void CReleaseNotesDialog::fitToNotes()
{
    // The page's own layout differs a little from the measure.
    constexpr int kSpare = 32;
    scl::IWindow* page = banner() ? scl::WIN(banner()) : nullptr;
    scl::IWindow* window = dialogWindow();
    if (page == nullptr || !page->isWindow() || window == nullptr || !window->isWindow())
        return;
    const scl::CPosition rect = page->windowRect();
    // The page can shrink but not grow. With a page of 600 and notes of 350, 350 + 32 = 382 and
    // the cut is 218; with notes of 580 the sum 612 is capped at 600, the cut is 0 and the layout
    // stays as the skin made it.
    const int cut = rect.height - std::min(rect.height, notesHeight(rect.width) + kSpare);
    if (cut <= 0)
        return;
    page->setWindowRect(rect.x, rect.y, rect.width, rect.height - cut);
    if (scl::IWindow* button = scl::WIN(m_btnClose.get()); button->isWindow())
    {
        // Moved by the same amount as the page lost, so the gap between page and button stays as
        // the skin set it.
        const scl::CPosition place = button->windowRect();
        button->move(place.x, place.y - cut);
    }
    // Lowered before the window is resized, so that the former minimum does not hold the window at
    // its old height.
    m_minSize.height = std::max(0, m_minSize.height - cut);
    ApplyMinSize();
    const scl::CPosition client = window->clientRect();
    window->setClientSize(client.width, client.height - cut);
}

CStringUtf8 CReleaseNotesDialog::styledHtml() const
{
    // The room's notes come without colours: the skin's page node gives the page its background,
    // text and link colours so that the notes match the window around them.
    const CStringUtf8 page = skinPath() + "/page";
    const gui::CResLoader& loader = resLoader();
    if (!loader.hasNode(page))
        return m_html;
    QString style;
    // Each attribute stands alone: one that is missing or no colour drops its own rule and leaves
    // the others. A "color" of "#102030" adds "body { color: #102030; }".
    for (const auto& [attribute, rule] :
         {std::pair<const char*, const char*>{"background", "html, body { background: %1; }"},
          {"color", "body { color: %1; }"},
          {"link", "a { color: %1; }"}})
    {
        const QString colour = pageColour(loader, page, attribute);
        if (!colour.isEmpty())
            style += QString::fromLatin1(rule).arg(colour);
    }
    CStringUtf8 face;
    // The face name is placed inside a quoted CSS string, so quotes and backslashes are removed;
    // either could end or distort the string and spoil the rules around it.
    if (loader.getAttribute(page, "face", face) && !face.empty())
        style += QStringLiteral("body { font-family: \"%1\"; }")
                     .arg(QString::fromUtf8(face.c_str()).remove(QLatin1Char('"')).remove(QLatin1Char('\\')));
    // Both values go into one arg() call, which fills the placeholders in a single pass. With two
    // chained calls, a "%2" inside the style would be taken for a placeholder and replaced by the
    // notes.
    const QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>%1</style></head>"
                       "<body>%2</body></html>")
            .arg(style, QString::fromUtf8(m_html.c_str()));
    return CStringUtf8(html.toUtf8().constData());
}

CStringUtf8 CReleaseNotesDialog::captionText() const
{
    // The same in every language.
    return "WHAT'S NEW";
}

void CReleaseNotesDialog::buttonClicked(scl::IButton* button)
{
    // Takes the same path as a close request from the web view, so both ways of closing behave
    // alike.
    if (button == m_btnClose.get())
        webViewCloseRequested(banner());
}

bool CReleaseNotesDialog::webViewCustomCommandIssued(scl::IBanner* /*banner*/, const CStringUtf8& command)
{
    // Answers true without calling the base class, so a page command gets no further than the log.
    LUM_LOG_WARN(s_notesLogger, "The release notes take no page commands; ignored: " + command);
    return true;
}

} // namespace Poker::forms
