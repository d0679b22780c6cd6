#pragma once

#include "sandbox/core/ApiReply.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/RequestKey.h"
#include "sandbox/core/SuccessType.h"

#include <QHash>
#include <QUrlQuery>
#include <functional>
#include <optional>

class SandboxContext;

// Whether a request must carry "time" and "sign".
enum class Signing { Required, None };

// The table from request string to handler. Each area of the sandbox adds its requests:
//     router.add(QStringLiteral("act=api&ctrl=getCates"), &getCates);
//     router.add(QStringLiteral("act=api&ctrl=getstartpic"), &getStartPic, Signing::None, SuccessType::Text);
// Without a type of "success", the route answers with the type of its request's family.
class Router
{
public:
    using Handler = std::function<ApiReply(const ApiRequest&)>;
    // Answers a path of its own, outside the service's "/?" requests (e.g. the store's look-up).
    using PathHandler = std::function<HttpAnswer(const QUrlQuery& query, const SandboxContext& context)>;

    struct Route
    {
        Handler handler;
        Signing signing;
        SuccessType success;
    };

    void add(const QString& requestString, Handler handler, Signing signing = Signing::Required,
             std::optional<SuccessType> success = std::nullopt);
    // Answers every request of the mod that has no route of its own, e.g. the service's many web pages.
    void addFallback(const QString& mod, Handler handler, Signing signing = Signing::Required,
                     SuccessType success = SuccessType::Number);
    void addPath(const QString& path, PathHandler handler);
    // The route of the key, or nullptr when the service knows no such request.
    const Route* find(const RequestKey& key) const;
    const PathHandler* findPath(const QString& path) const;

private:
    QHash<QString, Route> routes_;
    QHash<QString, Route> fallbacks_;
    QHash<QString, PathHandler> paths_;
};
