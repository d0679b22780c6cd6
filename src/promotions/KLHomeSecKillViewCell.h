#pragma once

#include "promotions/KLHSecKillProudctModel.h"

#include <QList>
#include <QWidget>
#include <functional>

class KLHSecKillBeginCell;
class KLHSecKillTBDCell;
class TableRows;
class TableView;
class TableViewCell;

// One session's page of the flash sale: its goods as rows of one table, with cells only for the rows
// in view, a row's button or a tap on the row handing the good to GoToDetailBlock.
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
    // The rows in view, top down.
    QList<KLHSecKillBeginCell*> rows() const;

private:
    TableViewCell* makeRow(QWidget* parent);
    void fillRow(TableViewCell* cell, int row) const;
    int rowHeight(const KLHSecKillProudctModel& good);
    void goToDetail(int row);

    TableView* tableView_;
    TableRows* rows_;
    QList<KLHSecKillProudctModel> products_;
    // Measured once per good, as it arrives.
    QList<int> heights_;
    // Measures the rows of goods not yet on sale; never shown.
    KLHSecKillTBDCell* sizingCell_ = nullptr;
    GoToDetailBlock goToDetailBlock_;
};
