#pragma once

#include <QAbstractButton>
#include <QColor>

// A navigation bar button with the system's look: a text or an image in the bar's tint colour, dimmed
// while pressed. The Back style draws the chevron before the text.
class BarButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Style { Plain, Back };

    explicit BarButton(const QString& text = {}, QWidget* parent = nullptr);
    explicit BarButton(const QPixmap& image, QWidget* parent = nullptr);

    Style style() const { return style_; }
    void setStyle(Style style);
    // Its own tint, or else the bar's.
    QColor tintColor() const { return ownTint_.isValid() ? ownTint_ : barTint_; }
    void setTintColor(const QColor& color);
    void setBarTint(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kChevronWidth = 13;
    static constexpr int kPadding = 8;

    Style style_ = Style::Plain;
    QColor ownTint_;
    QColor barTint_ = QColor(0, 122, 255);
};
