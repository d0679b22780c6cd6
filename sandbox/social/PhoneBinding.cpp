#include "sandbox/social/PhoneBinding.h"

#include "platform/foundation/Clock.h"
#include "sandbox/account/VerificationCodes.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/profile/ProfileLookup.h"
#include "service/KRKit.h"

#include <QSqlQuery>
#include <QVariant>

namespace PhoneBinding {

namespace {
const QString kPhone = QStringLiteral("phone");
const QString kTid = QStringLiteral("tid");

bool ensureTable(QSqlDatabase db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS referrers ("
                                     " user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,"
                                     " referrer TEXT NOT NULL,"
                                     " given_at INTEGER NOT NULL)"));
}

bool storeReferrer(QSqlDatabase db, qint64 userId, const QString& referrer, qint64 now)
{
    if (!ensureTable(db))
        return false;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO referrers (user_id, referrer, given_at) VALUES (?, ?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(referrer);
    query.addBindValue(now);
    return query.exec();
}
} // namespace

std::optional<QString> apply(const ApiRequest& request, const ProfileLookup& found)
{
    const qint64 now = Clock::current().nowMs() / 1000;
    const QSqlDatabase db = request.context().database().handle();
    const QString phone = request.field(kPhone);
    if (request.fields().contains(kPhone) && phone != found.profile.phone && !phone.isEmpty()) {
        if (!kr_isPhoneNumber(phone))
            return QStringLiteral("请输入正确的手机号码格式");
        if (!VerificationCodes(db).takeChecked(phone, now))
            return QStringLiteral("请先验证手机号码");
    }
    const QString referrer = request.field(kTid);
    if (kr_isNotEmpty(referrer) && !storeReferrer(db, found.user.id, referrer, now))
        return QStringLiteral("修改失败，请稍后再试");
    return std::nullopt;
}

QString referrerOf(QSqlDatabase db, qint64 userId)
{
    if (!ensureTable(db))
        return {};
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT referrer FROM referrers WHERE user_id = ?"));
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

} // namespace PhoneBinding
