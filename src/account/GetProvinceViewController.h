#pragma once

#include "account/AreaLevel.h"
#include "kit/SuperViewController.h"

#include <QList>

class JsonValue;
class TableRows;
class TableView;

// The area of the profile in three steps, one screen walking through the levels in place: a
// province, then its cities, then the city's districts. Each choice stores its name; the district
// composes "address", posts "EditProfile" and closes the picker. A choice empties the list at once,
// so no tap reads a row of the level before while the next one loads.
class GetProvinceViewController : public SuperViewController
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 55;

    explicit GetProvinceViewController(int type = AreaLevel::Province);

    int type() const { return type_; }
    qint32 selectId() const { return selectId_; }
    const QList<AreaItem>& dataArray() const { return dataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }

    void getCityInfoMethod();
    void tableViewDidSelectRow(int row);

protected:
    void viewDidLoad() override;

private:
    void levelLoaded(const JsonValue& reply);
    void showRows(const QList<AreaItem>& rows);
    void showLevel(int type, qint32 selectId);
    void initTableView();

    int type_;
    qint32 selectId_ = 0;
    QList<AreaItem> dataArray_;
    QString province_;
    QString city_;
    QString district_;
    TableView* xy_TableView_ = nullptr;
    TableRows* rows_ = nullptr;
};
