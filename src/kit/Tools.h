#pragma once

#include <QImage>
#include <QString>
#include <QTimeZone>

class QColor;
class QWidget;

// Brief text HUDs for any screen, and a handful of text, image and network helpers.
class Tools
{
public:
    // The network states isConnection() answers, numbered as the phone's reachability monitor does.
    enum NetworkStatus { StatusUnknown = -1, StatusNotReachable = 0, StatusViaWWAN = 1, StatusViaWiFi = 2 };

    // The text HUD on the key window for a second.
    static void showMessage(const QString& message);
    // The text HUD on the key window for `time` seconds, brought to the front.
    static void showMessageAndTime(const QString& message, float time);
    static void showMessageAndTimeWithDelay(const QString& message, float time, float delay);
    static void showMessageWithDelay(const QString& message, float delay);
    // The same HUD on the view, for `time` seconds.
    static void showHUD(const QString& message, QWidget* view, float time);

    // A 1 x 1 image of the colour.
    static QImage createImageWithColor(const QColor& color);
    // The text before the first "/" (the bare id of "id/resource"); the whole text when there is
    // no "/" or the text starts with one.
    static QString jidHandle(const QString& jid);
    // The time (seconds since 1970) as "今天 HH:mm", "昨天 HH:mm" or "前天 HH:mm" by calendar day in the
    // zone, else "MM-dd HH:mm".
    static QString dateHandle(qint64 seconds, const QTimeZone& zone = QTimeZone::systemTimeZone());
    // Forward: the text before the first ";" (the whole text without one); else the text after it
    // (nothing without one).
    static QString imgPathHandle(const QString& path, bool forward);
    // A new UUID as 36 lower-case characters with hyphens.
    static QString createUuid();
    // Replaces the view's image views with a gray dashed line along its top edge.
    static void addImaginaryLineInView(QWidget* view);

    // Name checks: a refused name shows why in the text HUD (an empty group name silently).
    static bool checkGroupName(const QString& name);
    static bool checkGroupChatName(const QString& name);

    // Whether the device's network is reachable now.
    static bool testConnection();
    // Starts the shared reachability monitor and answers its status (a NetworkStatus).
    static int isConnection();
};
