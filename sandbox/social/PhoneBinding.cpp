/*
 * Checks the phone and referrer fields of a profile update before anything is written. A phone
 * counts as a change only when the field is present, non-empty and differs from the stored one; it
 * must then pass the format test and have a checked verification code. A non-empty referrer is
 * then stored in the distribution tree, whose tables are ensured first.
 */
#include "sandbox/social/PhoneBinding.h"

#include "platform/foundation/Clock.h"
#include "sandbox/account/VerificationCodes.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/DistributionTree.h"
#include "sandbox/profile/ProfileLookup.h"
#include "service/KRKit.h"

namespace PhoneBinding {

namespace {
const QString kPhone = QStringLiteral("phone");
const QString kTid = QStringLiteral("tid");
} // namespace

std::optional<QString> apply(const ApiRequest& request, const ProfileLookup& found)
{
    const qint64 now = Clock::current().nowMs() / 1000;
    const QSqlDatabase db = request.context().database().handle();
    const QString phone = request.field(kPhone);
    // Sending the stored phone again, or an empty one, skips the format and code checks.
    if (request.fields().contains(kPhone) && phone != found.profile.phone && !phone.isEmpty()) {
        if (!kr_isPhoneNumber(phone))
            return QStringLiteral("请输入正确的手机号码格式");
        // Runs only after the format test, so a malformed number never reaches the verification
        // codes.
        if (!VerificationCodes(db).takeChecked(phone, now))
            return QStringLiteral("请先验证手机号码");
    }
    const QString referrer = request.field(kTid);
    DistributionTree tree(db);
    // The phone checks run first, so a refused phone leaves the referrer unstored. The && order
    // makes ensure succeed before storeReferrer is called.
    if (kr_isNotEmpty(referrer) && !(tree.ensure(now) && tree.storeReferrer(found.user.id, referrer, now)))
        return QStringLiteral("修改失败，请稍后再试");
    return std::nullopt;
}

} // namespace PhoneBinding
