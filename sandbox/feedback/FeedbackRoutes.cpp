/*
 * Registers the feedback route. setIdeasBox checks the content and looks up the user for the
 * token. It stores the opinion through a FeedbackBox built on the context's database handle. Only
 * after the store succeeds does it write the one-line console text made by line().
 */
#include "sandbox/feedback/FeedbackRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ConsoleLine.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/feedback/FeedbackBox.h"

namespace FeedbackRoutes {

namespace {
ApiReply setIdeasBox(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const QString content = request.field(QStringLiteral("content"));
    // Whitespace-only text counts as blank. The length limit below is measured on the untrimmed
    // text.
    if (content.trimmed().isEmpty())
        return ApiReply::refusal(QStringLiteral("请填写您的意见"));
    if (content.size() > kLongestContent)
        return ApiReply::refusal(QStringLiteral("意见内容过长"));
    // When no user comes back for the token, the opinion is stored without a user id and the
    // console line names "a guest".
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    if (!FeedbackBox(context.database().handle())
             .add(user ? std::optional<qint64>(user->id) : std::nullopt, content,
                  Clock::current().nowMs() / 1000))
        return ApiReply::refusal(QStringLiteral("提交失败，请稍后再试"));
    ConsoleLine::write(line(user ? user->phone : QStringLiteral("a guest"), content));
    return ApiReply::success(QJsonValue::Null, QStringLiteral("提交成功"));
}
} // namespace

QString line(const QString& from, const QString& content)
{
    QString flat = content;
    // Backslashes are doubled first so that an escaped break stays distinct from text the user
    // typed. A typed backslash followed by n becomes two backslashes and n, while a real line
    // break becomes one backslash and n.
    flat.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"));
    return QStringLiteral("feedback from %1: %2").arg(from, flat);
}

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=setideasBox"), &setIdeasBox);
}

} // namespace FeedbackRoutes
