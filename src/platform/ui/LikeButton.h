#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <functional>

class ClockAnimation;
class LikeButtonBurst;

// The heart of a goods row: "favor1" when liked, "favor" when not. A tap flips it, plays a short
// burst when it turns liked, then hands the button to its tap handler, which may set it back. It
// carries the goods id of its row. Its owner can block taps while a request about the heart is
// under way; a disabled button takes no taps either.
class LikeButton : public QAbstractButton
{
    Q_OBJECT

public:
    using TapHandler = std::function<void(LikeButton*)>;

    static constexpr qint64 kBurstMs = 500;

    explicit LikeButton(QWidget* parent = nullptr);
    ~LikeButton() override;

    bool isLiked() const { return liked_; }
    // Shows the state at once; a running burst stops.
    void setLiked(bool liked);
    QString goodsId() const { return goodsId_; }
    void setGoodsId(const QString& goodsId) { goodsId_ = goodsId; }
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    bool isTapBlocked() const { return tapBlocked_; }
    void setTapBlocked(bool blocked) { tapBlocked_ = blocked; }
    bool isBursting() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tapped();
    void startBurst();
    void showBurst(qreal progress);
    LikeButtonBurst* burstView();

    bool liked_ = false;
    QString goodsId_;
    TapHandler tapHandler_;
    bool tapBlocked_ = false;
    // The heart's size during the burst: it pops up from small.
    qreal heartScale_ = 1.0;
    ClockAnimation* burst_;
    // Drawn beside the button in its superview, since the rings reach past the button's frame.
    QPointer<LikeButtonBurst> burstView_;
};
