/*
 * Tests KLAPIProductsTool's detail and coupon-list requests against a ScriptedServer with the
 * clock fixed. Each call gets success and failure callbacks from record and recordFailure, and
 * both write into an Outcome. requestDetail makes the call and waits until either callback has
 * fired. A success delivers either a parsed model or the server's message in a variant, which
 * Outcome unpacks through model() and message(). The tests cover the fields and signature sent,
 * how the success value picks model or message, the HUD state, and a reply arriving after its
 * context object is destroyed.
 */
#include "catalogue/KLAPIProductsTool.h"

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace {
const QString kDetail = kGoodsDetailRequest;
const QString kCouponList = kCouponGoodsListRequest;
// A fixed time in milliseconds; requests send it in seconds, as "1700000000".
constexpr qint64 kNowMs = 1700000000'000;

// The signature as the service computes it over pieces already sorted.
QString signatureOf(const QString& sortedPieces)
{
    // Hex MD5 over the sorted name-value pieces, with the same text added before and after. A
    // detail request, for example, signs "gid10231time1700000000".
    const QString salted = QStringLiteral("kLq") + sortedPieces + QStringLiteral("kLq");
    return QString::fromLatin1(QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Md5).toHex());
}

QStringList fieldNames(const ScriptedServer::Request& request)
{
    QStringList names;
    // Only names are kept, then sorted, so the check ignores the order in which the client wrote
    // the fields.
    for (const auto& [name, value] : request.formFields)
        names.append(name);
    names.sort();
    return names;
}

template <typename Model> struct Outcome
{
    int successes = 0;
    int failures = 0;
    // Set only by the success callback; when empty, success never ran.
    std::optional<KLAPIProductsTool::ModelOrMessage<Model>> result;
    QString error;
    Hud::Kind hudDuringSuccess = Hud::Kind::None;

    // True once either callback has run; tests that expect one or the other check the two counts.
    bool done() const { return successes + failures > 0; }
    // get_if yields null when the variant holds the other alternative, so at most one of model()
    // and message() is non-null.
    const Model* model() const { return result ? std::get_if<Model>(&*result) : nullptr; }
    const QString* message() const { return result ? std::get_if<QString>(&*result) : nullptr; }
};
} // namespace

class KLAPIProductsToolTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Hud::progress().dismiss();
        Hud::message().dismiss();
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        clock().setNow(kNowMs);
    }

    // The lambda captures outcome by reference, so outcome must outlive the request. requestDetail
    // waits for completion before returning it.
    template <typename Model> KLAPIProductsTool::Success<Model> record(Outcome<Model>& outcome)
    {
        return [&outcome](const KLAPIProductsTool::ModelOrMessage<Model>& result) {
            ++outcome.successes;
            outcome.result = result;
            // The HUD kind is read inside the callback, which shows whether the progress HUD is
            // still up while the result is handed on.
            outcome.hudDuringSuccess = Hud::progress().kind();
        };
    }

    template <typename Model> XYNetworkAPI::FailureBlock recordFailure(Outcome<Model>& outcome)
    {
        return [&outcome](const QString& error) {
            ++outcome.failures;
            outcome.error = error;
        };
    }

    Outcome<KLProductDetailModel> requestDetail(const QString& goodsId, const QObject* context = nullptr)
    {
        Outcome<KLProductDetailModel> outcome;
        KLAPIProductsTool::apiProductsRequestProdetailWithGoodsId(goodsId, record(outcome),
                                                                  recordFailure(outcome), context);
        EXPECT_TRUE(waitFor([&] { return outcome.done(); }));
        return outcome;
    }

    ScriptedServer server_;
};

TEST_F(KLAPIProductsToolTest, TheDetailSendsOnlyTheGoodsIdAndItsSignature)
{
    // The empty data object is enough here, because only the sent fields are checked.
    server_.setReply(kDetail, ScriptedServer::Reply::json(R"({"success": "1", "data": {}})"));
    requestDetail(QStringLiteral("10231"));

    ASSERT_EQ(server_.requestCount(), 1);
    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.requestString, kDetail);
    // Exactly three fields are sent: the goods id, the time and the signature.
    EXPECT_EQ(fieldNames(request), QStringList({"gid", "sign", "time"}));
    EXPECT_EQ(request.field(QStringLiteral("gid")), QStringLiteral("10231"));
    EXPECT_EQ(request.field(QStringLiteral("time")), QStringLiteral("1700000000"));
    EXPECT_EQ(request.field(QStringLiteral("sign")), signatureOf(QStringLiteral("gid10231time1700000000")));
}

TEST_F(KLAPIProductsToolTest, OnlyTheTextOneGivesTheModelAnythingElseTheMessage)
{
    struct Case
    {
        const char* reply;
        const char* id;
        const char* message;
    };
    // Only the string "1" gives the model. The number 1, the string "0", true, and "1 " with a
    // trailing space all deliver the message; with no msg key that message is empty.
    for (const Case& c : {
             Case{R"({"success": "1", "data": {"id": "10231", "goods_title": "T恤"}, "msg": "ok"})", "10231",
                  nullptr},
             Case{R"({"success": 1, "data": {"id": "10231"}, "msg": "参数错误"})", nullptr, "参数错误"},
             Case{R"({"success": "0", "data": {"id": "10231"}, "msg": "商品已下架"})", nullptr, "商品已下架"},
             Case{R"({"success": true, "msg": "失败"})", nullptr, "失败"},
             Case{R"({"success": "1 "})", nullptr, ""},
         }) {
        SCOPED_TRACE(c.reply);
        server_.setReply(kDetail, ScriptedServer::Reply::json(c.reply));
        const Outcome<KLProductDetailModel> outcome = requestDetail(QStringLiteral("10231"));

        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(outcome.failures, 0);
        if (c.id) {
            ASSERT_NE(outcome.model(), nullptr);
            // ID and id must carry the same value, though the reply has only the "id" key.
            EXPECT_EQ(outcome.model()->ID, QString::fromUtf8(c.id));
            EXPECT_EQ(outcome.model()->id, QString::fromUtf8(c.id));
        } else {
            ASSERT_NE(outcome.message(), nullptr);
            EXPECT_EQ(*outcome.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(KLAPIProductsToolTest, ATransportFailureReachesOnlyTheFailureBlock)
{
    // HTTP 500 fails at the transport level even with a successful body.
    server_.setReply(kDetail, ScriptedServer::Reply::json(R"({"success": "1"})", 500));
    const Outcome<KLProductDetailModel> outcome = requestDetail(QStringLiteral("10231"));

    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error, QStringLiteral("Request failed: internal server error (500)"));
    // The failure also shows the same error text in the progress HUD as an error.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
    EXPECT_EQ(Hud::progress().text(), outcome.error);
}

TEST_F(KLAPIProductsToolTest, TheCouponListSendsItsFieldsAndIgnoresOtherKeys)
{
    server_.setReply(kCouponList, ScriptedServer::Reply::json(R"({"success": "1", "data": {"list": []}})"));
    Outcome<KLCouponListModel> outcome;
    // "from" is left out of the request, while "p" and "cid" are sent; the number 1 goes out as
    // "1".
    KLAPIProductsTool::apiProductsRequestCouponListWithParams({{QStringLiteral("p"), 1},
                                                               {QStringLiteral("cid"), QStringLiteral("12")},
                                                               {QStringLiteral("from"), 3}},
                                                              record(outcome), recordFailure(outcome),
                                                              nullptr);
    ASSERT_TRUE(waitFor([&] { return outcome.done(); }));

    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.requestString, kCouponList);
    // The tool adds sign and time. The signed pieces are sorted by name: cid, then p, then time.
    EXPECT_EQ(fieldNames(request), QStringList({"cid", "p", "sign", "time"}));
    EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("1"));
    // The number 1 signs as the piece "p1".
    EXPECT_EQ(request.field(QStringLiteral("sign")), signatureOf(QStringLiteral("cid12p1time1700000000")));
}

TEST_F(KLAPIProductsToolTest, TheCouponListShowsTheHudUntilItsResultIsHandedOn)
{
    struct Case
    {
        const char* reply;
        bool model;
    };
    // The second case has a numeric success of 1, so it gives the message even with a list
    // present.
    for (const Case& c : {
             Case{R"({"success": "1", "msg": "",
                      "data": {"new_count": 8, "h1": "今日上新", "list": [{"id": "31"}, {"id": "32"}]}})",
                  true},
             Case{R"({"success": 1, "msg": "暂无数据", "data": {"list": [{"id": "31"}]}})", false},
         }) {
        SCOPED_TRACE(c.reply);
        server_.setReply(kCouponList, ScriptedServer::Reply::json(c.reply));
        Outcome<KLCouponListModel> outcome;
        KLAPIProductsTool::apiProductsRequestCouponListWithParams({{QStringLiteral("p"), 1}}, record(outcome),
                                                                  recordFailure(outcome), nullptr);
        // The progress HUD is up as soon as the call returns, before any reply arrives.
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
        ASSERT_TRUE(waitFor([&] { return outcome.done(); }));

        // The HUD is still showing during the success callback and hidden by the time the wait
        // ends, so it is dismissed only after the result is handed on.
        EXPECT_EQ(outcome.hudDuringSuccess, Hud::Kind::Progress);
        EXPECT_FALSE(Hud::progress().isVisible());
        if (c.model) {
            ASSERT_NE(outcome.model(), nullptr);
            // The reply's number new_count 8 lands in news_count as the text "8".
            EXPECT_EQ(outcome.model()->news_count, QStringLiteral("8"));
            EXPECT_EQ(outcome.model()->h1, QStringLiteral("今日上新"));
            ASSERT_EQ(outcome.model()->list.size(), 2);
            EXPECT_EQ(outcome.model()->list.at(1).ID, QStringLiteral("32"));
        } else {
            ASSERT_NE(outcome.message(), nullptr);
            EXPECT_EQ(*outcome.message(), QStringLiteral("暂无数据"));
        }
    }
}

TEST_F(KLAPIProductsToolTest, AReplyAfterTheCallerIsGoneRunsNothing)
{
    // Held so the reply can be released after the caller object is gone.
    server_.setReply(kDetail, ScriptedServer::Reply::never());
    auto caller = std::make_unique<QObject>();
    Outcome<KLProductDetailModel> outcome;
    KLAPIProductsTool::apiProductsRequestProdetailWithGoodsId(QStringLiteral("10231"), record(outcome),
                                                              recordFailure(outcome), caller.get());
    // Waits for the request to reach the server before the caller is destroyed.
    ASSERT_TRUE(waitFor([this] { return server_.requestCount() == 1; }));

    caller.reset();
    server_.answerHeld(kDetail, ScriptedServer::Reply::json(R"({"success": "1", "data": {"id": "1"}})"));
    // Waits until the HTTP client has no reply objects left, so the held reply has been fully
    // processed before checking that no callback ran.
    ASSERT_TRUE(waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));
    EXPECT_FALSE(outcome.done());
}
