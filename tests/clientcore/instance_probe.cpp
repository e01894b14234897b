// A second copy of the program for the running-instance test: looks for the first in the folder
// given, asks it to come to the front and exits with 3 when it was found, 0 when not.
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
    return instance.activate() ? 3 : 4;
}
