#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class SelectableButton;

// The product list's own head bar: the back button, the field that shows the keyword (a tap opens
// the search), its close button, the sort bar 综合 人气 返利 筛选 and the row/grid button.
class ProductListHeadBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 100;
    static inline const QStringList kSortTitles = {QStringLiteral("综合"), QStringLiteral("人气"),
                                                   QStringLiteral("返利"), QStringLiteral("筛选")};
    static constexpr int kSiftTag = 3;

    explicit ProductListHeadBar(QWidget* parent);

    void setKeyword(const QString& keyword);
    QString keyword() const;
    // Selects the sort button of that tag (-1 for none) and unselects the others.
    void selectSort(int tag);
    // The tag of the selected sort button, -1 for none.
    int selectedSort() const;
    SelectableButton* sortButton(int tag) const { return sortButtons_.at(tag); }
    SelectableButton* toggleViewBtn() const { return toggleViewBtn_; }

Q_SIGNALS:
    void backTapped();
    void titleTapped();
    void closeTapped();
    // 综合, 人气, 返利 or 筛选, by tag.
    void sortTapped(int tag);
    void toggleTapped();

private:
    void buildField(int width);
    void buildSortBar(int width);
    void buildToggle(int width);

    QLabel* searchLable_ = nullptr;
    QList<SelectableButton*> sortButtons_;
    SelectableButton* toggleViewBtn_ = nullptr;
};
