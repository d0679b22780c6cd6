/*
 * Reads the base address and the signing salt from the shared configuration, with the header's
 * built-in defaults; the salt goes through the secret lookup.
 */
#include "service/ServiceConfig.h"

#include "platform/foundation/Configuration.h"

QString kServiceBaseURL()
{
    return Configuration::shared().value(QStringLiteral("baseUrl"),
                                         QString::fromLatin1(kDefaultServiceBaseURL));
}

QString kSignSalt()
{
    return Configuration::shared().secret(QStringLiteral("signSalt"), QString::fromLatin1(kDefaultSignSalt));
}
