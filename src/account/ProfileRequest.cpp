#include "account/ProfileRequest.h"

#include "account/ProfileModel.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <optional>

namespace {
// The one request out for a token, and every screen that waits for its answer.
struct Flight
{
    struct Waiter
    {
        QPointer<const QObject> context;
        std::function<void(const ProfileModel&)> onProfile;
    };

    QString token;
    QList<Waiter> waiters;

    bool anyoneWaits() const
    {
        return std::any_of(waiters.cbegin(), waiters.cend(),
                           [](const Waiter& w) { return !w.context.isNull(); });
    }

    void deliver(const ProfileModel& model) const
    {
        for (const Waiter& waiter : waiters) {
            if (waiter.context)
                waiter.onProfile(model);
        }
    }
};

// The request keeps its flight alive; once it is answered, or nobody waits for it any more, the
// next ask goes out anew.
std::weak_ptr<Flight>& current()
{
    static std::weak_ptr<Flight> flight;
    return flight;
}

void send(const std::shared_ptr<Flight>& flight)
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        ProfileRequest::fields(), ProfileRequest::requestString(),
        [flight](const JsonValue& reply) {
            if (current().lock() == flight)
                current().reset();
            if (!flight->anyoneWaits())
                return;
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            // Without a profile object there is nothing to copy: a refresh from it would empty the cache.
            const std::optional<ProfileModel> model =
                ProfileModel::fromData(reply[QStringLiteral("data")].raw());
            if (!model) {
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            flight->deliver(*model);
        },
        [flight](const QString&) {
            if (current().lock() == flight)
                current().reset();
            if (flight->anyoneWaits())
                XYNetworkAPI::cancelAllRequest();
        });
}
} // namespace

QVariantMap ProfileRequest::fields()
{
    return Times::signedFields({{QStringLiteral("token"), LoginToken::read()}});
}

void ProfileRequest::getUserInfo(const QObject* context, std::function<void(const ProfileModel&)> onProfile,
                                 Progress progress)
{
    // Without a token the service can only refuse.
    if (!LoginToken::isLoggedIn())
        return;
    if (progress == Progress::Shown)
        Hud::progress().show();
    const QString token = LoginToken::read();
    std::shared_ptr<Flight> flight = current().lock();
    const bool joins = flight && flight->token == token && flight->anyoneWaits();
    if (!joins) {
        flight = std::make_shared<Flight>();
        flight->token = token;
        current() = flight;
    }
    flight->waiters.append({context, std::move(onProfile)});
    if (!joins)
        send(flight);
}
