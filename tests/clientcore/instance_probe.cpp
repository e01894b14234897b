// A second copy of the program for the running-instance test: looks for the first in the folder
// given, asks it to come to the front and exits with 3 when it was brought forward, 0 when none
// was found, 4 without an answer; told the first is closing, it prints "closing", waits up to
// 30 s for its lock and exits with 5 holding it, 6 when the first did not end.
#include "clientcore/platform/crunninginstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    Poker::cc::CRunningInstance instance(args.at(1));
    instance.detect(args.mid(2));
    if (!instance.isFound())
        return 0;
    std::printf("found %d\n", instance.pid());
    std::fflush(stdout);
    switch (instance.activate())
    {
    case Poker::cc::CRunningInstance::Activation::broughtForward:
        return 3;
    case Poker::cc::CRunningInstance::Activation::closing:
        std::printf("closing\n");
        std::fflush(stdout);
        return instance.waitForRelease(30000) && !instance.isFound() ? 5 : 6;
    case Poker::cc::CRunningInstance::Activation::noAnswer:
        break;
    }
    return 4;
}
