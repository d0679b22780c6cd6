#pragma once

#include "sandbox/core/ApiReply.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QList>
#include <algorithm>
#include <variant>

class ApiRequest;

// A list request about the user's own goods (favourites, foot prints): the user of its "token" and the
// page "p" it asks for, from 1.
struct UserGoodsPage
{
    qint64 userId = 0;
    int page = 1;

    // The user and the page, or the refusal "请先登录" for a missing or unknown token.
    static std::variant<UserGoodsPage, ApiReply> read(const ApiRequest& request);

    // This page of the whole list: ten entries, the last page shorter, then none.
    template <typename Entry> QList<Entry> of(const QList<Entry>& all) const
    {
        const qsizetype first = qsizetype(std::max(page, 1) - 1) * GoodsCatalogue::kPageSize;
        return first < all.size() ? all.mid(first, GoodsCatalogue::kPageSize) : QList<Entry>();
    }
};
