#pragma once
// What the program's tests share: windows handed to a fake that outlives the run, the manager
// prepared on a private home, and the room's lobby and authority in the program's content.

#include "../clientcore/appmanagertestsupport.h"

#include "main/cprogram.h"

#include "clientcore/cappmanager.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

namespace programtest
{

// Hands everything to the test's fake, which outlives the program's run.
class CForwardingWindows : public Poker::cc::IAppWindows
{
public:
    explicit CForwardingWindows(appmanagertest::CFakeWindows& target) : m_target(target) {}
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        return m_target.createLoaderWindow();
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        return m_target.createMainWindow(manager);
    }
    int askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                 bool defaultNo) override
    {
        return m_target.askYesNo(title, text, defaultNo);
    }
    void showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text) override
    {
        m_target.showError(title, text);
    }
    void setBusyCursor(bool on) override { m_target.setBusyCursor(on); }
    void openExternalUrl(const lum::base::CStringUtf8& url) override { m_target.openExternalUrl(url); }

private:
    appmanagertest::CFakeWindows& m_target;
};

// The manager's instance folder in the home, no skins and no closing pause.
inline std::function<void(Poker::cc::CAppManager&)> prepareOnHome(appmanagertest::CManagerHome& home)
{
    return [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setSkinsLoader({});
        manager.setClosePause(0);
    };
}

// Seams over the fake windows and the home.
inline Poker::main::CProgramSeams fakeSeams(appmanagertest::CFakeWindows& windows,
                                            appmanagertest::CManagerHome& home)
{
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows] { return std::make_unique<CForwardingWindows>(windows); };
    seams.prepare = prepareOnHome(home);
    return seams;
}

// The lobby address and the authority of a room on loopback in the program's content folder.
inline void writeRoomContent(const QString& folder, int lobbyPort, const std::string& caPem)
{
    appmanagertest::writeFile(folder + "Client.ini",
                              QByteArray("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=") +
                                  QByteArray::number(lobbyPort) + "\n");
    appmanagertest::writeFile(folder + "certs/ca.crt", QByteArray::fromStdString(caPem));
}

} // namespace programtest
