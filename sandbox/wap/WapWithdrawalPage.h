#pragma once

#include "sandbox/core/ApiReply.h"
#include "sandbox/profile/ProfileLookup.h"

#include <QString>
#include <optional>

class ApiRequest;

// The withdrawal pages of the token's user:
// - "mod=wap&act=drawals&ctrl=withdrawal&token=…": the commission that can be paid out, the Alipay
//   account it goes to and the amount to ask for; without an account, asking alerts that one must be
//   bound first.
// - "mod=wap&act=drawals&ctrl=apply&token=…&amount=…": asks for that amount (yuan, at least 10, at
//   most what can be paid out) and, when it is taken, sends the browser on to the records, so that a
//   reload or a step back never asks again.
// - "mod=wap&act=drawals&ctrl=record&token=…": the withdrawals asked for, the latest first.
namespace WapWithdrawalPage {

// The page's alert text that the app answers by opening the profile, where the account is bound.
inline const QString kBindFirst = QStringLiteral("没有绑定支付宝，请先绑定");
inline constexpr qint64 kMinimumCents = 1000;

QString html(const ApiRequest& request, const std::optional<ProfileLookup>& found);
ApiReply apply(const ApiRequest& request, const std::optional<ProfileLookup>& found);
QString records(const ApiRequest& request, const std::optional<ProfileLookup>& found);

} // namespace WapWithdrawalPage
