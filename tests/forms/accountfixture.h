#pragma once
// The account forms' doubles: the room's rules, the player's name and the tables store's
// remembered passwords and buy-ins; the login forms' session, pump and box responder.

#include "loginfixture.h"
#include "supportclock.h"

#include "forms/account/cpassworddialog.h"
#include "forms/account/iaccountservices.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace accounttest
{

using lum::base::CStringUtf8;

class CRecordingAccountServices : public Poker::forms::IAccountServices
{
public:
    Poker::forms::CAccountRules rules() override { return accountRules; }
    CStringUtf8 userName() override { return name; }
    CStringUtf8 email() override { return mail; }
    Poker::cdm::CAccountInfo accountInfo() override { return info; }
    std::vector<Poker::forms::CAccountCountry> countries() override { return countryList; }
    CStringUtf8 rememberedTablePassword(uint32_t tableId) override
    {
        const auto found = remembered.find(tableId);
        return found == remembered.end() ? CStringUtf8() : found->second;
    }
    int64_t minBuyIn(uint32_t) override { return 400; }
    int64_t maxBuyIn(uint32_t) override { return 2000; }
    Poker::cdm::CGameStatistics gameTypeStatistics(int32_t gameType) override
    {
        const auto found = statistics.find(gameType);
        return found == statistics.end() ? Poker::cdm::CGameStatistics() : found->second;
    }
    const lum::base::IClock& clock() override { return testClock; }
    void requestRegister(const Poker::cdm::CAccountInfo& account, const CStringUtf8& password,
                         const void* requester) override
    {
        registered.push_back({account, password, requester});
    }
    void requestUpdateRegistrationInfo(const CStringUtf8& country, const CStringUtf8& city,
                                       const CStringUtf8& dob, int32_t gender, const CStringUtf8& firstName,
                                       const CStringUtf8& familyName, const void* requester) override
    {
        Poker::cdm::CAccountInfo sent;
        sent.country = country;
        sent.city = city;
        sent.dob = dob;
        sent.gender = gender;
        sent.firstName = firstName;
        sent.familyName = familyName;
        updated.push_back({sent, CStringUtf8(), requester});
    }
    void requestChangePassword(const CStringUtf8& current, const CStringUtf8& fresh,
                               const void* requester) override
    {
        passwordChanges.push_back({current, fresh, requester});
    }

    Poker::forms::CAccountRules accountRules;
    CStringUtf8 name = "Vega";
    CStringUtf8 mail;
    Poker::cdm::CAccountInfo info;
    std::vector<Poker::forms::CAccountCountry> countryList;
    std::map<uint32_t, CStringUtf8> remembered;
    Poker::testsupport::CSupportClock testClock;
    std::map<int32_t, Poker::cdm::CGameStatistics> statistics;
    struct CRegistration
    {
        Poker::cdm::CAccountInfo account;
        CStringUtf8 password;
        const void* requester;
    };
    // "Register" and "UpdateRegistrationInfo" as asked, the latter's fields in the record.
    std::vector<CRegistration> registered;
    std::vector<CRegistration> updated;
    struct CPasswordChange
    {
        CStringUtf8 current;
        CStringUtf8 fresh;
        const void* requester;
    };
    std::vector<CPasswordChange> passwordChanges;
};

// The account services installed over the login forms' doubles, English texts. The boxes are
// answered from watchBoxes() on: the responder would answer a modal form shown before too.
class AccountTest : public logintest::LoginServicesTest
{
protected:
    void SetUp() override
    {
        logintest::LoginServicesTest::SetUp();
        Poker::forms::setAccountServices(&account);
    }
    void TearDown() override
    {
        m_boxes.reset();
        // Forms that close through posted calls go now, while the pump they are attached to lives.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::forms::setAccountServices(nullptr);
        logintest::LoginServicesTest::TearDown();
    }
    // A new responder: the boxes and modal forms shown from now on are answered and recorded.
    Poker::testsupport::CMessageBoxResponder& watchBoxes()
    {
        m_boxes = std::make_unique<Poker::testsupport::CMessageBoxResponder>();
        return *m_boxes;
    }
    void stopWatchingBoxes() { m_boxes.reset(); }
    int boxCount() const { return m_boxes ? m_boxes->count() : 0; }
    QString firstBox() const { return m_boxes && m_boxes->count() ? m_boxes->texts().front() : QString(); }
    // A press on the button as the player gives it.
    static void press(Poker::scl::IButton* button)
    {
        auto* widget = qobject_cast<QAbstractButton*>(Poker::scl::WIN(button)->qObject());
        ASSERT_NE(widget, nullptr);
        widget->click();
        QApplication::processEvents();
    }

    // Runs the events until the condition holds (at most about a second); whether it holds.
    static bool settle(const std::function<bool()>& done)
    {
        for (int i = 0; i < 100 && !done(); ++i)
            QTest::qWait(10);
        return done();
    }
    // The password prompt an entry point opened, once it shows; null when none.
    static Poker::forms::CPasswordDialog* shownPrompt()
    {
        settle(
            []
            {
                Poker::forms::CPasswordDialog* dialog = Poker::forms::CPasswordDialog::openDialog();
                auto* widget = dialog ? qobject_cast<QWidget*>(Poker::scl::WIN(dialog)->qObject()) : nullptr;
                return widget && widget->isVisible();
            });
        return Poker::forms::CPasswordDialog::openDialog();
    }
    // The open password prompt closed with cancel, once it is gone.
    static bool closePrompt()
    {
        if (Poker::forms::CPasswordDialog* dialog = Poker::forms::CPasswordDialog::openDialog())
            dialog->closeDialog(0);
        return settle([] { return Poker::forms::CPasswordDialog::openDialog() == nullptr; });
    }

    // A player in Vienna with a phone, and the room's countries.
    void fillAddress()
    {
        account.countryList = {{"Austria", ""}, {"Germany", ""}, {"Malta", ""}};
        account.info.firstName = "Vera";
        account.info.familyName = "Gast";
        account.info.address = "Ringstrasse 5";
        account.info.city = "Wien";
        account.info.zipCode = "1010";
        account.info.country = "Austria";
        account.info.state = "Wien";
        account.info.phoneNumber = "+43 1 234";
    }

    CRecordingAccountServices account;

private:
    std::unique_ptr<Poker::testsupport::CMessageBoxResponder> m_boxes;
};

} // namespace accounttest
