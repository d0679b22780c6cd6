#pragma once

#include <QWidget>
#include <functional>

class ImageView;
class QLabel;

// The invite page's header: the picture with the rules button, the reward and the number of friends
// invited, the invite button, the reward state and the list's column titles.
class InviteHeadView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 501;

    struct Content
    {
        QString totalAward;
        QString count;
        QString picture;
        int rows = 0;
    };

    InviteHeadView(const Content& content, std::function<void()> onRules, std::function<void()> onInvite,
                   QWidget* parent = nullptr);

    ImageView* headImg() const { return headImg_; }

private:
    void addFigures(const Content& content, int width);
    void addStatus(int rows, int width);
    void addColumnTitles(int width);

    ImageView* headImg_;
};
