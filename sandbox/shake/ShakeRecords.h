#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The shake game's state per user: the good the last shake request drew, how many it has drawn, and
// the results the user has had (one per result message), which the history lists.
class ShakeRecords
{
public:
    struct Draw
    {
        int number = 0;
        QString goodsId;
    };

    struct Result
    {
        qint64 id = 0;
        QString goodsId;
        QString info;
        // Epoch seconds.
        qint64 shakenAt = 0;
    };

    // Creates its tables in the database when they are not there yet.
    explicit ShakeRecords(QSqlDatabase db);

    // The user's draws so far and the last one; number 0 before the first.
    Draw lastDraw(qint64 userId) const;
    bool saveDraw(qint64 userId, const Draw& draw);
    bool addResult(qint64 userId, const QString& goodsId, const QString& info, qint64 now);
    // The user's results, the latest first.
    QList<Result> results(qint64 userId) const;
    // How many results the user has had since the moment (epoch seconds).
    int resultsSince(qint64 userId, qint64 since) const;

private:
    QSqlDatabase db_;
};
