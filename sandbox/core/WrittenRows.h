#pragma once

#include <QByteArray>
#include <QHash>
#include <functional>

// List rows kept as the JSON text they were written as, for the second they were written in: the
// goods of the catalogue never change, so a row changes only with the moment and with what its key
// says (the good, and whether the user likes it). Rows written in an earlier second are dropped
// on the first request of a new one; the sandbox's address changing drops them too.
class WrittenRows
{
public:
    using Writer = std::function<QByteArray()>;

    // The row of the key for the moment now (epoch seconds), written by the writer unless kept.
    QByteArray row(qint64 key, qint64 now, const Writer& write);
    void clear();

private:
    qint64 now_ = -1;
    QHash<qint64, QByteArray> rows_;
};
