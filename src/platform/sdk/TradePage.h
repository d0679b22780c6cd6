#pragma once

#include <QString>

// A page of the shopping platform that the trade SDK can show: an item by its id, the cart, or any
// platform address.
struct TradePage
{
    enum class Kind { Item, Cart, Address };

    Kind kind = Kind::Address;
    QString value; // the item id or the address

    static TradePage itemDetailPage(const QString& itemId) { return {Kind::Item, itemId}; }
    static TradePage myCartsPage() { return {Kind::Cart, {}}; }
    static TradePage page(const QString& url) { return {Kind::Address, url}; }
};
