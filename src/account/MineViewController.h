#pragma once

#include "account/BtnClickDelegate.h"
#include "account/FunctionCell.h"
#include "account/MidCell.h"
#include "account/MidCellBtnClickDelegate.h"
#include "account/MineHeaderView.h"
#include "account/ProfileModel.h"
#include "account/RebatesFBCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QColor>
#include <QPointer>
#include <optional>

class ClockAnimation;
class ImageView;
class NavigationBar;
class OneLineLabel;
class QLabel;

// The "我的" tab of a logged-in user (scene "MineVC" of the storyboard "Mine"): the header with the
// avatar, name, level and Alipay state under a clear navigation bar, the balance and commission
// rows and the function grid. Everything shown comes from the profile cache, which the tab refreshes
// from the service when it loads and each time it is shown. The bar turns solid accent as soon as the
// list is pulled up and clear again at the top.
class MineViewController : public ViewController, public BtnClickDelegate, public MidCellBtnClickDelegate
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;
    static constexpr int kSectionFooterHeight = 10;
    static constexpr qint64 kBarAnimationMs = 200;
    static inline const QColor kDisCenterBarTint{242, 21, 72};

    MineViewController();

    TableView* xy_TableView() const { return xy_TableView_; }
    MineHeaderView* headView() const { return headView_; }
    ImageView* userImg() const;
    QLabel* userName() const;
    QLabel* userAlipay() const;
    OneLineLabel* userLevel() const;
    Button* settingBtn() const { return settingBtn_; }
    Button* megBtn() const { return megBtn_; }
    RebatesFBCell* rebatesCell() const { return rebatesCell_; }
    MidCell* midCell() const { return midCell_; }
    FunctionCell* functionCell() const { return functionCell_; }
    qreal halfHeight() const { return halfHeight_; }
    // The last profile the service sent.
    const std::optional<ProfileModel>& model() const { return model_; }

    // Asks the service for the profile; the answer refreshes the cache and redraws the tab.
    void loadDataMethod();

    void userBgClick();
    void userLevelClick();
    void rightBtnClick(int tag);
    void OnClickBtn(int tag) override;
    void OnClickMidCellBtn(int tag) override;

    // The bar's look for the list's offset: solid accent once pulled up, clear at the top.
    void scrollViewDidScroll();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void initNavButtons();
    void initHeadView();
    void initTableView();
    void layoutRows();
    void profileArrived(const ProfileModel& model);
    void reloadData();
    Button* makeSceneButton(int tag, const QString& image, const QString& name);
    // Pushes the screen the tab opens, when there is one, with the tab bar hidden under it.
    void leaveTab(std::unique_ptr<ViewController> screen);
    void animateOverlay(qreal alpha);
    NavigationBar* bar() const;

    QPointer<TableView> xy_TableView_;
    QPointer<MineHeaderView> headView_;
    QPointer<Button> settingBtn_;
    QPointer<Button> megBtn_;
    QPointer<RebatesFBCell> rebatesCell_;
    QPointer<MidCell> midCell_;
    QPointer<FunctionCell> functionCell_;
    ClockAnimation* barAnimation_ = nullptr;
    qreal overlayAlpha_ = 0;
    qreal halfHeight_ = 0;
    std::optional<ProfileModel> model_;
};
