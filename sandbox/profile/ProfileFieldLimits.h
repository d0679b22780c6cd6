#pragma once

#include <QMap>
#include <QString>
#include <optional>

// The longest text each editable profile field keeps, counted in characters (code points) as the
// client sends them. A longer field is refused whole with its name and limit, never cut.
namespace ProfileFieldLimits {

// "昵称不能超过20个字" for the first field that is too long, nothing when every field fits.
std::optional<QString> refusal(const QMap<QString, QString>& fields);

} // namespace ProfileFieldLimits
