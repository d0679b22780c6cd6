#pragma once

#include "platform/foundation/ModelProperties.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <utility>

class QObject;

// The base of requests that hold their fields as properties and sign their own body. A subclass
// declares its further fields in a property table that extends this one, and overrides fieldValues()
// so that the body walks them too.
class KLAPIPublicTool
{
public:
    virtual ~KLAPIPublicTool() = default;

    // The request string; never sent as a field.
    QString apiURL;
    // The time text, set as the request starts.
    QString time;
    std::optional<qint64> p;
    std::optional<qint64> num;

    static const ModelProperties<KLAPIPublicTool>& properties();

    // Stamps `time`, then posts the signed body to `apiURL`; both blocks go to the client unchanged.
    void startRequestSuccess(XYNetworkAPI::SuccessBlock success, XYNetworkAPI::FailureBlock failure,
                             const QObject* context);
    // Every field that holds a value ("ID" sent as "id"), then "sign" over them. No token: these
    // requests do not identify the user.
    QVariantMap getParams() const;

protected:
    using FieldValues = QList<std::pair<QString, QVariant>>;
    // The declared fields with their values, base class first, in declaration order.
    virtual FieldValues fieldValues() const;
};
