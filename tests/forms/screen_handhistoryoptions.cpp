// The hand-history options in real windows under Xvfb: "hh-options.png" (skinned, saving on)
// and "hh-options-designer.png" (the designer twin).
#include "handhistoryoptionsfixture.h"
#include "hostwindow.h"

#include "forms/handhistory/chandshistorydialog.h"
#include "forms/handhistory/chandshistoryoptionsdialog.h"

#include <QImage>
#include <QTest>
#include <QWidget>

using namespace handhistoryoptionstest;

namespace
{

// Returns the path of the saved picture, or an empty string if the window is not exposed in time
// or the file can't be written. Loading an empty path gives a null QImage, so the callers' single
// isNull() check covers both failures.
QString saveWidget(QWidget* widget, const char* name)
{
    widget->show();
    widget->raise();
    if (!QTest::qWaitForWindowExposed(widget))
        return QString();
    QTest::qWait(50);
    const QString path =
        kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
    return widget->grab().save(path) ? path : QString();
}

TEST_F(HandsHistoryOptionsTest, Screens)
{
    // Both dialogs below work on this model, so the settings go in before either is built.
    m_model.setHandHistorySettings(true, "/home/player/Documents/Kav Poker/Hand Histories/", 30);
    {
        // The block ends this dialog's life before the second one is built, so the two windows are
        // not on screen together.
        Poker::forms::CHandsHistoryDialog dialog(&m_model, &m_pump);
        dialog.createTopLevelForm(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* widget = qobject_cast<QWidget*>(Poker::scl::WIN(&dialog)->qObject());
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(QImage(saveWidget(widget, "hh-options")).isNull());
        dialog.destroyWindow();
    }
    {
        Poker::forms::CHandsHistoryOptionsDialog dialog(&m_model, nullptr);
        EXPECT_FALSE(QImage(saveWidget(&dialog, "hh-options-designer")).isNull());
    }
}

} // namespace
