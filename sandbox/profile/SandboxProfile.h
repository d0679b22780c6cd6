#pragma once

#include <QString>

// A user's profile as the service keeps it. A null text is a field the user never filled (an
// unbound Alipay account, no e-mail); money is in cents.
struct SandboxProfile
{
    qint64 userId = 0;
    QString nickname;
    QString phone;
    QString sex;
    QString headImg;
    QString email;
    QString qq;
    QString realname;
    QString zfbAu;
    QString address;
    QString vip;
    QString tid;
    QString taobaoAu;
    QString threeNickname;
    qint64 growth = 0;
    qint64 integral = 0;
    qint64 moneyCents = 0;
    qint64 returnMoneyCents = 0;
    qint64 commissionCents = 0;
    qint64 checkTime = 0;
    qint64 checkNum = 0;
};
