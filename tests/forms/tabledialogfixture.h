#pragma once
// What the poker table window's tests share: the table host, the table skin's layout edited for
// one test, and a recording stand-in for the factory's panels and bet-size controls.

#include "editedskin.h"
#include "forms/tablehost.h"

#include "forms/table/window/ctablewindowfactory.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "table/ctablegraphicsdatabase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iwindow.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tabletest
{

// Bet-size controls that record what the window does with them.
class CRecordingStakeControls : public Poker::forms::ITableStakeControls
{
public:
    struct CLog
    {
        std::vector<std::string> calls;
    };
    CRecordingStakeControls(Kind kind, CLog& log) : m_kind(kind), m_log(log)
    {
        m_log.calls.push_back(kind == kindEmbedded ? "make embedded" : "make separate");
    }
    Kind kind() const override { return m_kind; }
    Poker::gui::IPokerPanel* panel() const override { return nullptr; }
    bool controlsVisible() const override { return m_visible; }
    bool betControlsWanted() const override { return m_visible || m_wanted; }
    int64_t typedAmount() const override { return m_amount; }
    void sliderRange(int64_t& minimum, int64_t& maximum) const override
    {
        minimum = m_min;
        maximum = m_max;
    }
    void load() override { m_log.calls.push_back("load"); }
    void preparePresets() override { m_log.calls.push_back("presets"); }
    void restoreAmount(int64_t amount, int64_t minimum, int64_t maximum) override
    {
        m_amount = amount;
        m_min = minimum;
        m_max = maximum;
        m_visible = true;
        m_log.calls.push_back("restore " + std::to_string(amount) + " " + std::to_string(minimum) + ".." +
                              std::to_string(maximum));
    }
    void closeUntilAsked() override { m_log.calls.push_back("close until asked"); }
    void openForAction(int action) override { m_log.calls.push_back("open for " + std::to_string(action)); }
    void setAmount(int64_t added, int64_t roundBet) override
    {
        m_amount = added + roundBet;
        m_log.calls.push_back("amount " + std::to_string(m_amount));
    }
    QWidget* amountEditWidget() const override { return nullptr; }
    void focusAmountField() override { m_log.calls.push_back("focus"); }
    void rememberAmount() override { m_log.calls.push_back("remember " + std::to_string(m_amount)); }
    void refreshAmounts() override { m_log.calls.push_back("refresh"); }

    Kind m_kind;
    CLog& m_log;
    bool m_visible = false;
    // The bet controls wanted while hidden (the window asks for them first).
    bool m_wanted = false;
    int64_t m_amount = 0;
    int64_t m_min = 0;
    int64_t m_max = 0;
};

class TableDialogTest : public ::testing::Test
{
protected:
    // The window's control at the skin node (null: none with a window).
    static Poker::scl::IWindow* at(Poker::forms::CTableDialog& window, const char* node)
    {
        Poker::scl::IWindow* control = window.controlAt(node);
        return control != nullptr && control->isWindow() ? control : nullptr;
    }

    // A point of the window over the game state's seat (none: -1, -1).
    static Poker::scl::CPoint pointOfSeat(Poker::forms::CTableDialog& window, uint64_t seat)
    {
        uint64_t position = 255;
        for (int i = 0; i < window.graphicsData()->maxPlayers(); ++i)
            if (position == 255 && uint64_t(window.graphicsData()->unmapSeatIndex(i)) == seat)
                position = uint64_t(i);
        QWidget* widget = qobject_cast<QWidget*>(window.qObject());
        if (position != 255)
            for (int y = 0; y < widget->height(); y += 3)
                for (int x = 0; x < widget->width(); x += 3)
                    if (window.seatAtPoint(Poker::scl::CPoint(x, y)) == position)
                        return Poker::scl::CPoint(x, y);
        return Poker::scl::CPoint(-1, -1);
    }

    kavtest::CTableHost m_host;
};

} // namespace tabletest
