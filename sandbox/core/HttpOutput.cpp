#include "sandbox/core/HttpOutput.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
// Pieces of memory handed to the socket in one call: a head and its body, and a little more.
constexpr int kMostPieces = 4;
// What of a file is read at a time, as the socket takes it.
constexpr qint64 kFilePiece = 64 * 1024;

HttpOutput::Result afterError()
{
    return errno == EAGAIN || errno == EWOULDBLOCK ? HttpOutput::Result::Waiting : HttpOutput::Result::Failed;
}
} // namespace

void HttpOutput::append(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    parts_.push_back({bytes, {}, 0, bytes.size(), std::nullopt});
    held_ += bytes.size();
}

void HttpOutput::appendFile(const QString& path, qint64 length)
{
    if (length > 0)
        parts_.push_back({{}, path, 0, length, std::nullopt});
}

HttpOutput::Result HttpOutput::sendTo(int socket)
{
    while (!parts_.empty()) {
        const Result result = parts_.front().file.isEmpty() ? sendBytes(socket) : sendFile(socket);
        if (result != Result::Sent)
            return result;
    }
    return Result::Sent;
}

// The pieces in memory at the front go in one call; a file after them is asked to follow at once.
HttpOutput::Result HttpOutput::sendBytes(int socket)
{
    iovec pieces[kMostPieces];
    size_t count = 0;
    qint64 offered = 0;
    for (auto part = parts_.begin(); part != parts_.end() && part->file.isEmpty() && count < kMostPieces;
         ++part, ++count) {
        pieces[count] = {const_cast<char*>(part->bytes.constData()) + part->offset,
                         size_t(part->end - part->offset)};
        offered += part->end - part->offset;
    }
    msghdr message{};
    message.msg_iov = pieces;
    message.msg_iovlen = count;
    const int more = count < parts_.size() ? MSG_MORE : 0;
    ssize_t sent = 0;
    do
        sent = ::sendmsg(socket, &message, MSG_DONTWAIT | MSG_NOSIGNAL | more);
    while (sent < 0 && errno == EINTR);
    if (sent < 0)
        return afterError();
    held_ -= sent;
    for (qint64 left = sent; left > 0;) {
        Part& front = parts_.front();
        const qint64 taken = std::min(left, front.end - front.offset);
        front.offset += taken;
        left -= taken;
        if (front.offset == front.end)
            parts_.pop_front();
    }
    return sent < offered ? Result::Waiting : Result::Sent;
}

// Piece by piece through a passing buffer: sendfile() would raise SIGPIPE on a client that has gone,
// where send() can be told not to.
HttpOutput::Result HttpOutput::sendFile(int socket)
{
    Part& part = parts_.front();
    const int file = ::open(QFile::encodeName(part.file).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return Result::Failed;
    char piece[kFilePiece];
    Result result = Result::Sent;
    while (part.offset < part.end && result == Result::Sent) {
        const ssize_t read = ::pread(
            file, piece, size_t(std::min<qint64>(kFilePiece, part.end - part.offset)), off_t(part.offset));
        // A file shorter than it was cannot be sent whole.
        if (read <= 0) {
            result = Result::Failed;
            break;
        }
        ssize_t sent = 0;
        do
            sent = ::send(socket, piece, size_t(read), MSG_DONTWAIT | MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        if (sent < 0) {
            result = afterError();
            break;
        }
        part.offset += sent;
        if (sent < read)
            result = Result::Waiting;
    }
    ::close(file);
    if (part.offset == part.end)
        parts_.pop_front();
    return result;
}

bool HttpOutput::spill(const std::shared_ptr<SpillFolder>& folder)
{
    for (Part& part : parts_) {
        if (!part.file.isEmpty())
            continue;
        SpillFile spilled(folder);
        QFile file;
        const qint64 length = part.end - part.offset;
        if (!spilled.grow(length) || !spilled.openToAppend(file) ||
            file.write(part.bytes.constData() + part.offset, length) != length)
            return false;
        held_ -= length;
        const QString path = spilled.path();
        part = {{}, path, 0, length, std::move(spilled)};
    }
    return true;
}
