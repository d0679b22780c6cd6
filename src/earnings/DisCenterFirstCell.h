#pragma once

#include "earnings/FXCenterInfoModel.h"
#include "platform/ui/TableViewCell.h"

class ButtonClickDelegate;
class ImageView;
class QAbstractButton;
class QLabel;

// The distribution centre's header: the cached avatar, the user's name, the accumulated and the
// current commission, the day the user joined, and the buttons to the commission summary (tag 1) and
// to the commission sources (tag 2).
class DisCenterFirstCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 263;

    DisCenterFirstCell(ButtonClickDelegate* delegate, QWidget* parent);

    void setModel(const FXCenterInfoModel& model);
    ImageView* headerImg() const { return headerImg_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QAbstractButton* makeButton(const QString& name, const QString& title, int tag);

    ButtonClickDelegate* delegate_;
    FXCenterInfoModel model_;
    ImageView* headerImg_;
    QLabel* totalMoneyLabel_;
    QLabel* usedMoneyLabel_;
    QLabel* usedCaption_;
    QLabel* nickName_;
    QLabel* registerTime_;
    QAbstractButton* moreBtn_;
    QAbstractButton* drawBtn_;
};
