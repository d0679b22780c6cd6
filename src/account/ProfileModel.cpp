/*
 * Maps each JSON key of the profile reply to the optional text member of the same name, and builds
 * a model from the reply's "data" value through that table.
 */
#include "account/ProfileModel.h"

#include "platform/foundation/ModelMapper.h"

#include <QJsonValue>

const ModelProperties<ProfileModel>& ProfileModel::properties()
{
    using M = ProfileModel;
    // A function-local static, so the table is built once, on the first call, and is shared by
    // every later fill.
    static const ModelProperties<M> table{
        {"qq_au", &M::qq_au},
        {"money", &M::money},
        {"nickname", &M::nickname},
        {"loginname", &M::loginname},
        {"sex", &M::sex},
        {"head_img", &M::head_img},
        {"checkTime", &M::checkTime},
        {"like_count", &M::like_count},
        {"weixin_au", &M::weixin_au},
        {"realname", &M::realname},
        {"id", &M::id},
        {"checkNum", &M::checkNum},
        {"email", &M::email},
        {"growth", &M::growth},
        {"phone", &M::phone},
        {"taobao_au", &M::taobao_au},
        {"sina_au", &M::sina_au},
        {"zfb_au", &M::zfb_au},
        {"vip", &M::vip},
        {"qq", &M::qq},
        {"integral", &M::integral},
        {"returnmoney", &M::returnmoney},
        {"commission", &M::commission},
        {"tid", &M::tid},
        {"three_nickname", &M::three_nickname},
        {"address", &M::address},
    };
    return table;
}

std::optional<ProfileModel> ProfileModel::fromData(const QJsonValue& data)
{
    // An array, a null or a missing "data" gives nothing, so the caller skips the cache refresh
    // instead of filling it from an empty model.
    if (!data.isObject())
        return std::nullopt;
    return ModelMapper::fill<ProfileModel>(data.toObject());
}
