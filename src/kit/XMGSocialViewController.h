#pragma once

#include "platform/ui/ViewController.h"

class TableView;
class TextRows;

// A sample page: 50 plain rows titled with the screen's title and the row number, without scroll
// indicators; a selected row is written to the log.
class XMGSocialViewController : public ViewController
{
    Q_OBJECT
    // Declared here so that a description dictionary can title the page.
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    static constexpr int kRowCount = 50;

    XMGSocialViewController() = default;

    TableView* tableView() const { return tableView_; }
    TextRows* rows() const { return rows_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    TableView* tableView_ = nullptr;
    TextRows* rows_ = nullptr;
};
