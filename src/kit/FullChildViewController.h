#pragma once

#include "platform/ui/ViewController.h"

class TableView;
class TextRows;

// A sample page: 20 rows titled with the screen's title and the row number, on a background colour
// drawn at random when the view loads.
class FullChildViewController : public ViewController
{
    Q_OBJECT
    // Declared here so that a description dictionary can title the page.
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    static constexpr int kRowCount = 20;
    // Below the status and navigation bars, which the page extends under.
    static constexpr int kTopInset = 64;

    FullChildViewController() = default;
    ~FullChildViewController() override;

    QColor backgroundColor() const { return backgroundColor_; }
    TableView* tableView() const { return tableView_; }
    TextRows* rows() const { return rows_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QColor backgroundColor_;
    TableView* tableView_ = nullptr;
    TextRows* rows_ = nullptr;
};
