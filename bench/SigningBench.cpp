#include "service/Times.h"

#include <benchmark/benchmark.h>

static void BM_SignGoodsListRequest(benchmark::State& state)
{
    const QVariantMap fields{{QStringLiteral("p"), 3},
                             {QStringLiteral("cid"), QStringLiteral("12")},
                             {QStringLiteral("sort"), 2},
                             {QStringLiteral("token"), QStringLiteral("3f9a8c1d2e4b5a6c7d8e9f0a1b2c3d4e")},
                             {QStringLiteral("time"), QStringLiteral("1765700000")}};
    for (auto _ : state)
        benchmark::DoNotOptimize(Times::getSignStringWithDictionary(fields));
}
BENCHMARK(BM_SignGoodsListRequest);

BENCHMARK_MAIN();
