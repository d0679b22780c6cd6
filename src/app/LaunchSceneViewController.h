#pragma once

#include "platform/ui/ViewController.h"

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The first scene, shown from the process start until start-up puts the tab shell in its place: the
// launch picture, and, when start-up could not finish, what went wrong and a button to try again.
class LaunchSceneViewController : public ViewController
{
    Q_OBJECT

public:
    LaunchSceneViewController();

    void showFailure(const QString& message, std::function<void()> retry);
    void clearFailure();
    bool isShowingFailure() const;
    QString failureMessage() const;

protected:
    void loadView() override;

private:
    QLabel* message_ = nullptr;
    QPushButton* retryButton_ = nullptr;
    QWidget* failurePanel_ = nullptr;
    std::function<void()> retry_;
};
