#include "service/ReplySuccess.h"

#include "service/JsonValue.h"
#include "service/Times.h"

bool isNumberOne(const JsonValue& success)
{
    // A decoded true is the number 1 as well, as it always was for the service's replies.
    return (success.isNumber() || success.isBool()) && success.doubleValue() == 1.0;
}

bool isTextOne(const JsonValue& success)
{
    return success.isText() && success.text() == QStringLiteral("1");
}

bool isNumberOrTextOne(const JsonValue& success)
{
    return isNumberOne(success) || isTextOne(success);
}

bool isTextFormOne(const JsonValue& success)
{
    return Times::checkIsSuccess(success, QStringLiteral("1"));
}
