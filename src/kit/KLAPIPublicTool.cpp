/*
 * Builds signed request bodies: the property table names the fields, fieldValues reads them, and
 * getParams turns them into a signed map that startRequestSuccess posts.
 */
#include "kit/KLAPIPublicTool.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/ModelMapper.h"
#include "service/SigningLog.h"
#include "service/Times.h"

const ModelProperties<KLAPIPublicTool>& KLAPIPublicTool::properties()
{
    using M = KLAPIPublicTool;
    static const ModelProperties<M> table{
        {"apiURL", &M::apiURL}, {"time", &M::time}, {"p", &M::p}, {"num", &M::num}};
    return table;
}

void KLAPIPublicTool::startRequestSuccess(XYNetworkAPI::SuccessBlock success,
                                          XYNetworkAPI::FailureBlock failure, const QObject* context)
{
    // Stamped before getParams, so the signature covers the current time.
    time = Times::GetNowTimes();
    XYNetworkAPI::sharedManager().postResultWithParameter(getParams(), apiURL, std::move(success),
                                                          std::move(failure), context);
}

QVariantMap KLAPIPublicTool::getParams() const
{
    QVariantMap params;
    for (const auto& [name, value] : fieldValues()) {
        // Fields without a value are left out, and apiURL is where the body goes rather than a
        // field.
        if (!value.isValid() || name == QStringLiteral("apiURL"))
            continue;
        const QString key = name == QStringLiteral("ID") ? QStringLiteral("id") : name;
        params.insert(key, value);
        if (Log::enabled())
            Log::write(QStringLiteral("name:%1,value;%2")
                           .arg(name, SigningLog::shownValue(key, Times::fieldText(value))));
    }
    // The sign is computed over every other field and inserted last, so it does not sign itself.
    params.insert(QStringLiteral("sign"), Times::getSignStringWithDictionary(params));
    return params;
}

KLAPIPublicTool::FieldValues KLAPIPublicTool::fieldValues() const
{
    return ModelMapper::values(*this);
}
