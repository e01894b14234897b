#pragma once

#include "gui/cpokerdialogsholder.h"
#include "lum/base/cstringutf8.h"

#include <memory>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::scl
{
class IStatic;
}
namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

// The cover a top-level dialog shows while the lobby connection is down: its skin path and
// the label that says the connection is lost.
class IDisconnectPanel : public gui::CPokerDialogsHolder
{
public:
    ~IDisconnectPanel() override;

    // A cover for the windowing subsystem (0 widgets, 1 Quick; others: null). The caller owns it.
    static gui::IPokerPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                    cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath);

    scl::IStatic* label() const { return m_label.get(); }

protected:
    IDisconnectPanel(const lum::base::CStringUtf8& skinPath, int subsystem);

    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IStatic> m_label;
};

} // namespace Poker::forms
