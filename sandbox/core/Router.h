#pragma once

#include "sandbox/core/ApiReply.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/RequestKey.h"
#include "sandbox/core/SuccessType.h"

#include <QHash>
#include <functional>
#include <optional>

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
    // The route of the key, or nullptr when the service knows no such request.
    const Route* find(const RequestKey& key) const;

private:
    QHash<QString, Route> routes_;
    QHash<QString, Route> fallbacks_;
};
