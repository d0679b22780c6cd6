#include "platform/sdk/QQApi.h"

QQApi& QQApi::shared()
{
    static QQApi api;
    return api;
}
