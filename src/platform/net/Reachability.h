#pragma once

#include <QString>
#include <functional>
#include <utility>

// Whether a host can be reached, decided locally as the phone does: from the device's own network
// state, without contacting the host. The status stays Unknown until monitoring starts.
class Reachability
{
public:
    enum class Status { Unknown, NotReachable, ReachableViaWiFi, ReachableViaWWAN };
    using Probe = std::function<Status(const QString& host)>;

    explicit Reachability(QString host) : host_(std::move(host)) {}

    // The monitor of the device's network as a whole, started on first use.
    static Reachability& sharedMonitor();

    void startMonitoring() { monitoring_ = true; }
    void stopMonitoring() { monitoring_ = false; }
    // Asked afresh every time: the state of the network at this moment.
    Status currentStatus() const;
    bool isReachable() const;
    QString host() const { return host_; }

    // Replaces the local decision (tests); an empty probe restores it.
    static void setProbe(Probe probe);
    // The platform's network information when a backend reports, else whether an interface other
    // than loopback is up with an address. Never Unknown.
    static Status localStatus();

private:
    QString host_;
    bool monitoring_ = false;
};
