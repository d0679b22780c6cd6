#pragma once

#include "kit/SuperViewController.h"

// The goods found for a keyword. For now only what its openers hand it.
class ProductListViewController : public SuperViewController
{
    Q_OBJECT

public:
    // The keyword.
    QString searchTitle() const { return searchTitle_; }
    void setSearchTitle(const QString& title) { searchTitle_ = title; }
    // A category word put before the keyword; empty for none.
    QString categoryID() const { return categoryID_; }
    void setCategoryID(const QString& word) { categoryID_ = word; }
    // 1 when a search screen opened it, else 0.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    QString searchTitle_;
    QString categoryID_;
    int type_ = 0;
};
