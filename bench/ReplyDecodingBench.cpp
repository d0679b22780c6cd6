/*
 * Measures decoding one goods page the way the app reads a reply. The page is built once as
 * compact JSON; each iteration parses it with JsonValue, walks the "data" list and copies each
 * row's fields into a GoodsRow. Throughput is reported as the body's bytes times the iterations.
 */
#include "service/JsonValue.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <benchmark/benchmark.h>

namespace {
// The fields a goods row is read into; all stay text except is_mylike, read as an int.
struct GoodsRow
{
    QString id;
    QString kelm_id;
    QString title;
    QString pic;
    QString price;
    QString yhq_price;
    QString fl_price;
    QString shop_id;
    QString volume;
    int is_mylike = 0;
};

// One page of the goods list as the service sends it: every value a text but "is_mylike", and a
// null where a good has no coupon.
QByteArray goodsPage()
{
    QJsonArray rows;
    // Twenty rows; every fifth is liked and every fourth has a null coupon price, so the decoding
    // also meets nulls.
    for (int i = 0; i < 20; ++i) {
        const QString price = QString::number(19.9 + i * 3.5, 'f', 2);
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(48210 + i)},
            {QStringLiteral("kelm_id"), QString::number(5874123690LL + i * 7919)},
            {QStringLiteral("title"),
             QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫 %1 号").arg(i)},
            {QStringLiteral("pic"),
             QStringLiteral("http://127.0.0.1:8610/?mod=img&id=%1&size=400").arg(48210 + i)},
            {QStringLiteral("price"), price},
            {QStringLiteral("yhq_price"), i % 4 == 0 ? QJsonValue() : QJsonValue(QStringLiteral("5.00"))},
            {QStringLiteral("fl_price"), QString::number(1.2 + i * 0.35, 'f', 2)},
            {QStringLiteral("shop_id"), QString::number(1 + i % 3)},
            {QStringLiteral("volume"), QString::number(1200 + i * 37)},
            {QStringLiteral("is_mylike"), i % 5 == 0 ? 1 : 0},
        });
    }
    const QJsonObject reply{{QStringLiteral("success"), 1},
                            {QStringLiteral("data"), rows},
                            {QStringLiteral("msg"), QStringLiteral("")}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

GoodsRow readRow(const JsonValue& row)
{
    return {row[QStringLiteral("id")].text(),       row[QStringLiteral("kelm_id")].text(),
            row[QStringLiteral("title")].text(),    row[QStringLiteral("pic")].text(),
            row[QStringLiteral("price")].text(),    row[QStringLiteral("yhq_price")].text(),
            row[QStringLiteral("fl_price")].text(), row[QStringLiteral("shop_id")].text(),
            row[QStringLiteral("volume")].text(),   row[QStringLiteral("is_mylike")].intValue()};
}
} // namespace

static void BM_DecodeGoodsPage(benchmark::State& state)
{
    const QByteArray body = goodsPage();
    for (auto _ : state) {
        const JsonValue reply = JsonValue::fromJson(body);
        QList<GoodsRow> rows;
        for (const JsonValue& row : reply[QStringLiteral("data")].list())
            rows.append(readRow(row));
        // DoNotOptimize keeps the decoded rows from being dropped as unused.
        benchmark::DoNotOptimize(rows);
    }
    // Each iteration counts the whole body, so the reported rate is JSON bytes decoded per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
}
BENCHMARK(BM_DecodeGoodsPage);
