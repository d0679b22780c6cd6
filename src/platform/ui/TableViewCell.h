#pragma once

#include <QString>
#include <QWidget>

// One row of a list: a widget whose content view fills it and holds the row's subviews. The list
// reuses cells by their reuse identifier and tells them when they are selected.
class TableViewCell : public QWidget
{
    Q_OBJECT

public:
    explicit TableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    QWidget* contentView() const { return contentView_; }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);

    // Runs before the list hands a used cell out again.
    virtual void prepareForReuse() {}

    // Runs once a cell built from a nib has its subviews in place; cells finish their set-up here.
    virtual void awakeFromNib() {}

protected:
    // Places the cell's own views after the content view has taken the cell's new size.
    virtual void layoutSubviews() {}
    void resizeEvent(QResizeEvent* event) override;

private:
    QString reuseIdentifier_;
    QWidget* contentView_;
    bool selected_ = false;
};
