#pragma once

namespace Poker::cc
{

// The lobby chat window as the manager keeps it (the forms layer makes it).
class IAppLobbyChatWindow
{
public:
    virtual ~IAppLobbyChatWindow() = default;
    virtual bool hasWindow() const = 0;
    // Makes its window again when it has none.
    virtual void createWindow() = 0;
    virtual void bringToFront() = 0;
    virtual bool isShown() const = 0;
};

} // namespace Poker::cc
