#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QList>
#include <QString>

class JsonValue;

// One message of "act=api&ctrl=getMsg", every field as the service writes it.
class MsgModel
{
public:
    QString id;
    QString title;
    QString msg;
    QString type;
    QString time;

    static const ModelProperties<MsgModel>& properties();
    // One message per object of a reply's "data"; nothing when it holds none.
    static QList<MsgModel> listFrom(const JsonValue& data);
};
