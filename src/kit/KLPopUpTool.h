#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class ClockAnimation;
class TransformEffect;

// One pop-up over the whole key window: the caller's content view, placed where its frame says (in
// window coordinates), slides in from an edge over half a second, or fades in where it is, while the
// area below it dims. A tap on the dimmed area or above the content hides it again and runs the
// caller's block. The overlay is made once per window and reused; it takes the content it shows, and
// hiding deletes the content.
class KLPopUpTool : public QWidget
{
    Q_OBJECT

public:
    enum Direction : unsigned { Top = 0, Bottom = 1, Left = 2, Right = 3, WithoutDirection = 4 };

    static constexpr qint64 kAnimationMs = 500;
    static constexpr qreal kDimAlpha = 0.5;

    // The overlay of the key window, made on first use with its bounds; nullptr without a window.
    static KLPopUpTool* sharedInstance();
    // Shows the content from the direction; any direction past 4 shows it at once, without dimming.
    static void showViewWithContentView(QWidget* contentView, unsigned direction,
                                        std::function<void()> finished);
    static void hiddenAnimated(bool animated);

    QWidget* contentView() const { return contentView_; }
    // Adopts the content and puts the cover under it; a different content shown before is deleted.
    void setContentView(QWidget* contentView);
    QWidget* coverView() const { return coverView_; }
    QColor coverColor() const { return coverColor_; }
    unsigned direction() const { return direction_; }
    void setDirection(unsigned direction) { direction_ = direction; }
    void setBlock(std::function<void()> block) { block_ = std::move(block); }
    qreal alpha() const;
    void setAlpha(qreal alpha);
    // In the window and visible.
    bool isShown() const { return isVisible(); }

    void show();
    void showFormTop();
    void showFormBottom();
    void showFormLeft();
    void showFormRight();
    void showWithOutDirection();
    void hideAnimated(bool animated);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit KLPopUpTool(QWidget* window);

    void addToKeyWindow();
    // Puts the content and the cover at their start, then slides both to where they were.
    void slideIn(QPoint contentStart, int coverStartY);
    void setCoverColor(const QColor& color);
    void removeFromWindow();
    void discard(const QPointer<QWidget>& leaving);

    QPointer<QWidget> contentView_;
    QWidget* coverView_;
    QColor coverColor_{0, 0, 0, 0};
    unsigned direction_ = Top;
    std::function<void()> block_;
    TransformEffect* effect_;
    ClockAnimation* animation_;
};
