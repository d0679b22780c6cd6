#pragma once

#include <QWidget>
#include <functional>

class ImageView;
class OneLineLabel;
class QLabel;

// The head of the "我的" tab over the accent colour: the user block (avatar, nickname with its
// pencil, Alipay line) and the member-level badge. Its layout, the Alipay warning icon included, is
// fixed when it is built, unless decideAlipayLine() is asked for again; fill() only changes the texts
// and the avatar.
class MineHeaderView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTallHeight = 170;
    static constexpr int kShortHeight = 135;
    static constexpr int kNicknameMaxWidth = 140;

    // For a screen of that size: "tall" above 568 points.
    MineHeaderView(QSize screen, QWidget* parent = nullptr);

    QWidget* userBlock() const { return userBlock_; }
    ImageView* userImg() const { return userImg_; }
    QLabel* userName() const { return userName_; }
    QLabel* userAlipay() const { return userAlipay_; }
    ImageView* alipayWarning() const { return alipayWarning_; }
    ImageView* levelBadge() const { return levelBadge_; }
    OneLineLabel* userLevel() const { return userLevel_; }

    void setUserBgClick(std::function<void()> action);
    void setUserLevelClick(std::function<void()> action);

    // The texts and the avatar from the cache; the level as the tab shows it when it appears.
    void fill(bool appearing);
    // The Alipay line's warning icon, there when the cache holds no account, and the line beside it.
    void decideAlipayLine();

private:
    void buildUserBlock(int width, int top);
    void buildLevelBadge(int width, int top, bool tall);
    void buildAlipayLine();
    void removeAlipayWarning();
    void fitNickname();

    QWidget* userBlock_ = nullptr;
    ImageView* userImg_ = nullptr;
    QLabel* userName_ = nullptr;
    ImageView* modify_ = nullptr;
    QLabel* userAlipay_ = nullptr;
    ImageView* alipayWarning_ = nullptr;
    ImageView* levelBadge_ = nullptr;
    OneLineLabel* userLevel_ = nullptr;
};
