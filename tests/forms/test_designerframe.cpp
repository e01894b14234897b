// The designer-dialog frame: a compiled-in form's texts under the string bundle, the widening for
// the long-text language, the scaling from the base size and the fixed window.
#include "forms/designer/cdesignerdialogframe.h"

#include "config/clocalizedstringbundle.h"
#include "ui_designerframetest.h"
#include "utils/widgetutils.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace test_designerframe
{

using Poker::CLocalizedStringBundle;
using Poker::forms::CDesignerDialogFrame;

// The string bundle is one shared object, so lines and suffixes set by a test would reach the
// tests after it. The fixture remembers the suffix it found and TearDown puts it back.
class DesignerFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        m_suffix = bundle.suffix();
        // No line is given for frame.ok, which makes the Ok button the case of an id the bundle
        // lacks. frame.name has a second line with .de, which wins once the suffix is "de".
        bundle.loadLines({"frame.title:=Bundle Title", "frame.name:=Player name:",
                          "frame.name.de:=Spielername:", "frame.remember:=Keep it",
                          "common-string.button.cancel:=Abort"});
        m_ui.setupUi(&m_dialog);
    }
    void TearDown() override
    {
        CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        bundle.load(lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/strings.txt");
        bundle.setSuffix(m_suffix);
    }
    // Call it after choosing the suffix: the variant is picked when the texts are applied.
    void applyTexts()
    {
        CDesignerDialogFrame::applyTexts(&m_dialog, "frame.title",
                                         {{m_ui.m_stName, "frame.name"},
                                          {m_ui.m_chkRemember, "frame.remember"},
                                          {m_ui.m_btnOk, "frame.ok"},
                                          {m_ui.m_btnCancel, "common-string.button.cancel"}});
    }

    lum::base::CStringUtf8 m_suffix;
    QDialog m_dialog;
    Ui::DesignerFrameTest m_ui;
};

TEST_F(DesignerFrame, BundleTextsReplaceTheDefaultsItHolds)
{
    applyTexts();
    EXPECT_EQ(QString("Bundle Title"), m_dialog.windowTitle());
    EXPECT_EQ(QString("Player name:"), m_ui.m_stName->text());
    EXPECT_EQ(QString("Keep it"), m_ui.m_chkRemember->text());
    EXPECT_EQ(QString("Abort"), m_ui.m_btnCancel->text());
    // No text for the id: the form's English default stays.
    EXPECT_EQ(QString("Ok"), m_ui.m_btnOk->text());
}

TEST_F(DesignerFrame, LanguageVariantWinsAndUnknownIdsKeepTheirText)
{
    CLocalizedStringBundle::instance().setSuffix("de");
    applyTexts();
    EXPECT_EQ(QString("Spielername:"), m_ui.m_stName->text());
    // The result tells whether a text was set. A null widget gives false even for an id the bundle
    // knows.
    EXPECT_FALSE(CDesignerDialogFrame::setTextIfKnown(m_ui.m_btnOk, "frame.missing"));
    EXPECT_FALSE(CDesignerDialogFrame::setTextIfKnown(nullptr, "frame.name"));
    EXPECT_EQ(QString("Ok"), m_ui.m_btnOk->text());
}

TEST_F(DesignerFrame, LongTextLanguageWidensLabelsAndMovesTheRest)
{
    for (const char* suffix : {"", "de", "ge"})
    {
        SCOPED_TRACE(suffix);
        // A fresh dialog for each suffix keeps the widening of one pass out of the next.
        QDialog dialog;
        Ui::DesignerFrameTest ui;
        ui.setupUi(&dialog);
        CDesignerDialogFrame::fixWindow(&dialog);
        CLocalizedStringBundle::instance().setSuffix(suffix);
        CDesignerDialogFrame::widenForLanguage(&dialog);
        // Of the three suffixes "ge" alone widens, by 45: the dialog goes from 300 to 345, and its
        // fixed maximum must grow along with it.
        const int extra = std::string(suffix) == "ge" ? 45 : 0;
        EXPECT_EQ(300 + extra, dialog.width());
        EXPECT_EQ(300 + extra, dialog.maximumWidth());
        // The label keeps its left edge and grows from 100 to 145. The controls beside and below
        // it keep their size and move, the edit field from 120 to 165.
        EXPECT_EQ(QRect(10, 20, 100 + extra, 20), ui.m_stName->geometry());
        EXPECT_EQ(QRect(120 + extra, 20, 170, 20), ui.m_eName->geometry());
        EXPECT_EQ(QRect(120 + extra, 50, 170, 20), ui.m_chkRemember->geometry());
        EXPECT_EQ(QRect(130 + extra, 85, 75, 23), ui.m_btnOk->geometry());
        EXPECT_EQ(QRect(215 + extra, 85, 75, 23), ui.m_btnCancel->geometry());
    }
}

TEST_F(DesignerFrame, ScalesFromTheBaseSizeAndCentres)
{
    CDesignerDialogFrame::fixWindow(&m_dialog);
    EXPECT_FALSE(m_dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // Equal minimum and maximum sizes are what makes the window fixed.
    EXPECT_EQ(QSize(300, 120), m_dialog.minimumSize());
    EXPECT_EQ(QSize(300, 120), m_dialog.maximumSize());
    CDesignerDialogFrame::scaleAndCenter(&m_dialog);
    // A base of 96 gives factor 1; 120 gives 1.25, which turns the width 300 into 375.
    const double x = Poker::utils::baseScreenWidth() / 96.0;
    const double y = Poker::utils::baseScreenHeight() / 96.0;
    EXPECT_EQ(QSize(int(300 * x), int(120 * y)), m_dialog.size());
    // Limits left at 300 by 120 would clamp the resize, so they have to be scaled too.
    EXPECT_EQ(QSize(int(300 * x), int(120 * y)), m_dialog.maximumSize());
    // Results are cut, not rounded: at factor 1.25 the width 170 gives 212.5 and is expected as
    // 212.
    EXPECT_EQ(QRect(int(120 * x), int(20 * y), int(170 * x), int(20 * y)), m_ui.m_eName->geometry());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() works in whole pixels, hence the tolerance of one.
    EXPECT_NEAR(screen.center().x(), m_dialog.geometry().center().x(), 1);
    EXPECT_NEAR(screen.center().y(), m_dialog.geometry().center().y(), 1);
}

} // namespace test_designerframe
