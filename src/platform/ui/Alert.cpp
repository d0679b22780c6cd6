/*
 * Builds an alert as an overlay covering the whole window: a dimmed background, a centred
 * 270-pixel rounded box with wrapped title and message labels, and flat buttons in a row or a
 * column. Each addButton lays the box out again, and present hands the alert to a window and lays
 * it out once more at its new size. A button click, tapButton and cancel all go through tapped,
 * which closes the alert once, schedules its deletion, emits closed and only then runs the
 * button's handler. visibleAlerts picks the window's children that are alerts, shown and not yet
 * closed.
 */
#include "platform/ui/Alert.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kBoxWidth = 270;
constexpr int kPadding = 16;
constexpr int kTopPadding = 20;
constexpr int kButtonHeight = 44;
const QColor kSeparator(0, 0, 0, 50);

QLabel* makeLabel(const QString& objectName, const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // An empty title or message is hidden, and layoutBox gives it no height.
    label->setVisible(!text.isEmpty());
    return label;
}

int wrappedHeight(const QLabel* label, int width)
{
    // An empty label has no height. Otherwise the text is wrapped at the given width, and the
    // 10000-pixel height is only a bound tall enough not to clip it.
    if (label->text().isEmpty())
        return 0;
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap, label->text())
        .height();
}
} // namespace

Alert::Alert(const QString& title, const QString& message)
    : title_(
          makeLabel(QStringLiteral("alertTitle"), title, Font::systemFontOfSize(17, QFont::DemiBold), this)),
      message_(makeLabel(QStringLiteral("alertMessage"), message, Font::systemFontOfSize(13), this))
{
    setObjectName(QStringLiteral("alert"));
}

void Alert::addButton(const QString& title, std::function<void()> handler, ButtonStyle style)
{
    auto* button = new QPushButton(title, this);
    button->setObjectName(QStringLiteral("alertButton"));
    button->setFont(
        Font::systemFontOfSize(17, style == ButtonStyle::Cancel ? QFont::DemiBold : QFont::Normal));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }"
                       "QPushButton:pressed { background: rgba(0, 0, 0, 20); }")
            .arg(style == ButtonStyle::Destructive ? QStringLiteral("#ff3b30") : QStringLiteral("#007aff")));
    // The index is taken before the append, so it is this button's position in buttons_; buttons
    // are only ever appended, so it stays valid.
    const qsizetype index = buttons_.size();
    connect(button, &QPushButton::clicked, this, [this, index] { tapped(index); });
    buttons_.append(Button{button, std::move(handler), style});
    // Laid out at once, so an alert already on screen shows the new button.
    layoutBox();
}

Alert* Alert::present(std::unique_ptr<Alert> alert, Window* window)
{
    // The key window is looked up before the alert is checked; a null alert returns nullptr either
    // way.
    if (!window)
        window = Window::keyWindow();
    if (!alert)
        return nullptr;
    if (!window) {
        Log::write(QStringLiteral("alert \"%1\" not shown: no window").arg(alert->title()));
        return nullptr;
    }
    // Released only once a window exists; on the earlier returns the unique_ptr still owns the
    // alert and deletes it.
    Alert* shown = alert.release();
    window->addOverlay(shown);
    // Laid out again after being added, so the box is centred in the size the alert now has.
    shown->layoutBox();
    shown->show();
    return shown;
}

Alert* Alert::present(const QString& title, const QString& message, const QString& buttonTitle,
                      std::function<void()> handler)
{
    auto alert = std::make_unique<Alert>(title, message);
    alert->addButton(buttonTitle, std::move(handler));
    return present(std::move(alert));
}

QList<Alert*> Alert::visibleAlerts(const Window* window)
{
    if (!window)
        window = Window::keyWindow();
    QList<Alert*> shown;
    if (!window)
        return shown;
    for (QObject* child : window->children()) {
        auto* alert = qobject_cast<Alert*>(child);
        // closed_ leaves out an alert that was tapped but whose deleteLater has not run yet.
        if (alert && alert->isVisible() && !alert->closed_)
            shown.append(alert);
    }
    return shown;
}

QString Alert::title() const
{
    return title_->text();
}

QString Alert::message() const
{
    return message_->text();
}

QStringList Alert::buttonTitles() const
{
    QStringList titles;
    for (const Button& button : buttons_)
        titles.append(button.widget->text());
    return titles;
}

bool Alert::tapButton(const QString& title)
{
    for (const Button& button : std::as_const(buttons_)) {
        // Only a visible button counts, and the first match wins.
        if (button.widget->text() == title && button.widget->isVisible()) {
            button.widget->click();
            return true;
        }
    }
    return false;
}

qsizetype Alert::cancelButtonIndex() const
{
    // An index set explicitly wins even when it is out of range; cancel then refuses it.
    if (cancelButtonIndex_)
        return *cancelButtonIndex_;
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        if (buttons_.at(i).style == ButtonStyle::Cancel)
            return i;
    }
    // With no cancel-style button, one button gives 0 and any other count -1: OK and Delete, of
    // Default and Destructive style, give -1.
    return buttons_.size() == 1 ? 0 : -1;
}

bool Alert::cancel()
{
    const qsizetype index = cancelButtonIndex();
    // Covers both -1 and an explicitly set index past the last button.
    if (index < 0 || index >= buttons_.size())
        return false;
    tapped(index);
    return true;
}

// The alert is gone before the handler runs, so the handler may show the next one.
void Alert::tapped(qsizetype index)
{
    // A second click or cancel arriving before deleteLater runs is dropped, so a handler runs at
    // most once per alert.
    if (closed_)
        return;
    closed_ = true;
    // Copied out first, so the handler does not have to be read from buttons_ after the slots
    // connected to closed have run.
    const std::function<void()> handler = buttons_.at(index).handler;
    hide();
    deleteLater();
    Q_EMIT closed();
    if (handler)
        handler();
}

void Alert::layoutBox()
{
    const int textWidth = kBoxWidth - 2 * kPadding;
    const int titleHeight = wrappedHeight(title_, textWidth);
    const int messageHeight = wrappedHeight(message_, textWidth);
    // The 4-pixel gap appears only when both texts show.
    const int gap = titleHeight > 0 && messageHeight > 0 ? 4 : 0;
    const int textHeight = kTopPadding + titleHeight + gap + messageHeight + kTopPadding;
    // Two buttons share one row; any other count stacks them one per row. A 22-pixel title with no
    // message and two buttons gives 20 + 22 + 0 + 0 + 20 = 62, plus 44 = 106.
    const int rows = buttonsSideBySide() ? 1 : static_cast<int>(buttons_.size());
    const int boxHeight = textHeight + rows * kButtonHeight;
    // Centred in the alert's current size; resizeEvent redoes this whenever that size changes.
    box_ = QRect((width() - kBoxWidth) / 2, (height() - boxHeight) / 2, kBoxWidth, boxHeight);
    title_->setGeometry(box_.left() + kPadding, box_.top() + kTopPadding, textWidth, titleHeight);
    message_->setGeometry(box_.left() + kPadding, box_.top() + kTopPadding + titleHeight + gap, textWidth,
                          messageHeight);
    const int buttonsTop = box_.top() + textHeight;
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        QRect frame(box_.left(), buttonsTop + static_cast<int>(i) * kButtonHeight, kBoxWidth, kButtonHeight);
        // Side by side, each button is 135 pixels wide, half the box, and the second starts at the
        // box's middle.
        if (buttonsSideBySide())
            frame = QRect(box_.left() + static_cast<int>(i) * kBoxWidth / 2, buttonsTop, kBoxWidth / 2,
                          kButtonHeight);
        buttons_.at(i).widget->setGeometry(frame);
    }
    update();
}

void Alert::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBox();
}

void Alert::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dims the whole window with black at alpha 102 of 255, about 40%, behind the box.
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(box_, 13, 13);
    // Antialiasing is turned off so that the one-pixel separators stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        const QRect frame = buttons_.at(i).widget->geometry();
        // A horizontal line tops every stacked button and the first of two side by side; the
        // second of those gets a vertical line at its left edge instead.
        if (i == 0 || !buttonsSideBySide())
            painter.fillRect(QRect(box_.left(), frame.top(), kBoxWidth, 1), kSeparator);
        else
            painter.fillRect(QRect(frame.left(), frame.top(), 1, kButtonHeight), kSeparator);
    }
}
