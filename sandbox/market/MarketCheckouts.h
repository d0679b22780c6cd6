#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct SampleGood;

// Checkouts and the orders they create: one order per good, its id made of 18 digits that follow
// from the good and the checkout's number, so that a fresh sandbox makes the same ids every run.
class MarketCheckouts
{
public:
    struct Line
    {
        const SampleGood* good = nullptr;
        int quantity = 1;
        // The price of one on a sale (YiyuanSale), which takes no coupon.
        std::optional<int> saleCents = std::nullopt;

        int unitCents() const;
        int couponCents() const;
    };

    struct Order
    {
        QString orderId;
        Line line;
        int payCents = 0;
    };

    struct Checkout
    {
        qint64 number = 0;
        QList<Order> orders;

        QStringList orderIds() const;
        int payCents() const;
    };

    explicit MarketCheckouts(QSqlDatabase db) : db_(std::move(db)) {}

    // A new checkout of the lines in the web session (empty: none), stored with its orders; nothing
    // when there are no lines or the database refuses.
    std::optional<Checkout> create(const QList<Line>& lines, const QString& sessionId, qint64 now);
    // Those of the orders that checkouts of the web session made.
    QStringList ordersOfSession(const QStringList& orderIds, const QString& sessionId) const;

    static QString orderId(const SampleGood& good, qint64 checkoutNumber);

private:
    bool storeOrder(qint64 checkoutNumber, const Order& order);

    QSqlDatabase db_;
};
