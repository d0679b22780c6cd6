#pragma once

#include "sandbox/core/ApiReply.h"

#include <QString>
#include <variant>

class ApiRequest;

// A request about one good of the catalogue for the user of its "token", the good named by "goodsid":
// the favourites and the foot prints.
struct UserGoodsRequest
{
    qint64 userId = 0;
    QString goodsId;

    // The user and the good, or the refusal to answer with: "请先登录" for a missing or unknown token,
    // "商品不存在" for a good the catalogue does not have.
    static std::variant<UserGoodsRequest, ApiReply> read(const ApiRequest& request);
};
