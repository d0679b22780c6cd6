#pragma once

#include "sandbox/core/SpillFile.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class SpillFolder;

// What a connection still has to send, in order: bytes in memory and files on disk. It writes
// straight to the socket as much as the network takes at the moment, a file read a piece at a time as
// it goes, so that what a client leaves unread waits in the network's buffers or on disk and is never
// kept in this process; only bytes in memory not yet taken are held. A file is open only while it is
// being sent, so that a connection that waits costs no open file.
class HttpOutput
{
public:
    enum class Result {
        // Nothing is left.
        Sent,
        // The socket takes no more for now.
        Waiting,
        // The socket or a file failed; what is left cannot be sent.
        Failed,
    };

    HttpOutput() = default;
    HttpOutput(const HttpOutput&) = delete;
    HttpOutput& operator=(const HttpOutput&) = delete;

    void append(const QByteArray& bytes);
    // The first length bytes of the file.
    void appendFile(const QString& path, qint64 length);
    // Sends on the socket what it takes now.
    Result sendTo(int socket);
    bool isEmpty() const { return parts_.empty(); }
    // The bytes in memory not yet sent.
    qint64 held() const { return held_; }
    // Moves the unsent bytes in memory to temporary files of the folder; false when one finds no room
    // there or cannot be written.
    bool spill(const std::shared_ptr<SpillFolder>& folder);

private:
    struct Part
    {
        QByteArray bytes;
        QString file;
        qint64 offset = 0;
        qint64 end = 0;
        // Goes, with its file, once the part is sent or the output given up.
        std::optional<SpillFile> spilled;
    };

    Result sendBytes(int socket);
    Result sendFile(int socket);

    std::deque<Part> parts_;
    qint64 held_ = 0;
};
