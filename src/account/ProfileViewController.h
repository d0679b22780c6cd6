#pragma once

#include "account/ProfileCache.h"
#include "account/ProfileModel.h"
#include "kit/SuperViewController.h"

#include <QList>
#include <optional>

class ProfileCell;
struct ProfileRow;
class TableView;
class UserPictureCell;

// The user's profile as cached: avatar and nickname, then the account section (Taobao account,
// Alipay, phone, e-mail, area), each row opening the screen that changes it. Every "EditProfile"
// while the screen lives sends the profile update; a success refreshes the cache from the service,
// a refusal puts back the name and area the service last accepted.
class ProfileViewController : public SuperViewController
{
    Q_OBJECT

public:
    static constexpr int kFirstHeaderHeight = 10;
    static constexpr int kAccountHeaderHeight = 30;

    ProfileViewController();

    TableView* xy_TableView() const { return xy_TableView_; }
    const std::optional<ProfileModel>& model() const { return model_; }

    // The profile from the service, into the cache and onto the rows.
    void loadDataMethod();
    // The same without the progress HUD, after the update's "修改成功", which stays readable.
    void refreshAfterUpdate();
    // Shows the cached values.
    void reloadData();

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void profileArrived(const ProfileModel& model);
    ProfileCell* addRow(int& y, const ProfileRow& row);
    QWidget* accountHeader(int y);
    void updated();
    void refused();

    TableView* xy_TableView_ = nullptr;
    UserPictureCell* pictureCell_ = nullptr;
    // The nickname row, then the account rows, in the order of ProfileRows.
    QList<ProfileCell*> rows_;
    std::optional<ProfileModel> model_;
    // The name and area as the service last had them.
    ProfileCache::Snapshot accepted_;
};
