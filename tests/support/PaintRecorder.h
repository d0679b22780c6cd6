#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <algorithm>

// Records the widgets that are painted while it lives, so that a test can tell what a change drew again.
class PaintRecorder : public QObject
{
public:
    PaintRecorder();
    ~PaintRecorder() override;

    // Paints of widgets of that kind.
    template <typename Kind> qsizetype count() const
    {
        return std::count_if(painted_.cbegin(), painted_.cend(), [](const QPointer<QWidget>& widget) {
            return dynamic_cast<Kind*>(widget.data());
        });
    }

    // The widgets painted that are of none of those kinds, by class and object name.
    template <typename... Kinds> QStringList others() const
    {
        QStringList names;
        for (const QPointer<QWidget>& widget : painted_) {
            if (widget && !(dynamic_cast<Kinds*>(widget.data()) || ...))
                names.append(describe(widget));
        }
        names.removeDuplicates();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString describe(const QWidget* widget);

    QList<QPointer<QWidget>> painted_;
};
