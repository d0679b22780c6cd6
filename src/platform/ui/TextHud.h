#pragma once

#include <QFont>
#include <QList>
#include <QWidget>
#include <functional>

class ClockAnimation;
class QLabel;
class TransformEffect;

// A text-only HUD: one line of white text on a dark rounded box in the middle of a view, faded in
// and out on the process clock and removed once hidden. It covers its view (on a window, as an
// overlay) but lets every tap through. The label keeps the object name "textHudLabel" and text()
// the whole text, so that tests can read what the user sees.
class TextHud : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kFadeMs = 300;

    // Adopted by the view; shown by showAnimated().
    explicit TextHud(QWidget* view);

    QString text() const;
    void setText(const QString& text);
    void setLabelFont(const QFont& font);
    // Between the text and the box's edge.
    void setMargin(int margin);

    void showAnimated();
    // Fades out after the delay, then removes itself.
    void hideAnimated(qint64 afterDelayMs);

    qreal alpha() const;
    QRect boxRect() const { return box_; }

    // The text HUDs on the view (the key window by default), the topmost last.
    static QList<TextHud*> visibleHuds(const QWidget* view = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeTo(qreal alpha, std::function<void()> completion = {});
    void layoutBox();

    QLabel* label_;
    QString text_;
    int margin_ = 20;
    QRect box_;
    TransformEffect* effect_;
    ClockAnimation* fade_;
};
