#pragma once

#include <QWidget>
#include <functional>

class QLabel;

// What went wrong at start-up, with a button "重试" to try again, over the bottom of a first screen
// (the launch scene or the first-launch guide) until start-up puts the tab shell in its place.
class LaunchFailureView : public QWidget
{
    Q_OBJECT

public:
    // The panel of that screen's view, made hidden on first use.
    static LaunchFailureView* of(QWidget* screen);

    void showFailure(const QString& message, std::function<void()> retry);
    void clearFailure();
    bool isShowingFailure() const;
    QString failureMessage() const;

private:
    explicit LaunchFailureView(QWidget* screen);

    QLabel* message_ = nullptr;
    std::function<void()> retry_;
};
