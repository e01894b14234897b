#pragma once
// The classic filter dialogs' tests: the plain filters' fixture (a skin folder of the test's
// own, the recording queue, the lobby filter host), the configuration lists chosen,
// and the modal run of a dialog through the host's protocol with the test acting inside it.

#include "plainfiltersfixture.h"

#include "forms/view_filters/ctablesviewfilterpanels.h"
#include "forms/view_filters/ctournamentsviewfilterpanels.h"
#include "forms/view_filters/cviewfilterskinnabledialog.h"
#include "forms/view_filters/filterdialogconfig.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace formstest
{

// The widget of a control or form.
template <typename T> QWidget* widgetOf(T* control)
{
    Poker::scl::IWindow* window = control ? Poker::scl::WIN(control) : nullptr;
    return window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

// The data of a combo's items in order.
inline std::vector<int64_t> comboData(Poker::scl::IComboBox* combo)
{
    std::vector<int64_t> data;
    for (int i = 0; i < combo->count(); ++i)
        data.push_back(combo->itemData(i));
    return data;
}

inline int64_t currentComboData(Poker::scl::IComboBox* combo)
{
    const int index = combo->currentIndex();
    return index < 0 ? -1 : combo->itemData(index);
}

// Makes the item carrying the value current; false when none does.
inline bool chooseComboData(Poker::scl::IComboBox* combo, int64_t value)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
        {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

// The lists the filter dialogs offer, as the server would send them.
class CTestFilterLists : public Poker::forms::IFilterDialogLists
{
public:
    std::vector<uint32_t> tableSeats() const override { return seats; }
    std::vector<uint32_t> tableSpeeds() const override { return speeds; }
    std::vector<uint32_t> tournamentMaxPlayers() const override { return maxPlayers; }

    std::vector<uint32_t> seats;
    std::vector<uint32_t> speeds;
    std::vector<uint32_t> maxPlayers;
};

class ViewFilterDialogsTest : public PlainFiltersTest
{
protected:
    void SetUp() override
    {
        PlainFiltersTest::SetUp();
        Poker::forms::setFilterDialogLists(&lists);
        setLists("2 6 9", "1 5", "2 6 9");
    }
    void TearDown() override
    {
        Poker::forms::setFilterDialogLists(nullptr);
        PlainFiltersTest::TearDown();
    }

    // The three lists, values separated by blanks.
    void setLists(const std::string& seats, const std::string& speeds, const std::string& maxPlayers)
    {
        const auto values = [](const std::string& text)
        {
            std::vector<uint32_t> out;
            size_t from = 0;
            while (from < text.size())
            {
                size_t to = text.find(' ', from);
                if (to == std::string::npos)
                    to = text.size();
                if (to > from)
                    out.push_back(static_cast<uint32_t>(std::stoul(text.substr(from, to - from))));
                from = to + 1;
            }
            return out;
        };
        lists.seats = values(seats);
        lists.speeds = values(speeds);
        lists.maxPlayers = values(maxPlayers);
    }

    // Runs the dialog through the host's protocol; `act` runs once the dialog is shown and ends
    // it. `readPanel` runs after OK as the lobby's reading of the panel.
    template <typename TDialog>
    int run(TDialog& dialog, Poker::utils::TTFilter* filter, const std::function<void(TDialog&)>& act,
            const std::function<void()>& readPanel = {})
    {
        bool acted = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]
                         {
                             QWidget* w = widgetOf(&dialog);
                             if (acted || !w || !w->isVisible())
                                 return;
                             acted = true;
                             act(dialog);
                         });
        poll.start();
        const int result = lobby->runFilterDialog(dialog, filter, readPanel);
        poll.stop();
        EXPECT_TRUE(acted || result == 0);
        return result;
    }
    static void clickOk(Poker::forms::CViewFilterSkinnableDialogBase& dialog) { dialog.okButton()->click(); }
    static void clickCancel(Poker::forms::CViewFilterSkinnableDialogBase& dialog)
    {
        dialog.cancelButton()->click();
    }

    CTestFilterLists lists;
};

} // namespace formstest
