#include "platform/foundation/Log.h"
#include "platform/net/HttpClient.h"
#include "service/Times.h"

#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {
constexpr double kBudgetUs = 20;
constexpr int kRequests = 20000;
const QString kToken = QStringLiteral("3f9a8c1d2e4b5a6c7d8e9f0a1b2c3d4e");

// The body of one page of the home grid's goods: the fields the home screen sends, signed with the
// time of now and form-encoded as the service client posts them.
QByteArray goodsListRequest(int page, const QString& cid)
{
    const QVariantMap body = Times::signedFields({{QStringLiteral("sort"), 1},
                                                  {QStringLiteral("type"), 1},
                                                  {QStringLiteral("p"), page},
                                                  {QStringLiteral("token"), kToken},
                                                  {QStringLiteral("cid"), cid}});
    HttpClient::Fields fields;
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        fields.append({it.key(), Times::fieldText(it.value())});
    return HttpClient::formEncode(fields);
}

double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
} // namespace

// Each request is timed alone and the verdict is on the median, so that another process taking the
// processor for a moment does not fail the budget.
static void signAndEncode(benchmark::State& state)
{
    std::vector<double> requestsUs;
    requestsUs.reserve(kRequests);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(goodsListRequest(3, QStringLiteral("12")));
        requestsUs.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double median = medianOf(requestsUs);
    state.counters["median_us"] = median;
    if (median > kBudgetUs)
        state.SkipWithError(QStringLiteral("the median request is over the %1 us budget")
                                .arg(kBudgetUs)
                                .toStdString()
                                .c_str());
}

static void BM_SignAndEncodeGoodsListRequest(benchmark::State& state)
{
    Log::setEnabled(false);
    signAndEncode(state);
    Log::setEnabled(true);
}
BENCHMARK(BM_SignAndEncodeGoodsListRequest)->Unit(benchmark::kMicrosecond)->Iterations(kRequests);

// As shipped: the log is on and every line is built and masked; only writing it out is left out.
static void BM_SignAndEncodeGoodsListRequestLogged(benchmark::State& state)
{
    qsizetype written = 0;
    Log::setSink([&written](const QString& line) { written += line.size(); });
    signAndEncode(state);
    Log::setSink({});
    benchmark::DoNotOptimize(written);
}
BENCHMARK(BM_SignAndEncodeGoodsListRequestLogged)->Unit(benchmark::kMicrosecond)->Iterations(kRequests);
