#pragma once

#include "platform/ui/Button.h"

#include <functional>

class RepeatingTimer;

// A button that counts seconds down on the process clock. While counting, its title (in every
// state) is what the change block makes of the seconds left, beginning with the full count; once
// the count reaches zero the timer stops and the title becomes the finish block's. Enabling and
// disabling stay with the owner.
class CountdownButton : public Button
{
    Q_OBJECT

public:
    using ChangeBlock = std::function<QString(int secondsLeft)>;
    using FinishBlock = std::function<QString()>;

    explicit CountdownButton(QWidget* parent = nullptr);
    ~CountdownButton() override;

    void didChange(ChangeBlock block) { changeBlock_ = std::move(block); }
    void didFinished(FinishBlock block) { finishBlock_ = std::move(block); }

    // Starts over from the given number of seconds, a running count included.
    void startWithSecond(int seconds);
    void stop();
    bool isCounting() const;
    int secondsLeft() const { return secondsLeft_; }

private:
    void tick();

    ChangeBlock changeBlock_;
    FinishBlock finishBlock_;
    RepeatingTimer* timer_;
    qint64 startMs_ = 0;
    int totalSeconds_ = 0;
    int secondsLeft_ = 0;
};
