#pragma once

#include "sandbox/core/SuccessType.h"

#include <QString>

class QUrlQuery;

// Names a request by the mod, act and ctrl of its query, whatever else the query holds and in
// whatever order: "act=api&ctrl=getIcon", "mod=appapi&act=appset&ctrl=getset".
class RequestKey
{
public:
    static RequestKey fromQuery(const QUrlQuery& query);
    static RequestKey fromString(const QString& requestString);

    // An act with its ctrl, or a module's act alone ("mod=appapi&act=dgmiaosha").
    bool isValid() const { return !act_.isEmpty() && (!ctrl_.isEmpty() || !mod_.isEmpty()); }
    QString mod() const { return mod_; }
    // The normal form: "mod=…&" only when mod is not empty, then "act=…", then "&ctrl=…" when there is one.
    QString text() const;
    // The type of "success" the service answers with for this family of requests.
    SuccessType familySuccessType() const;

private:
    QString mod_;
    QString act_;
    QString ctrl_;
};
