#pragma once

#include <QString>
#include <optional>

// The documents file "version.data": the version of the last launch that showed the first-launch
// guide.
class VersionArchive
{
public:
    static QString path();
    // Nothing when the file is missing or unreadable.
    static std::optional<QString> read();
    static bool write(const QString& version);
};
