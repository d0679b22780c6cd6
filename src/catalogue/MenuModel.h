#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QList>
#include <QString>
#include <functional>

class QObject;

// One quick-menu entry of "act=api&ctrl=getIcon".
class MenuModel
{
public:
    qint64 success = 0;
    QString msg;
    // The icon's address.
    QString img;
    // The entry's title, and the title of the screen it opens.
    QString name;
    // The page address of the web targets.
    QString url;
    // The jump code ("0" to "7", "16"); blank for an entry opened by its position.
    QString UIIdentifier;

    static const ModelProperties<MenuModel>& properties();

    static QString requestString() { return QStringLiteral("act=api&ctrl=getIcon"); }
    // Asks for the entries; they reach the block while the context lives. A refusal shows the
    // service's message; either way the progress HUD is dismissed.
    static void loadMenu(const QObject* context, std::function<void(const QList<MenuModel>& entries)> onMenu);
};
