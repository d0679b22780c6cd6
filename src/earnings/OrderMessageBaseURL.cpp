/*
 * Returns the configured order-message address, or the built-in default when the setting is
 * absent.
 */
#include "earnings/OrderMessageBaseURL.h"

#include "platform/foundation/Configuration.h"

QString kOrderMessageBaseURL()
{
    return Configuration::shared().value(QStringLiteral("orderMessageBaseUrl"),
                                         QString::fromLatin1(kDefaultOrderMessageBaseURL));
}
