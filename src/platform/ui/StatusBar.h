#pragma once

#include <QWidget>

enum class StatusBarStyle { Default, LightContent };

// The phone's 20-point status bar laid over the top of the window: signal, the time of the process
// clock and the battery, in dark text (Default) or white (LightContent). It takes no taps.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    explicit StatusBar(QWidget* parent);

    StatusBarStyle style() const { return style_; }
    void setStyle(StatusBarStyle style);
    // The time shown, "HH:mm" in local time.
    QString timeText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleMinuteRefresh();

    StatusBarStyle style_ = StatusBarStyle::Default;
};
