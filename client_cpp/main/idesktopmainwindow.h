#pragma once

namespace Poker::scl
{
class IForm;
}

namespace Poker::main
{

// What the desktop's answers to the manager need of the main window beyond the manager's own
// interface: whether it is on screen and active, closing it with the program's exit code, and the
// taskbar alert.
class IDesktopMainWindow
{
public:
    virtual ~IDesktopMainWindow() = default;
    virtual bool isShown() const = 0;
    virtual bool isActive() const = 0;
    // Closes through the window's own closing with the result (a negative one asks nothing);
    // once closed, the event loop ends with the exit code. A close the player refuses changes nothing.
    virtual void closeWithExitCode(int result, int exitCode) = 0;
    // Asks for the player's attention (the taskbar entry flashes); nothing where the platform has none.
    virtual void alert() = 0;
    // The form the session's skinned boxes open over; none: they are plain boxes.
    virtual scl::IForm* boxOwner() const = 0;
};

} // namespace Poker::main
