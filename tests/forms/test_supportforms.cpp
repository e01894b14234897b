// The release notes window over recording web views: the notes shown as given, the owner's
// language in the page address, the caption in every language, the close button and its absence,
// and no page commands.
#include "editedskin.h"
#include "webformsfixture.h"

#include "forms/formskin.h"
#include "forms/support/creleasenotesdialog.h"
#include "scl/ui/iwindow.h"

#include <QPointer>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace webtest
{

using SupportFormsTest = WebFormsTest;

const char* const kNotes = "<h2>Kav Poker 6.9.9</h2><p>Faster tables.</p>";

QPointer<QWidget> widgetOf(scl::IWindow* window)
{
    return qobject_cast<QWidget*>(window->qObject());
}

TEST_P(SupportFormsTest, TheNotesShowUnderAFixedCaptionWithTheOwnersLanguage)
{
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        clientStrings().setSuffix(language);
        CReleaseNotesDialog* notes = CReleaseNotesDialog::showNotes(&session, &pump, &host->dialog(), kNotes);
        ASSERT_NE(nullptr, notes);
        QPointer<QWidget> window = widgetOf(scl::WIN(notes));
        ASSERT_TRUE(window);
        EXPECT_EQ(QString("WHAT'S NEW"), window->windowTitle());
        EXPECT_FALSE(window->isModal());
        ASSERT_NE(nullptr, views.last());
        ASSERT_EQ(1u, views.last()->htmls.size());
        EXPECT_EQ(QString(kNotes), views.last()->htmls[0]);
        const auto& params = notes->banner()->m_params;
        ASSERT_EQ(1u, params.size());
        EXPECT_EQ("lang", formstest::str(params[0].first));
        EXPECT_EQ(language, formstest::str(params[0].second));

        // The page's commands are not taken; the button closes the window.
        EXPECT_TRUE(notes->webViewCustomCommandIssued(notes->banner(), "on-close"));
        EXPECT_TRUE(notes->webViewCustomCommandIssued(notes->banner(), "select-file?id=1"));
        settle();
        ASSERT_TRUE(window);
        ASSERT_TRUE(scl::WIN(&notes->closeButton())->isWindow());
        EXPECT_EQ(CReleaseNotesDialog::kCloseId, scl::WIN(&notes->closeButton())->ctrlID());
        notes->buttonClicked(&notes->closeButton());
        settle();
        EXPECT_TRUE(window.isNull());
    }
    clientStrings().setSuffix("");
}

TEST_P(SupportFormsTest, WithoutTheCloseNodeTheNotesShowWithoutAButton)
{
    CEditedSkin skin({{"<btn_close><pos x=\"424\" y=\"432\"", "<btn_gone><pos x=\"424\" y=\"432\""},
                      {"</btn_close>\n  </release-notes>", "</btn_gone>\n  </release-notes>"}});
    CReleaseNotesDialog* notes = CReleaseNotesDialog::showNotes(&session, &pump, nullptr, kNotes);
    ASSERT_NE(nullptr, notes);
    QPointer<QWidget> window = widgetOf(scl::WIN(notes));
    EXPECT_FALSE(scl::WIN(&notes->closeButton())->isWindow());
    ASSERT_EQ(1u, views.last()->htmls.size());
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Widgets, SupportFormsTest, ::testing::Values(0), formstest::backEndName);

} // namespace webtest
