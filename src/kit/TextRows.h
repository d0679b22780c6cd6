#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class TableView;
class TableViewCell;

// The rows of a short list that each show one text, all made at once (sample and demo lists of tens
// of rows). Each row is a plain cell under the reuse identifier with a text label 15 points in; a tap
// on a row tells the selection block its number. reloadData() asks for every text again. Rows keep
// the list's width.
class TextRows : public QObject
{
public:
    using TitleOf = std::function<QString(int row)>;

    TextRows(TableView* table, const QString& reuseIdentifier, int count, TitleOf titleOf);

    void setFont(const QFont& font);
    // Gives each row its background; rows have none by default.
    void setRowBackground(std::function<QColor(int row)> backgroundOf);
    void setSelectionBlock(std::function<void(int row)> selected) { selected_ = std::move(selected); }
    void reloadData();

    int count() const { return count_; }
    TableViewCell* cellForRow(int row) const;
    QString textOfRow(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableViewCell* makeCell(int row);
    void layoutRows();
    QLabel* textLabel(int row) const;

    QPointer<TableView> table_;
    QString reuseIdentifier_;
    int count_;
    TitleOf titleOf_;
    std::function<QColor(int)> backgroundOf_;
    std::function<void(int)> selected_;
    QList<TableViewCell*> cells_;
};
