/*
 * Reduces a verdict's two statuses to a pass or fail, and to the short text the request log shows.
 */
#include "sandbox/core/SignatureVerdict.h"

namespace {
QString statusText(SignatureVerdict::Status status)
{
    switch (status) {
    case SignatureVerdict::Status::Ok:
        return QStringLiteral("ok");
    case SignatureVerdict::Status::Missing:
        return QStringLiteral("missing");
    case SignatureVerdict::Status::Stale:
        return QStringLiteral("stale");
    case SignatureVerdict::Status::Bad:
        return QStringLiteral("bad");
    case SignatureVerdict::Status::NotRequired:
        break;
    }
    // NotRequired falls through to here and is shown as "n/a".
    return QStringLiteral("n/a");
}
} // namespace

bool SignatureVerdict::passed() const
{
    // NotRequired passes just as Ok does, so a verdict from notRequired() always passes.
    const auto accepted = [](Status status) { return status == Status::Ok || status == Status::NotRequired; };
    return accepted(time_) && accepted(sign_);
}

QString SignatureVerdict::describe() const
{
    return QStringLiteral("time=") + statusText(time_) + QStringLiteral(" sign=") + statusText(sign_);
}
