// A press outside an open completion list: the list closes and the button under the pointer takes
// the press, its release clicks it; without the helper the completer keeps the press to itself.
#include "scl/ui/widgets/cpopuppressthrough.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

struct CPressResult
{
    bool listOpened = false;
    bool listClosed = false;
    int clicks = 0;
};

// The line edit's list opened with its suggestions, then a press and a release made on the list at
// the button's place, as the list holds the mouse while open.
CPressResult pressBesideTheList(bool throughHelper)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton("OK", &window);
    layout->addWidget(edit);
    layout->addStretch();
    layout->addWidget(button);
    window.resize(240, 320);
    QStringListModel model(QStringList{"friend", "friendsfriend"});
    QCompleter completer(&model);
    edit->setCompleter(&completer);
    if (throughHelper)
        Poker::scl::CPopupPressThrough::attach(completer.popup());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    CPressResult result;
    QObject::connect(button, &QPushButton::clicked, [&result] { ++result.clicks; });
    completer.setCompletionPrefix("fri");
    completer.complete();
    QAbstractItemView* list = completer.popup();
    result.listOpened = list->isVisible();
    const QPoint global = button->mapToGlobal(button->rect().center());
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, list->mapFromGlobal(global));
    result.listClosed = !list->isVisible();
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    return result;
}

TEST(PopupPressThrough, APressBesideAnOpenListReachesTheButtonUnderThePointer)
{
    const CPressResult helped = pressBesideTheList(true);
    EXPECT_TRUE(helped.listOpened);
    EXPECT_TRUE(helped.listClosed);
    EXPECT_EQ(helped.clicks, 1);
    // The completer alone: the list closes and the press goes nowhere else.
    const CPressResult plain = pressBesideTheList(false);
    EXPECT_TRUE(plain.listOpened);
    EXPECT_TRUE(plain.listClosed);
    EXPECT_EQ(plain.clicks, 0);
}

} // namespace
