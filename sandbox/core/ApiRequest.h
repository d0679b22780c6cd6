#pragma once

#include "sandbox/core/RequestKey.h"

#include <QMap>
#include <QString>
#include <QUrlQuery>

class SandboxContext;

// One request as a handler reads it: its key, the query of its address, the decoded form fields
// of its body and its cookies, with the sandbox's state to answer from.
class ApiRequest
{
public:
    ApiRequest(RequestKey key, QUrlQuery query, QMap<QString, QString> fields, QByteArray cookieHeader,
               SandboxContext& context);

    // Decodes an "application/x-www-form-urlencoded" body: "+" is a space, the rest UTF-8 escapes.
    static QMap<QString, QString> formFields(const QByteArray& body);

    const RequestKey& key() const { return key_; }
    const QMap<QString, QString>& fields() const { return fields_; }
    QString field(const QString& name) const { return fields_.value(name); }
    const QUrlQuery& query() const { return query_; }
    QString queryItem(const QString& name) const;
    QString cookie(const QString& name) const;
    SandboxContext& context() const { return context_; }

private:
    RequestKey key_;
    QUrlQuery query_;
    QMap<QString, QString> fields_;
    QByteArray cookieHeader_;
    SandboxContext& context_;
};
