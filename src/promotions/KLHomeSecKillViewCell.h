#pragma once

#include "promotions/KLHSecKillProudctModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class KLHSecKillBeginCell;
class RefreshHeader;
class TableView;

// One session's page of the flash sale: its goods as rows of one table, a row's button or a tap on the
// row handing the good to GoToDetailBlock.
class KLHomeSecKillViewCell : public QWidget
{
    Q_OBJECT

public:
    using GoToDetailBlock = std::function<void(const KLHSecKillProudctModel& good)>;

    explicit KLHomeSecKillViewCell(QWidget* parent);

    TableView* tableView() const { return tableView_; }
    const QList<KLHSecKillProudctModel>& products() const { return products_; }
    // Rows in place of those shown, or after them.
    void setProducts(const QList<KLHSecKillProudctModel>& products);
    void appendProducts(const QList<KLHSecKillProudctModel>& products);
    void setGoToDetailBlock(GoToDetailBlock block) { goToDetailBlock_ = std::move(block); }
    QList<KLHSecKillBeginCell*> rows() const;

private:
    void addRow(int index);
    int rowHeight(const KLHSecKillProudctModel& good) const;
    void goToDetail(int row);

    TableView* tableView_;
    QList<KLHSecKillProudctModel> products_;
    QList<QPointer<KLHSecKillBeginCell>> rows_;
    int rowsHeight_ = 0;
    GoToDetailBlock goToDetailBlock_;
};
