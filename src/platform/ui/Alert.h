#pragma once

#include "platform/ui/Cancellable.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class Window;

// An alert over the window: a title, a message and buttons, on a dimmed window that takes every tap.
// Tapping a button closes the alert and then runs that button's handler (at most once per alert);
// nothing waits for the answer. Texts and buttons keep object names ("alertTitle", "alertMessage",
// "alertButton") so that tests can read and tap them. Escape taps the cancel button.
class Alert : public QWidget, public Cancellable
{
    Q_OBJECT

public:
    enum class ButtonStyle { Default, Cancel, Destructive };

    Alert(const QString& title, const QString& message);

    // Buttons show in the order added: side by side when there are two, else one under another.
    void addButton(const QString& title, std::function<void()> handler = {},
                   ButtonStyle style = ButtonStyle::Default);

    // Shows the alert on the window (the key window when none is given), which adopts it. Without a
    // window the alert is dropped with a log line and nullptr returned.
    static Alert* present(std::unique_ptr<Alert> alert, Window* window = nullptr);
    // An alert with one button.
    static Alert* present(const QString& title, const QString& message, const QString& buttonTitle,
                          std::function<void()> handler = {});
    // The alerts shown on the window (the key window by default), the topmost last.
    static QList<Alert*> visibleAlerts(const Window* window = nullptr);

    QString title() const;
    QString message() const;
    QStringList buttonTitles() const;
    // Taps the button with that title as a user would; false when there is none.
    bool tapButton(const QString& title);
    // The button that backs out: the one of the cancel style, else a lone button, which is the only
    // way out; -1 for none. A sheet whose way out has another style names it.
    qsizetype cancelButtonIndex() const;
    void setCancelButtonIndex(qsizetype index) { cancelButtonIndex_ = index; }
    bool cancel() override;

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Button
    {
        QPushButton* widget;
        std::function<void()> handler;
        ButtonStyle style;
    };

    void tapped(qsizetype index);
    void layoutBox();
    bool buttonsSideBySide() const { return buttons_.size() == 2; }

    QLabel* title_;
    QLabel* message_;
    QList<Button> buttons_;
    QRect box_;
    bool closed_ = false;
    std::optional<qsizetype> cancelButtonIndex_;
};
