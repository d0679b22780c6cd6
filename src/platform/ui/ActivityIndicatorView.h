#pragma once

#include <QColor>
#include <QWidget>

// The spinning wheel of twelve spokes. It turns on the process clock, so under a manual clock it
// stands still until time is advanced.
class ActivityIndicatorView : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Gray, White, WhiteLarge };

    explicit ActivityIndicatorView(Style style = Style::Gray, QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleTick();

    Style style_;
    QColor color_;
    bool animating_ = false;
    bool ticking_ = false;
    bool hidesWhenStopped_ = true;
    int phase_ = 0;
};
