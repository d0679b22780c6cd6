/*
 * Implements the sandbox account helpers. post sends a signed request through the app's own
 * network client and waits for the reply. proveWithCode completes a verification-code step with
 * the code the sandbox logs.
 */
#include "AccountRoadTest.h"

#include "account/CodeStepView.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <optional>

JsonValue AccountRoadTest::post(const QString& request, const QVariantMap& fields)
{
    // Stays empty until either block runs; a transport failure stores an empty JsonValue so the
    // wait ends, and a timeout also returns an empty one.
    std::optional<JsonValue> answer;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields(fields), request, [&](const JsonValue& reply) { answer = reply; },
        [&](const QString&) { answer = JsonValue(); });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }, 10000));
    return answer.value_or(JsonValue());
}

void AccountRoadTest::proveWithCode(CodeStepView* step, const QString& userName)
{
    step->firstTF()->setText(userName);
    ASSERT_TRUE(tapButton(QStringLiteral("点击获取验证码")));
    const QString prefix = QStringLiteral("code for %1: ").arg(userName);
    ASSERT_TRUE(sandbox_.waitForRequestLog(prefix, 10000));
    QString code;
    // The last matching log line wins, so a code asked for again replaces an earlier one.
    for (const QString& line : sandbox_.requestLog())
        if (line.startsWith(prefix))
            code = line.mid(prefix.size());
    // The code must be exactly four digits before it is typed in.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}$")).match(code).hasMatch()) << code.toStdString();
    step->secondTF()->setText(code);
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
}
