#include "platform/ui/StatusBar.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/Font.h"

#include <QPainter>

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    scheduleMinuteRefresh();
}

void StatusBar::setStyle(StatusBarStyle style)
{
    style_ = style;
    update();
}

QString StatusBar::timeText() const
{
    return Clock::current().now().toLocalTime().toString(QStringLiteral("HH:mm"));
}

// The chain ends with the bar; it is never cancelled, so it cannot touch another clock's tasks.
void StatusBar::scheduleMinuteRefresh()
{
    const qint64 untilNextMinute = 60000 - Clock::current().nowMs() % 60000;
    MainQueue::after(untilNextMinute, this, [this] {
        update();
        scheduleMinuteRefresh();
    });
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = style_ == StatusBarStyle::Default ? Qt::black : Qt::white;
    painter.setPen(ink);
    painter.setFont(Font::systemFontOfSize(12, QFont::DemiBold));
    painter.drawText(rect(), Qt::AlignCenter, timeText());

    // Signal strength: five dots, at the left.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QRectF(6 + i * 7, 7, 5.5, 5.5));

    // Battery, at the right: an outline, its cap and a full charge.
    const QRectF body(width() - 33, 6, 22, 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1));
    painter.drawRoundedRect(body, 2, 2);
    painter.fillRect(QRectF(body.right() + 1, 9, 1.5, 3), ink);
    painter.fillRect(body.adjusted(2, 2, -2, -2), ink);
}
