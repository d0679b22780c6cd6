#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TableViewCell.h"

#include <QList>

class BtnClickDelegate;
class QLabel;

// The function grid of the "我的" tab: nine tiles, three by three, each an icon over a title, that
// tell the tab their tags (1 to 9, row by row).
class FunctionCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 315;
    static constexpr int kColumns = 3;

    struct Tile
    {
        int tag;
        const char* icon;
        const char* title;
    };
    // The tiles in the order they show, with their tags.
    static const QList<Tile>& tiles();

    explicit FunctionCell(QWidget* parent = nullptr);

    // The nine buttons, by position; the first six also by their names.
    const QList<Button*>& buttons() const { return buttons_; }
    Button* firstBtn() const { return buttons_.at(0); }
    Button* secondBtn() const { return buttons_.at(1); }
    Button* thirdBtn() const { return buttons_.at(2); }
    Button* fourthBtn() const { return buttons_.at(3); }
    Button* fifthBtn() const { return buttons_.at(4); }
    Button* sixthBtn() const { return buttons_.at(5); }
    // The distribution centre's tile.
    QWidget* FXZXView() const { return buttons_.at(8); }
    // The shake history's title.
    QLabel* shakeLabel() const { return shakeLabel_; }

    void setDelegate(BtnClickDelegate* delegate) { delegate_ = delegate; }
    void clickBtnWithTag(int tag);

protected:
    void layoutSubviews() override;

private:
    Button* makeTile(const Tile& tile);

    QList<Button*> buttons_;
    QList<QWidget*> lines_;
    QLabel* shakeLabel_ = nullptr;
    BtnClickDelegate* delegate_ = nullptr;
};
