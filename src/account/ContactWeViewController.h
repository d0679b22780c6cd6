#pragma once

#include "kit/SuperViewController.h"

#include <QList>
#include <QPointer>

class ContactCell;
class TableView;

// "联系客服": the online service page and the service's phone, both from the settings the service
// sent at start-up, read anew at every display and tap.
class ContactWeViewController : public SuperViewController
{
    Q_OBJECT

public:
    enum Row { kOnlineRow, kPhoneRow, kRowCount };

    ContactWeViewController();

    // "联系电话: 400-820-6688"
    static QString phoneRowText(const QString& phone);
    // The call confirmation's message: the number, then the working hours.
    static QString callMessage(const QString& phone);

    TableView* xy_TableView() const { return xy_TableView_; }
    ContactCell* cellAt(int row) const;

    void tableViewDidSelectRowAtIndexPath(int row);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void initTableView();
    void reloadData();
    void openOnlineService();
    void confirmCall();
    // The phone answers "拨出" by calling the number.
    void alertViewClickedButtonAtIndex(qint64 buttonIndex);

    TableView* xy_TableView_ = nullptr;
    QList<QPointer<ContactCell>> rows_;
};
