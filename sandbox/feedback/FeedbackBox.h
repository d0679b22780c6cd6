#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The opinions users send, in the table "feedback" (made on first use), with the user when one was
// logged in.
class FeedbackBox
{
public:
    explicit FeedbackBox(QSqlDatabase db) : db_(std::move(db)) {}

    // False when the store cannot be written.
    bool add(std::optional<qint64> userId, const QString& content, qint64 now);
    // How many opinions are kept.
    int count() const;

private:
    bool ensureTable();

    QSqlDatabase db_;
};
