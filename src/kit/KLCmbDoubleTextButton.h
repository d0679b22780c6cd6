#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class Button;

// Two stacked texts that tap as one: the top half and the bottom half of the view, each shrinking its
// text to fit the width. Callers set the two texts as the titles of topLable() and bottomLabel().
class KLCmbDoubleTextButton : public QWidget
{
    Q_OBJECT

public:
    using ClickedBlock = std::function<void(QWidget* tapped)>;

    explicit KLCmbDoubleTextButton(QWidget* parent = nullptr);

    Button* topLable() const { return topLable_; }
    Button* bottomLabel() const { return bottomLabel_; }

    QColor normalColor() const { return normalColor_; }
    // An invalid colour leaves the texts' colour as it is.
    void setNormalColor(const QColor& color);
    QColor selectedColor() const { return selectedColor_; }
    void setSelectedColor(const QColor& color);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    const ClickedBlock& clickedBlock() const { return clickedBlock_; }
    void setClickedBlock(ClickedBlock block) { clickedBlock_ = std::move(block); }

protected:
    bool event(QEvent* event) override;

private:
    void layoutTexts();
    void applyColors();

    Button* topLable_;
    Button* bottomLabel_;
    QColor selectedColor_;
    QColor normalColor_;
    bool selected_ = false;
    ClickedBlock clickedBlock_;
};
