/*
 * Decides reachability without contacting the host. An installed probe answers when one is set;
 * otherwise the platform's network information answers, and failing that, the interfaces
 * themselves. The probe lives in one function-local static shared by every instance, so setting it
 * changes the answer of every monitoring instance. A stopped monitor answers Unknown before
 * anything is asked.
 */
#include "platform/net/Reachability.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <algorithm>
#include <optional>

namespace {
Reachability::Probe& installedProbe()
{
    static Reachability::Probe probe;
    return probe;
}

std::optional<Reachability::Status> fromNetworkInformation()
{
    // The backend is loaded once, on the first call; when it fails to load or reports Unknown, the
    // caller falls back to the interfaces.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    if (!information || information->reachability() == QNetworkInformation::Reachability::Unknown)
        return std::nullopt;
    if (information->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Reachability::Status::NotReachable;
    // Any medium other than cellular, Ethernet included, counts as WiFi.
    return information->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? Reachability::Status::ReachableViaWWAN
               : Reachability::Status::ReachableViaWiFi;
}

Reachability::Status fromInterfaces()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    const bool connected =
        std::any_of(interfaces.cbegin(), interfaces.cend(), [](const QNetworkInterface& i) {
            const auto flags = i.flags();
            // Loopback alone, or an interface up but without an address, does not count; with no
            // qualifying interface the answer is NotReachable.
            return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
                   !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty();
        });
    return connected ? Reachability::Status::ReachableViaWiFi : Reachability::Status::NotReachable;
}
} // namespace

Reachability& Reachability::sharedMonitor()
{
    static Reachability monitor = [] {
        Reachability started{QString()};
        started.startMonitoring();
        return started;
    }();
    return monitor;
}

Reachability::Status Reachability::currentStatus() const
{
    if (!monitoring_)
        return Status::Unknown;
    const Probe& probe = installedProbe();
    return probe ? probe(host_) : localStatus();
}

bool Reachability::isReachable() const
{
    const Status status = currentStatus();
    return status == Status::ReachableViaWiFi || status == Status::ReachableViaWWAN;
}

void Reachability::setProbe(Probe probe)
{
    installedProbe() = std::move(probe);
}

Reachability::Status Reachability::localStatus()
{
    if (const auto reported = fromNetworkInformation())
        return *reported;
    return fromInterfaces();
}
