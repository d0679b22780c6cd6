#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A row of page dots, centred in its frame. A tap beside the current dot moves it one page that way
// and reports the new page, as UIKit's page control does; screens that follow a scroll view set the
// current page themselves.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDotDiameter = 7;
    static constexpr int kDotSpacing = 9;

    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int count);
    // Kept within the pages.
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    QColor pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    void setPageIndicatorTintColor(const QColor& color);
    QColor currentPageIndicatorTintColor() const { return currentPageIndicatorTintColor_; }
    void setCurrentPageIndicatorTintColor(const QColor& color);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);

    // Whether any dot is drawn: there are pages, and more than one when single pages hide the dots.
    bool showsDots() const;
    // The centre of the dot of that page, in the control's coordinates.
    QPointF dotCentre(int page) const;
    QSize sizeForNumberOfPages(int count) const;

Q_SIGNALS:
    // A tap changed the current page.
    void valueChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();
    QPixmap drawDots() const;

    // The dots as last drawn; null when they must be drawn again.
    QPixmap drawnDots_;
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    QColor pageIndicatorTintColor_ = QColor(255, 255, 255, 89);
    QColor currentPageIndicatorTintColor_ = Qt::white;
    bool hidesForSinglePage_ = false;
};
