#pragma once

#include "support/AppTest.h"

#include <QStringList>
#include <memory>

class QAbstractButton;
class QPoint;
class QWidget;
class ViewController;
class Window;

// The base of screen tests: a key window of the phone's size, shown on the offscreen platform, and a
// user's view of it: the texts it shows, finding widgets by object name or text, and taps that only
// reach a widget when nothing covers it. Both HUDs start and end dismissed.
class UiTest : public AppTest
{
protected:
    // Out of line, where Window is a complete type.
    UiTest();
    ~UiTest() override;

    void SetUp() override;
    void TearDown() override;

    Window& window() { return *window_; }
    // Makes the controller the window's root; returns it.
    template <typename Controller> Controller* setRoot(std::unique_ptr<Controller> controller)
    {
        Controller* root = controller.get();
        setRootController(std::move(controller));
        return root;
    }

    // The texts of the visible labels and buttons, from the top down, then from the left.
    QStringList visibleTexts() const;
    bool shows(const QString& text) const { return visibleTexts().contains(text); }
    // The text of the visible label with that object name; a null text when there is none.
    QString findLabelText(const QString& objectName) const;
    // The visible widget with that object name or text.
    QWidget* findVisible(const QString& nameOrText) const;
    QAbstractButton* findButton(const QString& nameOrText) const;

    // Taps the middle of the widget as a finger would; false when it is hidden, disabled or covered.
    bool tap(QWidget* widget);
    bool tapButton(const QString& nameOrText);
    // Whether the process has a web view: the web engine starts with the first one.
    static bool anyWebView();
    // Presses at one point of the window, moves in steps to the other and lifts there.
    void drag(QPoint from, QPoint to);

private:
    void setRootController(std::unique_ptr<ViewController> controller);
    QList<QWidget*> visibleWidgets() const;

    std::unique_ptr<Window> window_;
};
