#pragma once

#include <QWidget>

class ImageView;
class QLabel;

// A section header of the home goods, titled "发现好货" with a rounded line along its bottom. It is
// built from the nib "RecommendHeadView" (registered with the catalogue's scenes).
class RecommendHeadView : public QWidget
{
    Q_OBJECT

public:
    static QString nibName() { return QStringLiteral("RecommendHeadView"); }
    static constexpr int kHeight = 36;

    explicit RecommendHeadView(QWidget* parent = nullptr);

    QLabel* Title() const { return title_; }
    QLabel* detailLable() const { return detailLable_; }
    QWidget* LineView() const { return lineView_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* title_;
    QLabel* detailLable_;
    QWidget* lineView_;
    ImageView* bottomLine_;
};
