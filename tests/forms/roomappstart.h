// Starts an application manager against a local room: the minimal bundle with the room's lobby
// port and CA, the manager's windows, then waits for "Ready"; and logs a player in. Failures
// carry the room's conversation.
#pragma once

#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace roomapptest
{

// Runs the events until the condition holds (or the room's time limit passes).
inline bool until(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < roomtest::kLimit.count())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// Writes the bundle for the room, starts the manager as the program's instance, resumes its pump
// and waits until the main window says "Ready".
inline ::testing::AssertionResult startApp(const roomtest::Room& room, appmanagertest::CManagerHome& home,
                                           Poker::cc::CAppManager& manager,
                                           appmanagertest::CFakeWindows& windows,
                                           appmanagertest::CFakeMainWindow& mainWindow)
{
    roomtest::registerCatalogueOnce();
    home.writeMinimalBundle();
    appmanagertest::writeFile(home.bundle() + "Client.ini",
                              QByteArray("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=") +
                                  QByteArray::number(room.lobbyPort()) + "\n");
    appmanagertest::writeFile(home.bundle() + "certs/ca.crt", QByteArray::fromStdString(room.caPem()));
    manager.setInstanceFolder(home.instances());
    manager.setWindows(&windows);
    manager.setMainDialog(&mainWindow);
    manager.setClosePause(0);
    manager.setSkinsLoader({});
    if (!manager.startApp(true, true))
        return ::testing::AssertionFailure() << "startApp failed";
    Poker::cc::CAppManager::setInstance(&manager);
    manager.notificationPump()->resume();
    if (!until([&] { return mainWindow.statusText() == "Ready"; }))
    {
        const lum::base::CStringUtf8 status = mainWindow.statusText();
        return ::testing::AssertionFailure()
               << "not Ready: " << std::string(status.c_str(), status.size()) << "\n"
               << room.conversation();
    }
    return ::testing::AssertionSuccess();
}

// Logs the player in and waits until the model is authorized and the extra condition (if any) holds.
inline ::testing::AssertionResult logIn(const roomtest::Room& room, Poker::cc::CAppManager& manager,
                                        const char* user = "alice", const char* password = "pw-Secret-91",
                                        const std::function<bool()>& also = {})
{
    Poker::cdm::CClientDataModel& model = *manager.dataModel();
    model.login(user, password, lum::base::CStringUtf8(), '_', manager.requester());
    if (!until([&] { return model.isAuthorized() && (!also || also()); }))
        return ::testing::AssertionFailure() << "login of " << user << " not complete\n"
                                             << room.conversation();
    return ::testing::AssertionSuccess();
}

} // namespace roomapptest
