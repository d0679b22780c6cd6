#pragma once

#include "platform/net/HttpClient.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class JsonValue;
class QObject;

// The one client of the rebate service. A request's fields go as a form body to the base address
// followed by the request string; the decoded reply reaches the success block (whether or not the
// service calls it a success), a transport failure the failure block. Blocks run on the main thread,
// and only while the context object given to the request lives (no context: always). A request that
// carried the stored login token and is refused with "请先登录" ends the login first, as a forced
// logout does: the service has ended that token.
class XYNetworkAPI
{
public:
    using SuccessBlock = std::function<void(const JsonValue& reply)>;
    using FailureBlock = std::function<void(const QString& error)>;

    static constexpr qint64 kTimeoutMs = 20000;
    static constexpr qint64 kRerootCheckDelayMs = 2000;

    // What a transport failure shows after the failure block: both HUDs dismissed and the error in
    // the progress HUD, or nothing, for a request the user did not ask for.
    enum class FailureDisplay { ErrorHud, None };

    static XYNetworkAPI& sharedManager();

    // No parameters (nullopt) sends the POST without a body.
    void postResultWithParameter(const std::optional<QVariantMap>& parameters, const QString& url,
                                 SuccessBlock successBlock, FailureBlock failureBlock,
                                 const QObject* context = nullptr,
                                 FailureDisplay failureDisplay = FailureDisplay::ErrorHud) const;
    // A GET with the parameters in the query; a failure only reaches the failure block.
    void getResultWithParameter(const QVariantMap& parameters, const QString& url, SuccessBlock successBlock,
                                FailureBlock failureBlock, const QObject* context = nullptr) const;
    // A multipart POST to a whole address (percent-escaped here): the parameters, then the images as
    // JPEG parts "image1", "image2", ...; a failure only reaches the failure block.
    void upImageWithParameter(const QVariantMap& parameters, const QList<QImage>& imageArray,
                              const QString& url, SuccessBlock successBlock, FailureBlock failureBlock,
                              const QObject* context = nullptr) const;
    // A new HTTP client with the service's transport settings.
    HttpClient baseHtppRequest() const;

    // The common handling of a reply that is not a success: the service's message, and the forced
    // logout when the account was used elsewhere.
    static void queryFinishTip(const JsonValue& reply);
    // Dismisses the progress HUD; requests in flight still complete.
    static void cancelAllRequest();
    static void queryFail();
    static bool isExistenceNetwork();

    // Replaces the window's root with a new tab shell; run when a check finds no login token.
    static void setRerootHook(std::function<void()> hook);
    // Ends, at a forced logout, what the service client cannot: the trade platform's login and what is
    // cached about the user.
    static void setForcedLogoutHook(std::function<void()> hook);

private:
    XYNetworkAPI() = default;
};
