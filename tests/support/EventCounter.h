#pragma once

#include <QEvent>
#include <QList>
#include <QObject>

// Counts the events of the given kinds that reach the objects it is installed on.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QList<QEvent::Type> kinds) : kinds_(std::move(kinds)) {}

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (kinds_.contains(event->type()))
            ++count;
        return false;
    }

private:
    QList<QEvent::Type> kinds_;
};
