#pragma once

#include <QString>
#include <QWidget>

// One item of a grid: a widget whose content view fills it and holds the item's subviews. The grid
// builds a cell at its item's frame, so that a cell can lay itself out from its size at once, and
// reuses cells by their reuse identifier. A tap on the cell selects its item, unless a child that
// takes presses itself (a button) was tapped.
class CollectionViewCell : public QWidget
{
    Q_OBJECT

public:
    explicit CollectionViewCell(const QRect& frame, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    QWidget* contentView() const { return contentView_; }

    // Runs before the grid hands a used cell out again.
    virtual void prepareForReuse() {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString reuseIdentifier_;
    QWidget* contentView_;
};
