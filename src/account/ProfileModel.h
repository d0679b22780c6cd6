#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>
#include <optional>

class QJsonValue;

// The user's profile as "act=api&ctrl=getUserInfo" answers it: every field a text (numbers as their
// decimal text). A field the reply lacks or sends as null stays unset, so that the cache can tell it
// from an empty text.
class ProfileModel
{
public:
    using Text = std::optional<QString>;

    Text qq_au;
    Text money;
    Text nickname;
    Text loginname;
    Text sex;
    Text head_img;
    Text checkTime;
    Text like_count;
    Text weixin_au;
    Text realname;
    Text id;
    Text checkNum;
    Text email;
    Text growth;
    Text phone;
    Text taobao_au;
    Text sina_au;
    Text zfb_au;
    Text vip;
    Text qq;
    Text integral;
    Text returnmoney;
    Text commission;
    Text tid;
    Text three_nickname;
    Text address;

    static const ModelProperties<ProfileModel>& properties();
    // The reply's "data" object; nothing when it is no object.
    static std::optional<ProfileModel> fromData(const QJsonValue& data);
};
