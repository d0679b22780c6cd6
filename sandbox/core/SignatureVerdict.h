#pragma once

#include <QString>

// How a request's "time" and "sign" fared against the service's check.
class SignatureVerdict
{
public:
    enum class Status { Ok, Missing, Stale, Bad, NotRequired };

    SignatureVerdict(Status time, Status sign) : time_(time), sign_(sign) {}
    static SignatureVerdict notRequired() { return {Status::NotRequired, Status::NotRequired}; }

    Status time() const { return time_; }
    Status sign() const { return sign_; }
    bool passed() const;
    // "time=ok sign=bad", as the request log shows it.
    QString describe() const;

private:
    Status time_;
    Status sign_;
};
