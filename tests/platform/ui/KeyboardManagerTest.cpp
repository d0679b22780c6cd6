/*
 * Checks KeyboardManager against a form of two text fields, a Button and a label on the root
 * screen. With the manager on and resign-on-touch-outside set, a press outside any field or
 * control ends editing, while presses on controls or other fields keep or move focus. It also
 * checks that a focused field inside a ScrollView or a QScrollArea is scrolled into view with
 * kDistanceFromTextField of margin.
 */
#include "platform/ui/KeyboardManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

// A form: a text field, another one, a button and a plain label, under a manager of the test's own.
class KeyboardManagerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root_ = setRoot(std::make_unique<ViewController>());
        field_ = place(new QLineEdit(root_->view()), QRect(20, 100, 335, 40));
        other_ = place(new QLineEdit(root_->view()), QRect(20, 160, 335, 40));
        button_ = place(new Button(root_->view()), QRect(20, 220, 100, 40));
        label_ = place(new QLabel(QStringLiteral("说明"), root_->view()), QRect(20, 300, 335, 40));
        // Each test gets its own manager, turned on and told to end editing on outside presses.
        manager_ = std::make_unique<KeyboardManager>();
        manager_->setEnable(true);
        manager_->setShouldResignOnTouchOutside(true);
        // The window must be active, or setFocus would not give any field the focus.
        window().activateWindow();
        processEvents();
    }

    void TearDown() override
    {
        // The manager goes before the base class tears down the window and the form.
        manager_.reset();
        UiTest::TearDown();
    }

    // Returns the widget with its own type so tests can keep the typed pointer.
    template <typename Widget> Widget* place(Widget* widget, const QRect& frame)
    {
        widget->setGeometry(frame);
        widget->show();
        return widget;
    }

    void editField()
    {
        field_->setFocus();
        processEvents();
        // A fatal assertion in this helper returns only from the helper, so the calling test
        // carries on after a failure.
        ASSERT_TRUE(field_->hasFocus());
    }

    ViewController* root_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLineEdit* other_ = nullptr;
    Button* button_ = nullptr;
    QLabel* label_ = nullptr;
    std::unique_ptr<KeyboardManager> manager_;
};

TEST_F(KeyboardManagerTest, APressOutsideTheFieldEndsEditing)
{
    editField();
    ASSERT_TRUE(tap(label_));
    EXPECT_FALSE(field_->hasFocus());
    // Editing ends with no widget holding focus, not with focus moved to the label.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);

    editField();
    QTest::mouseClick(field_, Qt::LeftButton);
    EXPECT_TRUE(field_->hasFocus()) << "a press inside keeps it";
}

TEST_F(KeyboardManagerTest, PressesOnControlsAndOtherFieldsDoNotEndEditing)
{
    editField();
    ASSERT_TRUE(tap(button_));
    // A press on a control leaves the field still editing.
    EXPECT_EQ(QApplication::focusWidget(), field_);

    ASSERT_TRUE(tap(other_));
    EXPECT_TRUE(other_->hasFocus());
}

TEST_F(KeyboardManagerTest, EditingStaysWhenSwitchedOffOrNotAskedFor)
{
    manager_->setShouldResignOnTouchOutside(false);
    editField();
    ASSERT_TRUE(tap(label_));
    EXPECT_TRUE(field_->hasFocus());

    manager_->setShouldResignOnTouchOutside(true);
    manager_->setEnable(false);
    // Switching the manager off keeps editing even though resigning is still asked for.
    ASSERT_TRUE(tap(label_));
    EXPECT_TRUE(field_->hasFocus());
}

TEST_F(KeyboardManagerTest, AFieldBelowTheFoldOfAScrollViewIsScrolledIntoView)
{
    auto* scroll = place(new ScrollView(root_->view()), QRect(0, 0, 375, 400));
    scroll->setContentSize(QSize(375, 1200));
    auto* deep = place(new QLineEdit(scroll->contentView()), QRect(20, 900, 335, 40));
    auto* shallow = place(new QLineEdit(scroll->contentView()), QRect(20, 100, 335, 40));
    // Raised so the scroll view sits above the form's own fields and receives the presses.
    scroll->raise();

    deep->setFocus();
    processEvents();
    // The deep field's bottom is 940; adding the margin and subtracting the 400 px height puts the
    // field plus margin at the visible bottom.
    EXPECT_EQ(scroll->contentOffset(), QPoint(0, 940 + KeyboardManager::kDistanceFromTextField - 400));

    shallow->setFocus();
    processEvents();
    // Scrolling back up puts the shallow field's top the margin below the visible top.
    EXPECT_EQ(scroll->contentOffset(), QPoint(0, 100 - KeyboardManager::kDistanceFromTextField));
}

TEST_F(KeyboardManagerTest, AFieldInAQtScrollAreaIsScrolledIntoViewToo)
{
    auto* area = place(new QScrollArea(root_->view()), QRect(0, 0, 375, 400));
    auto* form = new QWidget;
    form->resize(355, 1200);
    auto* deep = place(new QLineEdit(form), QRect(20, 900, 300, 40));
    area->setWidget(form);
    area->raise();
    processEvents();

    deep->setFocus();
    processEvents();
    const QRect shown(deep->mapTo(area->viewport(), QPoint()), deep->size());
    constexpr int margin = KeyboardManager::kDistanceFromTextField;
    // The field, grown by the margin on every side, must lie wholly within the viewport.
    EXPECT_TRUE(area->viewport()->rect().contains(shown.adjusted(-margin, -margin, margin, margin)));
}
