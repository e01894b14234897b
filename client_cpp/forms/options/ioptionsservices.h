#pragma once

#include "cdm/cplayeraccount.h"
#include "lum/base/cstringutf8.h"

#include <QColor>

#include <cstdint>

class QWidget;

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CAppGameOptions;
class CNotificationPump;
} // namespace Poker::cc

namespace Poker::forms
{

// What the options dialog and its pages ask of the application: the player's options, the
// session, the server's configuration defaults, the requests and notifications they send and
// the store changes of the reset. The program's answers go through the application manager;
// tests install their own.
class IOptionsServices
{
public:
    virtual ~IOptionsServices() = default;

    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;
    // The master copy of the player's options; null before the start.
    virtual cc::CAppGameOptions* gameOptions() = 0;
    virtual bool isLoggedIn() = 0;
    // The logged-in player's level flags (bit 2: may choose a chat colour).
    virtual uint32_t playerLevelFlags() = 0;
    // The logged-in player's account details (defaults when logged out).
    virtual cdm::CAccountInfo accountInfo() = 0;
    // A flag of the configuration the server sent (its built-in default before it arrives).
    virtual bool configDefault(const char* key) = 0;
    virtual void requestChangeNotificationDetails(const lum::base::CStringUtf8& language,
                                                  bool infoNotifications, bool systemNotifications,
                                                  const void* requester) = 0;
    // Posts a notification of the kind to the data model's queue.
    virtual void postNotification(int kind, uint32_t objectId, int intParam) = 0;
    // The skins loaded again from the stored choices.
    virtual void loadSkins() = 0;
    // Sound volume and mute back to their defaults, "Sounds" removed.
    virtual void resetSoundSettings() = 0;
    // The reset's changes of the settings store.
    virtual void removeSetting(const lum::base::CStringUtf8& key) = 0;
    virtual void setBoolSetting(const lum::base::CStringUtf8& key, bool value) = 0;
    // Brings the table's window to the front; without one (or for table 0) the main window.
    virtual void bringToFront(uint32_t /*tableId*/) {}
};

// The installed services (not owned); null restores the application manager's.
void setOptionsServices(IOptionsServices* services);
// The installed services, else the application manager's (answering "nothing" without one).
IOptionsServices& optionsServices();

// The standard colour dialog behind a seam: true and the chosen colour, false when cancelled.
class IColorPicker
{
public:
    virtual ~IColorPicker() = default;
    virtual bool pickColor(const QColor& initial, QWidget* parent, QColor& chosen) = 0;
};

// The installed picker (not owned); null restores the standard colour dialog.
void setColorPicker(IColorPicker* picker);
IColorPicker& colorPicker();

} // namespace Poker::forms
