#pragma once

#include "kit/SuperViewController.h"

#include <QList>
#include <QPointer>

class QLabel;
class SettingCell;
class TableView;

// "设置": clearing the cache, feedback, the two help pages, the logout button, and the company line
// at the bottom.
class SettingViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kClearingText = QStringLiteral("正在清除缓存..");
    static inline const QString kClearedText = QStringLiteral("清理成功");

    SettingViewController();

    // "©" and the company, or nothing when none is stored.
    static QString companyLine(const QString& companyName);

    TableView* xy_TableView() const { return xy_TableView_; }
    SettingCell* cellAt(int section, int row) const;
    QLabel* companyLabel() const { return companyLabel_; }

    void tableViewDidSelectRowAtIndexPath(int section, int row);
    void clickToLougoutMethod();
    void clearFile();

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void initFooter();
    void reloadData();
    void clearCachSuccess();

    TableView* xy_TableView_ = nullptr;
    QLabel* companyLabel_ = nullptr;
    QList<QPointer<SettingCell>> rows_;
};
