// Test entry of the table drawing tests: a GUI application on the offscreen platform (pictures
// need one) at pixel ratio 1 unless the environment scales it.
#include "scl/base/sclimage.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = RUN_ALL_TESTS();
    Poker::scl::CImage::clearCaches();
    return rc;
}
