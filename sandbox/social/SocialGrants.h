#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The codes and access tokens that the WeChat and QQ stand-ins hand out. Each carries what it
// grants (a JSON object: the kind, the person's open id, the app) with its expiry, signed with a key
// of this process: the stand-ins keep no table, and nothing they did not issue, or issued for
// another kind or after expiry, reads back.
namespace SocialGrants {

inline constexpr qint64 kCodeSeconds = 5 * 60;
inline constexpr qint64 kTokenSeconds = 2 * 60 * 60;

QString issue(const QString& kind, QJsonObject grant, qint64 lifetimeSeconds);
std::optional<QJsonObject> read(const QString& kind, const QString& text);

} // namespace SocialGrants
