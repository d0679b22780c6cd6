#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The avatars users upload ("img" of "act=api&ctrl=updateUser", a picture as Base64), kept as files
// in the data folder under the digest of their bytes and served at "/avatar?name=DIGEST". A profile
// keeps that path; its lookup puts the sandbox's origin in front, so an address stays valid when the
// sandbox comes back on another port.
class Avatars
{
public:
    static constexpr auto kPath = "/avatar";

    explicit Avatars(QString dataDir);

    // The path to serve the picture at; nothing when the text is no Base64 picture or the file
    // could not be written.
    std::optional<QString> store(const QString& base64) const;
    // The picture's file and content type, or nothing for a name that is not stored.
    std::optional<std::pair<QString, QByteArray>> find(const QString& name) const;

private:
    QString fileOf(const QString& name) const;

    QString folder_;
};
