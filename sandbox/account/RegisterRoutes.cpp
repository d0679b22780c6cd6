/*
 * Serves the code-based account flow. getcode issues a code after checking the name and the send
 * limits, and checkcode verifies it under the daily wrong-check limit. register and forgetPwd then
 * need a checked code to create an account or to change a password. Each request builds
 * short-lived VerificationCodes and CodeLimits over the same database handle, so their state lives
 * only in the database.
 */
#include "sandbox/account/RegisterRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/account/CodeLimits.h"
#include "sandbox/account/CodeLog.h"
#include "sandbox/account/VerificationCodes.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/DistributionTree.h"
#include "sandbox/profile/ProfileFieldLimits.h"
#include "service/KRKit.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace RegisterRoutes {

namespace {
const QString kUserName = QStringLiteral("username");

qint64 nowSeconds()
{
    // Whole seconds, truncated from the millisecond clock, which is the scale the 60-second resend
    // wait in CodeLimits assumes.
    return Clock::current().nowMs() / 1000;
}

VerificationCodes codes(const ApiRequest& request)
{
    return VerificationCodes(request.context().database().handle());
}

CodeLimits limits(const ApiRequest& request)
{
    return CodeLimits(request.context().database().handle());
}

// The client sends the password only as its MD5 in lower-case hex.
bool isDigest(const QString& pwd)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
    return digest.match(pwd).hasMatch();
}

// Every new name costs a row and a log line, and the address pattern alone takes any length: a name
// is held to what a profile keeps, before the pattern runs over it.
std::optional<QString> badUserName(const QString& userName, const QString& type)
{
    // Type "2" means an e-mail address; any other value, including none, is checked as a phone
    // number.
    const bool email = type == QLatin1String("2");
    const QString field = email ? QStringLiteral("email") : QStringLiteral("phone");
    // The length limit runs first, under whichever field the type names, so an over-long name is
    // refused before either format test sees it.
    if (auto tooLong = ProfileFieldLimits::refusal({{field, userName}}))
        return tooLong;
    if (email)
        return kr_isEmail(userName) ? std::nullopt : std::optional(QStringLiteral("请输入正确的邮箱格式"));
    return kr_isPhoneNumber(userName) ? std::nullopt
                                      : std::optional(QStringLiteral("请输入正确的手机号码格式"));
}

ApiReply getCode(const ApiRequest& request)
{
    const QString userName = request.field(kUserName);
    if (const auto problem = badUserName(userName, request.field(QStringLiteral("type"))))
        return ApiReply::refusal(*problem);
    // With check=1, a code is given only for a name that is not yet registered. Without it, a
    // registered name may also get one, as forgetPwd needs.
    if (request.field(QStringLiteral("check")) == QLatin1String("1") &&
        request.context().accounts().userForName(userName))
        return ApiReply::refusal(QStringLiteral("该手机号已注册"));
    const qint64 now = nowSeconds();
    CodeLimits limited = limits(request);
    if (const auto refusal = limited.refusalToSend(userName, now))
        return ApiReply::refusal(*refusal);
    // The code is issued before noteSent is called, so a failed issue leaves the resend wait
    // untouched and the user may ask again at once. The code reaches the user only through the log
    // line.
    const auto code = codes(request).issue(userName, now);
    if (!code)
        return ApiReply::refusal(QStringLiteral("验证码发送失败，请稍后再试"));
    limited.noteSent(userName, now);
    CodeLog::write(userName, *code);
    return ApiReply::success(QJsonObject(), QStringLiteral("验证码已发送"));
}

// A wrong code and a void one are refused alike, so that a guesser cannot tell when to stop; only
// the day's last wrong check says that checking is over.
ApiReply checkCode(const ApiRequest& request)
{
    const QString userName = request.field(kUserName);
    const qint64 now = nowSeconds();
    CodeLimits limited = limits(request);
    if (const auto refusal = limited.refusalToCheck(userName, now))
        return ApiReply::refusal(*refusal);
    // Any verdict other than Accepted or Wrong is refused with the same text but adds nothing to
    // the day's count.
    const auto verdict = codes(request).check(userName, request.field(QStringLiteral("captch")), now);
    if (verdict == VerificationCodes::Verdict::Accepted)
        return ApiReply::success(QJsonObject(), QStringLiteral("验证成功"));
    if (verdict == VerificationCodes::Verdict::Wrong)
        limited.noteWrongCheck(userName, now);
    // The limit is asked again after counting, so the check that brings the count from 9 to 10
    // answers with the lock message instead of the generic one.
    return ApiReply::refusal(
        limited.refusalToCheck(userName, now).value_or(QStringLiteral("验证码错误或已失效，请重新获取")));
}

ApiReply registerUser(const ApiRequest& request)
{
    const QString phone = request.field(kUserName);
    const QString pwd = request.field(QStringLiteral("pwd"));
    // Registration takes phone numbers only, whatever type getcode was given, and a password that
    // is not a lower-case hex MD5 gets the same refusal.
    if (!kr_isPhoneNumber(phone) || !isDigest(pwd))
        return ApiReply::refusal(QStringLiteral("注册信息不完整"));
    Accounts& accounts = request.context().accounts();
    if (accounts.userForName(phone))
        return ApiReply::refusal(QStringLiteral("该手机号已注册"));
    // A number that is already taken is refused before takeChecked is called.
    if (!codes(request).takeChecked(phone, nowSeconds()))
        return ApiReply::refusal(QStringLiteral("请先验证手机号码"));
    // The default nickname is 用户 followed by the last four digits of the phone; for example,
    // 13912345678 gives 用户5678.
    const auto user = accounts.addUser(phone, pwd, QStringLiteral("用户") + phone.right(4));
    if (!user)
        return ApiReply::refusal(QStringLiteral("注册失败，请稍后再试"));
    // The referrer's promotion ID puts the new user in the referrer's team.
    DistributionTree tree(request.context().database().handle());
    // The referrer is stored only when the tree is ready. A failure there neither refuses nor
    // undoes the registration, which still succeeds.
    if (tree.ensure(nowSeconds()))
        tree.storeReferrer(user->id, request.field(QStringLiteral("tid")), nowSeconds());
    return ApiReply::success(QJsonObject{{QStringLiteral("uid"), QString::number(user->id)}},
                             QStringLiteral("注册成功"));
}

ApiReply forgetPwd(const ApiRequest& request)
{
    const QString userName = request.field(kUserName);
    const QString pwd = request.field(QStringLiteral("pwd"));
    // Unlike registration, the name here may be a phone or an address and is not format-checked;
    // it only has to name an existing user.
    if (!isDigest(pwd))
        return ApiReply::refusal(QStringLiteral("密码格式错误"));
    Accounts& accounts = request.context().accounts();
    const auto user = accounts.userForName(userName);
    if (!user)
        return ApiReply::refusal(QStringLiteral("该账号不存在"));
    if (!codes(request).takeChecked(userName, nowSeconds()))
        return ApiReply::refusal(QStringLiteral("请先验证手机号码或邮箱"));
    if (!accounts.setPassword(user->id, pwd))
        return ApiReply::refusal(QStringLiteral("修改失败，请稍后再试"));
    return ApiReply::success(QJsonObject(), QStringLiteral("修改成功"));
}
} // namespace

void install(Router& router)
{
    // All four steps share act=api and differ only in ctrl.
    router.add(QStringLiteral("act=api&ctrl=getcode"), &getCode);
    router.add(QStringLiteral("act=api&ctrl=checkcode"), &checkCode);
    router.add(QStringLiteral("act=api&ctrl=register"), &registerUser);
    router.add(QStringLiteral("act=api&ctrl=forgetPwd"), &forgetPwd);
}

} // namespace RegisterRoutes
