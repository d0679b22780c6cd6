/*
 * Shared helpers: timed text HUDs on the key window or a given view, optionally after a delay;
 * name checks that show their refusal as such a message; date, path and jid string handling; a
 * one-pixel colour image; a dashed rule; and reachability queries.
 */
#include "kit/Tools.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/Window.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QUuid>
#include <cmath>

namespace {
constexpr int kMessageFontSize = 18;
constexpr int kMessageMargin = 10;
constexpr qsizetype kMaxNameLength = 30;
constexpr QSize kDashedLineCanvas(320, 480);

// Rounds to the nearest millisecond and clamps negatives to zero, e.g. 1.5 s gives 1500.
qint64 secondsToMs(float seconds)
{
    return std::max<qint64>(0, std::llround(double(seconds) * 1000));
}

// Delays are counted in whole nanoseconds first, as the main queue's are, then in the clock's ms.
qint64 delayToMs(float delay)
{
    // Truncates rather than rounds, e.g. 0.0019 s is 1900000 ns and so 1 ms, where rounding would
    // give 2; negatives become 0.
    const auto nanoseconds = static_cast<qint64>(double(delay) * 1e9);
    return std::max<qint64>(0, nanoseconds / 1'000'000);
}

TextHud* presentTextHud(const QString& message, QWidget* view, float time)
{
    // The HUD is a child of the view, shows animated and schedules its animated hide after the
    // given time.
    auto* hud = new TextHud(view);
    hud->setLabelFont(Font::systemFontOfSize(kMessageFontSize));
    hud->setMargin(kMessageMargin);
    hud->setText(message);
    hud->showAnimated();
    hud->hideAnimated(secondsToMs(time));
    return hud;
}

// Lets a check show why a name fails and return false in one step.
bool refuse(const QString& message)
{
    Tools::showMessage(message);
    return false;
}

bool hasSpace(const QString& name)
{
    return name.contains(u' ');
}

bool isTooLong(const QString& name)
{
    return name.size() > kMaxNameLength;
}

Tools::NetworkStatus statusNumber(Reachability::Status status)
{
    switch (status) {
    case Reachability::Status::Unknown:
        return Tools::StatusUnknown;
    case Reachability::Status::NotReachable:
        return Tools::StatusNotReachable;
    case Reachability::Status::ReachableViaWWAN:
        return Tools::StatusViaWWAN;
    case Reachability::Status::ReachableViaWiFi:
        return Tools::StatusViaWiFi;
    }
    // Reached only for a value outside the four cases above.
    return Tools::StatusUnknown;
}
} // namespace

void Tools::showMessage(const QString& message)
{
    showMessageAndTime(message, 1.0F);
}

void Tools::showMessageAndTime(const QString& message, float time)
{
    Window* window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("message \"%1\" not shown: no window").arg(message));
        return;
    }
    // Raised so the message shows above the window's other children.
    presentTextHud(message, window, time)->raise();
}

void Tools::showMessageAndTimeWithDelay(const QString& message, float time, float delay)
{
    // Tied to the application object rather than to any screen.
    MainQueue::after(delayToMs(delay), QCoreApplication::instance(),
                     [message, time] { showMessageAndTime(message, time); });
}

void Tools::showMessageWithDelay(const QString& message, float delay)
{
    MainQueue::after(delayToMs(delay), QCoreApplication::instance(), [message] { showMessage(message); });
}

void Tools::showHUD(const QString& message, QWidget* view, float time)
{
    // Without a view nothing is shown or logged, unlike showMessageAndTime.
    if (view)
        presentTextHud(message, view, time);
}

QImage Tools::createImageWithColor(const QColor& color)
{
    // A single pixel of the colour, for stretching over any area.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QString Tools::jidHandle(const QString& jid)
{
    // Everything before the first slash, e.g. "a@b/phone" gives "a@b"; with no slash, or one at
    // index 0, the whole string is returned.
    const qsizetype slash = jid.indexOf(u'/');
    return slash > 0 ? jid.left(slash) : jid;
}

QString Tools::dateHandle(qint64 seconds, const QTimeZone& zone)
{
    // Both times are read in the same zone, so the day count compares calendar dates there.
    const QDateTime then = QDateTime::fromSecsSinceEpoch(seconds, zone);
    const QDate today = Clock::current().now().toTimeZone(zone).date();
    const QString time = then.toString(QStringLiteral("HH:mm"));
    // By calendar day, not by 24-hour spans: 22:00 yesterday is yesterday at 08:00 today. A time on a
    // later day than today gets its date.
    switch (then.date().daysTo(today)) {
    case 0:
        return QStringLiteral("今天 ") + time;
    case 1:
        return QStringLiteral("昨天 ") + time;
    case 2:
        return QStringLiteral("前天 ") + time;
    default:
        return then.toString(QStringLiteral("MM-dd HH:mm"));
    }
}

QString Tools::imgPathHandle(const QString& path, bool forward)
{
    // Splits at the first semicolon, e.g. "a.jpg;b.jpg" gives "a.jpg" forward and "b.jpg"
    // backward; without one, forward gives the whole path and backward an empty string.
    const qsizetype separator = path.indexOf(u';');
    if (separator < 0)
        return forward ? path : QString();
    return forward ? path.left(separator) : path.mid(separator + 1);
}

QString Tools::createUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void Tools::addImaginaryLineInView(QWidget* view)
{
    // Direct ImageView children are removed first, so repeated calls leave a single line.
    for (ImageView* old : view->findChildren<ImageView*>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    QPixmap canvas(kDashedLineCanvas);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgbF(0.5, 0.5, 0.5), 1, Qt::CustomDashLine, Qt::RoundCap);
    pen.setDashPattern({4, 2});
    painter.setPen(pen);
    // One dashed row across the view's width at the canvas top, 4 on and 2 off; the canvas is 320
    // x 480 whatever the view's size.
    painter.drawLine(QPointF(0, 0), QPointF(view->width(), 0));
    painter.end();
    auto* line = new ImageView(canvas, view);
    line->setGeometry(QRect(QPoint(0, 0), kDashedLineCanvas));
    line->show();
}

bool Tools::checkGroupName(const QString& name)
{
    if (hasSpace(name))
        return refuse(QStringLiteral("分组名字不能包含空格"));
    if (isTooLong(name))
        return refuse(QStringLiteral("分组名字不能大于30个字"));
    // An empty name is refused without a message.
    return !name.isEmpty();
}

bool Tools::checkGroupChatName(const QString& name)
{
    if (name.isEmpty())
        return refuse(QStringLiteral("群名称不能为空"));
    if (hasSpace(name))
        return refuse(QStringLiteral("群名称不能包含空格"));
    if (isTooLong(name))
        return refuse(QStringLiteral("群名称不能超过30个字"));
    return true;
}

bool Tools::testConnection()
{
    Reachability zeroAddress(QStringLiteral("0.0.0.0"));
    zeroAddress.startMonitoring();
    const Reachability::Status status = zeroAddress.currentStatus();
    // An unknown status counts as no connection, after a log line.
    if (status == Reachability::Status::Unknown) {
        Log::write(QStringLiteral("Error. Could not recover network reachability flags"));
        return false;
    }
    return status == Reachability::Status::ReachableViaWiFi ||
           status == Reachability::Status::ReachableViaWWAN;
}

int Tools::isConnection()
{
    Reachability& monitor = Reachability::sharedMonitor();
    monitor.startMonitoring();
    // The enum value as an int, read from the shared monitor, which is started on each call.
    return statusNumber(monitor.currentStatus());
}
